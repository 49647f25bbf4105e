/*
 * Shared set-up for the wizard tests. WizardFixture resets the application state, registers the
 * app and wizard windows plus StandIn factories for PROBEYIELDALT and BROWSER, and opens empty
 * masten and ovrim tables in a fresh folder. It then shows a VORN_SHELLWINDOW frame with its main
 * menu. StandIn copies the hand-off fields from the state when it is built, so a test can see what
 * was set before a compare view or browser opened. probeLog and visitTrace read the tables back as
 * Row values with trimmed text, and the date locale is pinned to "C" so today() matches what was
 * written.
 */
#pragma once
// A frame with its main menu, the next wizard's windows, stand-ins for the compare view and
// the browser window, and the tables the navigator and the wizards read and write, in a fresh
// folder.

#include "../kb/Fixture.h"

#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "kb/Layouts.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/Menu.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/SoundEx.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "wizards/WizardWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wizardtest {

inline std::string padded(const std::string& text, std::size_t width = 46)
{
    return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

inline std::string today()
{
    return rtl::dateText(rtl::localDate(rtl::clock().now()));
}

inline const gui::Template& standInTemplate()
{
    // Built once on first use; every StandIn shares this window template.
    static const gui::Template t{"WizardStandIn", "", 10, 10, 160, 80, {"MS Sans Serif", 8}, gui::style::None, {}};
    return t;
}

// A compare view or browser window: records what it read of the hand-off when it was made.
class StandIn final : public gui::DataWindow {
public:
    // The hand-off is read only here, so later changes to the state are not reflected in a StandIn
    // already made.
    StandIn(gui::Window* ownerWindow, const QString& className)
        : gui::DataWindow(ownerWindow, standInTemplate())
    {
        const auto& s = app::state();
        probeTerm = s.cProbeTerm;
        focusedKey = s.nFocusedChainKey;
        fuzzyKey = s.nFuzzyChainKey;
        url = s.cUrlToLoad;
        setLabel({className, className, {}, {}});
        init();
        setCaption(className);
    }
    std::string probeTerm;
    std::int32_t focusedKey = 0;
    std::int32_t fuzzyKey = 0;
    std::string url;
};

// Default equality compares text, when and level. probeLog always leaves when empty, so only
// visitTrace rows carry a date.
struct Row {
    std::string text;
    std::string when;
    int level = 0;
    bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << '{' << row.text << " | " << row.when << " | " << row.level << '}';
}

class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The date locale is fixed before anything writes a date, so today() and the logged date
        // use the same format. TearDown clears it again.
        rtl::setDateLocale("C");
        app::resetState();
        app::registerAppWindows();
        wizards::registerWizardWindows();
        for (const char* name : {"PROBEYIELDALT", "BROWSER"}) {
            const QString className = QString::fromLatin1(name);
            // Each factory captures its own class name, so a StandIn is labelled and captioned
            // with the name it was made under.
            gui::windowclasses::add(name, [className](gui::Window* owner) -> gui::Window* {
                return new StandIn(owner, className);
            });
        }
        auto& s = app::state();
        // Each table is written empty and then opened, so every test starts with no rows.
        m_folder.write(kb::layouts::mastenDbt(), {});
        m_folder.write(kb::layouts::ovrimDbt(), {});
        s.oMastenDbt = m_folder.open(kb::layouts::mastenDbt());
        s.oOvrimDbt = m_folder.open(kb::layouts::ovrimDbt());

        frame = new app::VORN_SHELLWINDOW(nullptr);
        // oMainShell is set before the menu is attached and the frame shown.
        s.oMainShell = frame;
        frame->setMenu(std::make_unique<app::MAINMENU>(frame));
        frame->show();
    }

    void TearDown() override
    {
        app::resetState();
        rtl::setDateLocale("");
    }

    bool nextWizardEnabled() const { return frame->menu()->isItemEnabled(app::menuid::NextWizard); }
    QString status() const { return frame->statusBar()->message(); }

    std::vector<Row> probeLog() const
    {
        auto& log = *app::state().oMastenDbt;
        std::vector<Row> rows;
        // goTop, eof and skip walk every record in table order, so rows come back in the order
        // they were written.
        for (log.goTop(); !log.eof(); log.skip())
            rows.push_back({rtl::rtrim(log.text("Numble")), "", log.integer("Level")});
        return rows;
    }

    std::vector<Row> visitTrace() const
    {
        auto& trace = *app::state().oOvrimDbt;
        std::vector<Row> rows;
        for (trace.goTop(); !trace.eof(); trace.skip())
            rows.push_back({rtl::rtrim(trace.text("Book_URL")), rtl::rtrim(trace.text("When")),
                            trace.integer("Level")});
        return rows;
    }

    StandIn* standIn(const char* className) const
    {
        // Returns null when no window has that name or the window found is not a StandIn.
        return dynamic_cast<StandIn*>(driver.findWindow(className));
    }

    gui::testing::Driver driver;
    kbtest::Folder m_folder;
    app::VORN_SHELLWINDOW* frame = nullptr;
};

} // namespace wizardtest
