#include "app/Program.h"

#include "app/MAINMENU.h"
#include "app/MenuState.h"
#include "app/Registration.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "platform/gui/Application.h"
#include "platform/gui/Resources.h"
#include "platform/gui/StatusBar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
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

class Program final : public gui::Application {
public:
    explicit Program(std::vector<Registration> subsystems) : subsystems_(std::move(subsystems)) {}

    void start() override
    {
        registerAppWindows();
        for (Registration registration : subsystems_)
            registration();
        QApplication::setWindowIcon(gui::Resources::icon(QStringLiteral("VORNICON")));

        // The frame with its main menu; loading the knowledge base comes before this step.
        State& s = state();
        auto* frame = new VORN_SHELLWINDOW(nullptr);
        s.oMainShell = frame;
        frame->setMenu(std::make_unique<MAINMENU>(frame));
        frame->statusBar()->setMessageTimeout(8);
        CHECKFREQUENT();
        CHECKFUTURE();
        CHECKPURGE();
        CHECKTRACE();
        CHECKVIEWS();

        const QStringList missing = missingTables(QDir::current());
        if (!missing.isEmpty())
            frame->statusBar()->setMessage(QObject::tr("Knowledge base not found in %1: %2 missing")
                                               .arg(QDir::currentPath(), missing.join(", ")));

        frame->show(gui::ShowState::Zoomed);
        exec();
    }

private:
    std::vector<Registration> subsystems_;
};

} // namespace

int runProgram(int argc, char** argv, const std::vector<Registration>& subsystems)
{
    return gui::startApplication(argc, argv, [subsystems] { return std::make_unique<Program>(subsystems); });
}

} // namespace app
