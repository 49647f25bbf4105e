/*
 * Tests the two menu-state passes, setBrowseModeMenuState and setCompareModeMenuState, on a menu
 * built in memory that holds Exit and every item the passes set. The compare pass takes its inputs
 * in a CompareModeFacts value: the trace and probe-log tables that tables writes and opens, the
 * frame's child captions, the active child's zoomed and iconic states, the clipboard-trace count
 * and flags for open windows. Compare cases start from an all-greyed menu, so an item found
 * enabled was enabled by the pass. Each case also checks that both tables end on their first
 * record.
 */
#include "../kb/Fixture.h"

#include "kb/Layouts.h"
#include "sources/BrowserMenuState.h"

#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using sources::CompareModeFacts;

// The items the pass sets, and Exit, which it leaves as it was.
const std::vector<int> kPassItems{30537, 30538, 30539, 30541, 30542, 30543, 30544, 30545,
                                  30547, 30550, 30551, 32026, 30553, 30554, 30556, 30557,
                                  30558, 30559, 30560, 30561, 30562, 30563, 30564, 30565};
// Exit is left out of kPassItems because neither pass touches it; it only shows which start state
// each menu had.
constexpr int kExit = 30548;

std::unique_ptr<gui::Menu> menuWithEveryItem(bool enabled)
{
    // The lines and the template are static and refilled on each call, so the template the menu is
    // built from outlives the returned menu.
    static std::vector<gui::MenuLine> lines;
    lines.clear();
    // Every item starts in the same state, so the browse test can show that the pass sets items
    // whichever way they start.
    const auto flags = enabled ? gui::menuflag::None : gui::menuflag::Greyed;
    lines.push_back({0, 30536, "F&ile"});
    lines.push_back({1, kExit, "E&xit", flags});
    for (const int id : kPassItems)
        lines.push_back({1, id, "item", flags});
    static gui::MenuTemplate tpl;
    tpl = {"TestMenu", lines};
    return std::make_unique<gui::Menu>(tpl);
}

class BrowserMenuState : public testing::Test {
protected:
    // Trace rows of these levels and probe-log rows of those, then both tables open.
    void tables(const std::vector<int>& traceLevels, const std::vector<int>& logLevels)
    {
        // Trace rows are text, an empty field and a numeric level; probe-log rows are text and a
        // level, which xbase stores as a double.
        std::vector<std::vector<xbase::Value>> trace, log;
        for (const int level : traceLevels)
            trace.push_back({std::string("Page | http://p.example/"), std::string(), double(level)});
        for (const int level : logLevels)
            log.push_back({std::string("term | 02/03/2026"), double(level)});
        m_folder.write(kb::layouts::ovrimDbt(), trace);
        m_folder.write(kb::layouts::mastenDbt(), log, false);
        m_ovrim = m_folder.open(kb::layouts::ovrimDbt());
        m_masten = xbase::Table::open(m_folder.path(), "MASTEN.DBT");
        m_facts.ovrimDbt = m_ovrim.get();
        m_facts.mastenDbt = m_masten.get();
        // One child caption by default, which the captions test counts as the browser window.
        m_facts.childCaptions = {"Loopback page"};
    }

    std::map<int, bool> compare()
    {
        // Starts greyed so that an enabled item can only come from the pass.
        auto menu = menuWithEveryItem(false);
        sources::setCompareModeMenuState(*menu, m_facts);
        std::map<int, bool> states;
        for (const int id : kPassItems)
            states[id] = menu->isItemEnabled(id);
        states[kExit] = menu->isItemEnabled(kExit);
        return states;
    }

    kbtest::Folder m_folder;
    std::unique_ptr<xbase::Table> m_ovrim;
    std::unique_ptr<xbase::Table> m_masten;
    CompareModeFacts m_facts;
};

TEST_F(BrowserMenuState, BrowseModeOffersTheBrowseItemsOnlyAndReadsNoTable)
{
    tables({2, 3}, {1});
    // Both tables are moved off record 1 first, so records 2 and 1 afterwards show that the browse
    // pass neither reads nor moves them.
    m_ovrim->goTo(2);
    m_masten->goBottom();
    for (const bool startEnabled : {false, true}) {
        auto menu = menuWithEveryItem(startEnabled);
        sources::setBrowseModeMenuState(*menu);
        for (const int id : kPassItems) {
            // In browse mode only ids 30556 to 30565 are enabled; every other item is greyed,
            // whatever its start state.
            const bool browse = id >= 30556 && id <= 30565;
            EXPECT_EQ(menu->isItemEnabled(id), browse) << id;
        }
        EXPECT_EQ(menu->isItemEnabled(kExit), startEnabled) << "Exit keeps its state";
    }
    EXPECT_EQ(m_ovrim->recNo(), 2);
    EXPECT_EQ(m_masten->recNo(), 1);
}

TEST_F(BrowserMenuState, CompareModeFollowsTheTablesAndTheClipboardTrace)
{
    // Each case gives trace levels, probe-log levels and a clipboard-trace count, with the
    // expected states of 30537, 30539, 30547 and 30538. For example, trace {5, 4} enables 30547
    // and 30538, while {5} alone enables only 30547.
    const struct Case {
        const char* meaning;
        std::vector<int> trace;
        std::vector<int> log;
        int clipboard;
        bool frequent, future, purge, traceWizard;
    } cases[] = {
        {"all empty", {}, {}, 0, false, false, false, false},
        {"only frequent rows", {2, 2}, {}, 0, true, false, true, false},
        {"only future rows", {3}, {}, 0, false, true, true, false},
        {"one clipboard entry", {}, {}, 1, false, false, false, true},
        {"a visited site", {1}, {}, 0, false, false, true, true},
        {"a visited article after an addition", {5, 4}, {}, 0, false, false, true, true},
        {"only additions", {5}, {}, 0, false, false, true, false},
        {"a next-wizard term", {}, {1}, 0, false, false, true, true},
        {"a citation term", {}, {2}, 0, false, false, true, true},
        {"levels nobody reads count for the purge only", {7, 0}, {9}, 0, false, false, true, false},
        {"every kind", {1, 2, 3, 4, 5}, {1, 2}, 2, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        tables(c.trace, c.log);
        m_facts.clipboardTraceEntries = c.clipboard;
        auto states = compare();
        EXPECT_EQ(states[30537], c.frequent);
        EXPECT_EQ(states[30539], c.future);
        EXPECT_EQ(states[30547], c.purge);
        EXPECT_EQ(states[30538], c.traceWizard);
        EXPECT_EQ(m_ovrim->recNo(), 1) << "the trace ends on its first row";
        EXPECT_EQ(m_masten->recNo(), 1) << "the probe log ends on its first row";
        // The handles are dropped before the next case's tables call writes the files again.
        m_ovrim.reset();
        m_masten.reset();
    }
}

TEST_F(BrowserMenuState, CompareModeFixedItems)
{
    tables({}, {});
    auto states = compare();
    // With empty tables and default facts, these items are enabled and these are greyed whatever
    // the tables hold.
    for (const int id : {30541, 30545, 30557, 30558, 30559, 30560, 30561, 30564, 30553})
        EXPECT_TRUE(states[id]) << id;
    for (const int id : {30556, 30562, 30563, 30565})
        EXPECT_FALSE(states[id]) << id;
    EXPECT_FALSE(states[kExit]) << "Exit keeps its state";
}

TEST_F(BrowserMenuState, CompareModeFollowsTheFramesChildrenAndTheActiveOne)
{
    const struct Case {
        const char* meaning;
        std::vector<std::string> children;
        bool zoomed, iconic;
        bool closeAll, cascade, fullScreen, iconOnly;
    } cases[] = {
        {"only the browser window, restored", {"Loopback page"}, false, false, true, false, true, true},
        {"only the browser window, maximised", {"Loopback page"}, true, false, true, false, false, true},
        {"only the browser window, minimised", {"Loopback page"}, false, true, true, false, true, false},
        {"a browser window and the probe picker", {"", "Traditional topics to probe"}, false, false, true,
         true, true, true},
        {"only probe windows, one caption going on with more text",
         {"Traditional topics to probe and more", "Discipline-centric web links. . ."}, false, false, false,
         true, true, true},
        {"a caption differing in case is a data view", {"traditional topics to probe"}, false, false, true,
         false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        tables({}, {});
        m_facts.childCaptions = c.children;
        // A zoomed active child greys 30550 and an iconic one greys 30551; 30553 stays enabled in
        // every case.
        m_facts.activeChildZoomed = c.zoomed;
        m_facts.activeChildIconic = c.iconic;
        auto states = compare();
        EXPECT_EQ(states[30554], c.closeAll);
        EXPECT_EQ(states[32026], c.cascade);
        EXPECT_EQ(states[30550], c.fullScreen);
        EXPECT_EQ(states[30551], c.iconOnly);
        EXPECT_TRUE(states[30553]);
        m_ovrim.reset();
        m_masten.reset();
    }
}

TEST_F(BrowserMenuState, CompareModeGreysTheNextWizardWhileOneOfItsWindowsIsOnScreen)
{
    tables({}, {});
    // The same facts are passed twice, once with each value of this flag, so 30541 depends only on
    // it.
    m_facts.nextWizardOnScreen = true;
    EXPECT_FALSE(compare()[30541]);
    m_facts.nextWizardOnScreen = false;
    EXPECT_TRUE(compare()[30541]);
}

TEST_F(BrowserMenuState, CompareModeGreysTheOpenSingleInstanceWindows)
{
    tables({}, {});
    // The three low bits of mask give all eight mixes of the three open-window flags; each flag
    // greys only its own item.
    for (int mask = 0; mask < 8; ++mask) {
        m_facts.probeViewOpen = mask & 1;
        m_facts.discViewOpen = mask & 2;
        m_facts.journalViewOpen = mask & 4;
        auto states = compare();
        EXPECT_EQ(states[30542], !m_facts.probeViewOpen) << mask;
        EXPECT_EQ(states[30544], !m_facts.discViewOpen) << mask;
        EXPECT_EQ(states[30543], !m_facts.journalViewOpen) << mask;
    }
}

} // namespace
