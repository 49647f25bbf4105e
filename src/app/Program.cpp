#include "app/Program.h"

#include "platform/gui/ProcessEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringList>

namespace app {

namespace {

// The tables the program needs in its working folder.
const QStringList kKnowledgeBaseFiles = {
    "KORAL.DBF",   "KORAL.DBT",   "TOLVEN.DBF", "TOLVEN.DBT", "MASTEN.DBF", "MASTEN.DBT",
    "DRAVELIN.DBF", "PELK.DBF",   "VARNOLT.DBF", "VARNOLT.DBT", "MIRVA.DBF", "MIRVA.DBT",
    "PROXELL.DBF", "OVRIM.DBF",   "OVRIM.DBT",  "SOLDEX.DBF", "TRENAVO.DBF", "GALDUR.DBF",
};

QStringList missingTables(const QDir& folder)
{
    QStringList present;
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files))
        present << info.fileName().toUpper();
    QStringList missing;
    for (const QString& name : kKnowledgeBaseFiles)
        if (!present.contains(name))
            missing << name;
    return missing;
}

} // namespace

int runProgram(int argc, char** argv)
{
    gui::prepareProcessEnvironment(gui::ProcessKind::Program);
    QApplication application(argc, argv);

    QMainWindow frame;
    frame.setWindowTitle(QString::fromUtf8("Velmoran\u00AE"));
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);

    QMenu* file = frame.menuBar()->addMenu(QObject::tr("&File"));
    QAction* exit = file->addAction(QObject::tr("E&xit"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QObject::connect(exit, &QAction::triggered, &application, &QApplication::quit);

    const QStringList missing = missingTables(QDir::current());
    if (!missing.isEmpty())
        frame.statusBar()->showMessage(
            QObject::tr("Knowledge base not found in %1: %2 missing")
                .arg(QDir::currentPath())
                .arg(missing.join(", ")));

    frame.showMaximized();
    return application.exec();
}

} // namespace app
