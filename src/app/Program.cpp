#include "app/Program.h"

#include "platform/gui/Accelerator.h"
#include "platform/gui/Application.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"

#include <QDir>
#include <QFileInfo>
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

// The frame's first menu: File with Exit, until the full main menu takes its place.
constexpr int kFileId = 30536;
constexpr int kExitId = 30548;

const gui::MenuTemplate& frameMenu()
{
    static const gui::MenuTemplate menu{"FrameMenu", {
        {0, kFileId, "&File"},
        {1, kExitId, "E&xit\tAlt+F4"},
    }};
    return menu;
}

const gui::AcceleratorTemplate& frameAccelerator()
{
    static const gui::AcceleratorTemplate table{"FrameMenu", {{"Alt+F4", kExitId}}};
    return table;
}

class Program final : public gui::Application {
public:
    void start() override
    {
        auto* frame = new gui::ShellWindow(nullptr);
        frame->setCaption(QString::fromUtf8("Velmoran\u00AE"));
        frame->enableStatusBar();
        frame->statusBar()->displayTime();

        auto menu = std::make_unique<gui::Menu>(frameMenu());
        menu->registerPopup(kFileId, {"_FILE", "&File", {}, {}}, 0);
        menu->registerItem(kExitId, {"FILEEXIT", "E&xit\tAlt+F4", "Quits Velmoran\u00AE", {}});
        menu->setAccelerator(std::make_unique<gui::Accelerator>(frameAccelerator()));
        frame->setMenu(std::move(menu));
        frame->on("FILEEXIT", [frame] {
            for (gui::Window* child : frame->children())
                child->destroy();
            gui::quit(0);
        });

        const QStringList missing = missingTables(QDir::current());
        if (!missing.isEmpty())
            frame->statusBar()->setMessage(QObject::tr("Knowledge base not found in %1: %2 missing")
                                               .arg(QDir::currentPath(), missing.join(", ")));

        frame->show(gui::ShowState::Zoomed);
        exec();
    }
};

} // namespace

int runProgram(int argc, char** argv)
{
    return gui::startApplication(argc, argv, [] { return std::make_unique<Program>(); });
}

} // namespace app
