#pragma once
// What the frame's tests share: a fresh state object and a frame with its main menu, stand-in
// windows registered under the names of the windows other subsystems bring, and small trace
// tables in a temporary folder.

#include "app/MAINMENU.h"
#include "app/Registration.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "kb/Layouts.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/xbase/Table.h"

#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

inline const gui::Template& standInTemplate()
{
    static const gui::Template page{"StandIn", "", 10, 10, 160, 80, {"MS Sans Serif", 8}, gui::style::None, {}};
    return page;
}

// A window standing in for a class of another subsystem: it records how it was made and
// shown, and what it read of the state object while it was made.
class StandIn final : public gui::DataWindow {
public:
    StandIn(gui::Window* ownerWindow, const QString& className, const QString& caption)
        : gui::DataWindow(ownerWindow, standInTemplate()), urlAtCreation(app::state().cUrlToLoad)
    {
        setLabel({className, caption, QString(), QString()});
        on("GOSEARCH", [this] { ++searches; });
        init();
        setCaption(caption);
    }
    void show(gui::ShowState state = gui::ShowState::Placed) override
    {
        shownAs.push_back(state);
        gui::DataWindow::show(state);
    }
    void CLOSE() override
    {
        ++closes;
        ++closesOfAll();
    }
    // The CLOSEs of every stand-in so far: a count that outlives windows already freed.
    static int& closesOfAll()
    {
        static int count = 0;
        return count;
    }

    std::string urlAtCreation;
    std::vector<gui::ShowState> shownAs;
    int searches = 0;
    int closes = 0;
};

// The class names whose stand-ins are made; a name left out is a class this build lacks.
inline QSet<QString>& enabledStandIns()
{
    static QSet<QString> names;
    return names;
}

// Registers a stand-in factory under each name; the factory makes nothing unless the name is
// enabled, so a test chooses which windows exist.
inline void registerStandIns(std::initializer_list<const char*> classNames)
{
    for (const char* name : classNames) {
        const QString className = QString::fromLatin1(name);
        gui::windowclasses::add(name, [className](gui::Window* owner) -> gui::Window* {
            if (!enabledStandIns().contains(className))
                return nullptr;
            return new StandIn(owner, className, className);
        });
    }
}

// The classes the frame reaches by name.
inline const std::vector<const char*>& frameClassNames()
{
    static const std::vector<const char*> names = {
        "FREQUENTVISIT", "DUALHISTORY", "FUTUREVISI", "INITIAL", "PTDATAWINDOW", "VIEWJOURNALS",
        "DISC3VIEWS", "PRINTOPTIONS", "BROWPROBES", "EL_UPDATE", "_HELPABOUT", "BROWSER",
        "PROBEYIELDALT", "AFFILLSTART", "BEGINNING", "ZAPHISTORY",
    };
    return names;
}

// A fresh state object and a shown frame carrying a new main menu, as start-up leaves them.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::resetState();
        app::registerAppWindows();
        for (const char* name : frameClassNames())
            registerStandIns({name});
        enabledStandIns().clear();
        frame = new app::VORN_SHELLWINDOW(nullptr);
        app::state().oMainShell = frame;
        frame->setMenu(std::make_unique<app::MAINMENU>(frame));
        frame->show();
    }
    void TearDown() override
    {
        enabledStandIns().clear();
        app::resetState();
    }

    // A child view of the frame with a caption, made as the windows of other subsystems are.
    StandIn* openView(const QString& caption)
    {
        auto* view = new StandIn(frame, QStringLiteral("TESTVIEW"), caption);
        view->show();
        return view;
    }

    gui::Menu& menu() const { return *frame->menu(); }
    bool enabled(int id) const { return frame->menu()->isItemEnabled(id); }

    gui::testing::Driver driver;
    app::VORN_SHELLWINDOW* frame = nullptr;
};

// A temporary folder for small tables.
class Folder {
public:
    std::filesystem::path path() const { return dir_.path().toStdString(); }

    // Writes FILE with LAYOUT's fields and the rows given (values in field order), and opens it.
    std::unique_ptr<xbase::Table> table(const kb::TableLayout& layout,
                                        const std::vector<std::vector<xbase::Value>>& rows = {})
    {
        {
            xbase::TableWriter writer(path() / layout.fileName, layout.fieldDefs());
            for (const auto& row : rows)
                writer.appendRecord(row);
            writer.finish();
        }
        return xbase::Table::open(path(), layout.fileName);
    }

    // The visit trace OVRIM.DBT with one row per level given, in that order.
    std::unique_ptr<xbase::Table> visitTrace(std::initializer_list<int> levels)
    {
        std::vector<std::vector<xbase::Value>> rows;
        for (int level : levels)
            rows.push_back({std::string("A site | http://site.example/"), std::string(), double(level)});
        return table(kb::layouts::ovrimDbt(), rows);
    }

    // The probe log MASTEN.DBT with one row per level given.
    std::unique_ptr<xbase::Table> probeLog(std::initializer_list<int> levels)
    {
        std::vector<std::vector<xbase::Value>> rows;
        for (int level : levels)
            rows.push_back({std::string("term | 03/02/2026"), double(level)});
        return table(kb::layouts::mastenDbt(), rows);
    }

private:
    QTemporaryDir dir_;
};

} // namespace apptest
