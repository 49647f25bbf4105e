// The menu-state functions' decision tables, on fixture trace tables and frame children.

#include "AppTestSupport.h"

#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ToolBar.h"

namespace {

using namespace apptest;
namespace id = app::menuid;

// Extends FrameTest with two things. One is a way to make every command the menu-state functions
// touch usable before a check. The other is a Folder from which single tests build visit-trace and
// probe-log tables.
class MenuState : public FrameTest {
protected:
    // Every command the functions set made usable first, so a test sees what they grey.
    void enableAll()
    {
        // The table-driven tests reuse one frame across cases, so an item greyed by an earlier
        // case would look greyed by the next. Enabling the whole set first means any false result
        // comes from the function under test.
        for (int command : {id::FrequentVisit, id::TraceWizard, id::FutureVisit, id::ProbePicker, id::JournalProbe,
                            id::DisciplineProbe, id::PurgeTrace, id::FullScreen, id::IconOnly, id::Cascade,
                            id::CloseActive, id::CloseAll})
            menu().enableItem(command);
    }

    // Holds the trace tables that visitTrace and probeLog create for the tests that open them; it
    // lives as long as the test.
    Folder folder;
};

// One row of the decision table: the level column of each trace's rows, how many clipboard-trace
// entries there are, and which of the four commands must end up usable.
struct TraceCase {
    const char* meaning;
    std::vector<int> visitLevels; // rows of OVRIM.DBT
    std::vector<int> probeLevels; // rows of MASTEN.DBT
    int clipboardEntries;
    bool frequent, future, trace, purge; // 30537, 30539, 30538, 30547 afterwards
};

// Read across the rows: a visit row of level 2 makes FrequentVisit usable, level 3 FutureVisit and
// level 4 TraceWizard, while level 5 counts only for the purge. Probe levels 1 and 2 make
// TraceWizard usable, and 0 and 3 count only for the purge. Any row in either table makes
// PurgeTrace usable, and clipboard entries alone turn on TraceWizard only. The case with levels 1,
// 4, 5, 2 puts the level 2 row last, so the frequent scan has to reach the final record.
const std::vector<TraceCase> kTraceCases = {
    {"empty tables, empty clipboard trace", {}, {}, 0, false, false, false, false},
    {"only sites added by hand", {5, 5}, {}, 0, false, false, false, true},
    {"a clipboard entry alone", {}, {}, 1, false, false, true, false},
    {"a frequent site as the very last row", {1, 4, 5, 2}, {}, 0, true, false, true, true},
    {"a future site", {5, 3}, {}, 0, false, true, false, true},
    {"a visited article", {4}, {}, 0, false, false, true, true},
    {"a next-wizard term in the probe log", {}, {1}, 0, false, false, true, true},
    {"a citation term in the probe log", {5}, {2}, 0, false, false, true, true},
    {"probe-log rows of no known level still count for the purge", {}, {0, 3}, 0, false, false, false, true},
    {"everything at once", {2, 3, 1}, {2}, 2, true, true, true, true},
};

TEST_F(MenuState, TraceFunctionsFollowTheRowsOfBothTracesAndTheClipboardTrace)
{
    for (const TraceCase& c : kTraceCases) {
        SCOPED_TRACE(c.meaning);
        // A Folder per case, so no rows from one case reach the tables of the next.
        Folder tables;
        app::State& s = app::state();
        std::vector<std::vector<xbase::Value>> visits, probes;
        for (int level : c.visitLevels)
            visits.push_back({std::string("A site | http://site.example/"), std::string(), double(level)});
        for (int level : c.probeLevels)
            probes.push_back({std::string("term | 03/02/2026"), double(level)});
        s.oOvrimDbt = tables.table(kb::layouts::ovrimDbt(), visits);
        s.oMastenDbt = tables.table(kb::layouts::mastenDbt(), probes);
        // Only the number of entries matters to the checks, so every entry is the same text.
        s.aClipboardTrace.assign(static_cast<std::size_t>(c.clipboardEntries), "copied");
        enableAll();

        // All four checks run before any expectation. Each one sets only its own items, so the
        // order among them does not change the outcome.
        app::CHECKFREQUENT();
        app::CHECKFUTURE();
        app::CHECKPURGE();
        app::CHECKTRACE();

        EXPECT_EQ(enabled(id::FrequentVisit), c.frequent);
        EXPECT_EQ(enabled(id::FutureVisit), c.future);
        EXPECT_EQ(enabled(id::TraceWizard), c.trace);
        // The toolbar button is expected to follow its menu item in every case.
        EXPECT_EQ(frame->toolBar()->isItemEnabled(id::TraceWizard), c.trace);
        EXPECT_EQ(enabled(id::PurgeTrace), c.purge);
        // The state outlives the loop, so the tables are dropped here, before the Folder that
        // holds their files goes out of scope.
        s.oOvrimDbt.reset();
        s.oMastenDbt.reset();
    }
}

TEST_F(MenuState, TablesThatAreNotOpenCountAsEmpty)
{
    // No trace table is assigned, so the single clipboard entry is the only thing that can make
    // TraceWizard usable.
    app::state().aClipboardTrace = {"copied"};
    enableAll();
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKPURGE();
    app::CHECKTRACE();
    EXPECT_FALSE(enabled(id::FrequentVisit));
    EXPECT_FALSE(enabled(id::FutureVisit));
    EXPECT_FALSE(enabled(id::PurgeTrace));
    EXPECT_TRUE(enabled(id::TraceWizard));
}

// Records where each check leaves its tables. CHECKFREQUENT ends at end of file and CHECKFUTURE at
// record 1. CHECKPURGE puts both tables back where it found them, and CHECKTRACE leaves both at
// record 1. CHECKVIEWS and CHECKINSTANCES do not move the visit table.
TEST_F(MenuState, ScansLeaveTheTraceTablesWhereReadersExpectThem)
{
    app::State& s = app::state();
    s.oOvrimDbt = folder.visitTrace({1, 2, 3, 5});
    s.oMastenDbt = folder.probeLog({2, 1});
    xbase::Table& visits = *s.oOvrimDbt;
    xbase::Table& probes = *s.oMastenDbt;

    app::CHECKFREQUENT();
    EXPECT_TRUE(visits.eof()); // found or not

    app::CHECKFUTURE();
    EXPECT_EQ(visits.recNo(), 1);

    // The tables are moved away from the top so that a true restore can be told apart from a
    // return to record 1.
    visits.goTo(3);
    probes.goTo(2);
    app::CHECKPURGE();
    EXPECT_EQ(visits.recNo(), 3);
    EXPECT_EQ(probes.recNo(), 2);

    app::CHECKTRACE();
    EXPECT_EQ(visits.recNo(), 1);
    EXPECT_EQ(probes.recNo(), 1);

    visits.goTo(2);
    app::CHECKVIEWS();
    app::CHECKINSTANCES();
    EXPECT_EQ(visits.recNo(), 2);
}

TEST_F(MenuState, FrequentScanWithoutAHitEndsAtEndOfFileToo)
{
    // Levels 1 and 3 hold no frequent row, so the scan runs off the end without a hit.
    app::state().oOvrimDbt = folder.visitTrace({1, 3});
    app::CHECKFREQUENT();
    EXPECT_TRUE(app::state().oOvrimDbt->eof());
    EXPECT_FALSE(enabled(id::FrequentVisit));
}

// A case gives the captions of the children to open and the expected state of the three window
// commands. It also says whether the two screen items end greyed.
struct ViewsCase {
    const char* meaning;
    std::vector<const char*> captions;
    bool closeAll, closeActive, cascade;
    bool screenItemsGreyed; // 30550 and 30551 greyed although they were usable
};

// A caption that begins with one of the three probe captions, spelled exactly, counts as a probe
// window. Anything shorter, in other letter case or otherwise different counts as a data view.
// CloseAll needs at least one data view, CloseActive any child, and Cascade two children. The
// screen items are greyed only when there is no child at all.
const std::vector<ViewsCase> kViewsCases = {
    {"no child", {}, false, false, false, true},
    {"only the probe picker", {"Traditional topics to probe"}, false, true, false, false},
    {"one compare view", {"Anxiety"}, true, true, false, false},
    {"the picker and the e-journal probe", {"Traditional topics to probe", "Probe for e-Journal articles to examine"},
     false, true, true, false},
    {"the disciplinary view and a browser window", {"Discipline-centric web links. . .", "A web page"}, true, true,
     true, false},
    {"a probe caption followed by more text is a probe window",
     {"Traditional topics to probe (2)", "Discipline-centric web links. . . more"}, false, true, true, false},
    {"the beginning of a probe caption is a data view", {"Traditional topics"}, true, true, false, false},
    {"a probe caption in other letter case is a data view", {"traditional topics to probe"}, true, true, false, false},
};

TEST_F(MenuState, CheckViewsCountsProbeWindowsAndDataViews)
{
    for (const ViewsCase& c : kViewsCases) {
        SCOPED_TRACE(c.meaning);
        // Every child from the previous case is destroyed, so each case sees only its own
        // captions.
        for (gui::Window* child : frame->children())
            child->destroy();
        for (const char* caption : c.captions)
            openView(QString::fromUtf8(caption));
        enableAll();

        app::CHECKVIEWS();

        EXPECT_EQ(enabled(id::CloseAll), c.closeAll);
        EXPECT_EQ(enabled(id::CloseActive), c.closeActive);
        EXPECT_EQ(enabled(id::Cascade), c.cascade);
        EXPECT_EQ(enabled(id::FullScreen), !c.screenItemsGreyed);
        EXPECT_EQ(enabled(id::IconOnly), !c.screenItemsGreyed);
    }
}

// Two data views are open, yet the items disabled beforehand stay disabled: CHECKVIEWS may grey
// these items but never enables them.
TEST_F(MenuState, CheckViewsNeverMakesTheScreenItemsUsable)
{
    openView(QStringLiteral("Anxiety"));
    openView(QStringLiteral("Grief"));
    menu().disableItem(id::FullScreen);
    menu().disableItem(id::IconOnly);
    app::CHECKVIEWS();
    EXPECT_FALSE(enabled(id::FullScreen));
    EXPECT_FALSE(enabled(id::IconOnly));
    EXPECT_TRUE(frame->toolBar()->isItemEnabled(id::Cascade)); // the button follows its item
}

// Five cases are tried: no flag, each flag alone, and all three. Each flag decides only its own
// item, and the picker's toolbar button follows its item.
TEST_F(MenuState, CheckInstancesLooksAtTheFlagsOnly)
{
    struct Case {
        bool probe, disc, journal;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, true}, Case{true, true, true}}) {
        app::State& s = app::state();
        s.lProbeViewOpen = c.probe;
        s.lDiscViewOpen = c.disc;
        s.lJournalViewOpen = c.journal;
        app::CHECKINSTANCES();
        EXPECT_EQ(enabled(id::ProbePicker), !c.probe);
        EXPECT_EQ(enabled(id::DisciplineProbe), !c.disc);
        EXPECT_EQ(enabled(id::JournalProbe), !c.journal);
        EXPECT_EQ(frame->toolBar()->isItemEnabled(id::ProbePicker), !c.probe);
    }
}

TEST_F(MenuState, FunctionsWorkOnTheMenuTheFrameCarriesNow)
{
    // The menu is replaced after the frame was built, so the checks must look up items on the menu
    // the frame carries at call time.
    frame->setMenu(std::make_unique<app::BROWSERMENU>(frame));
    openView(QStringLiteral("Anxiety"));
    openView(QStringLiteral("Grief"));
    app::CHECKVIEWS();
    EXPECT_TRUE(enabled(id::Cascade));
    // The toolbar is set up again through the frame's message before the trace check, and the new
    // button is expected to follow the item.
    frame->send("SETTOOLBAR");
    app::state().aClipboardTrace = {"copied"};
    app::CHECKTRACE();
    EXPECT_TRUE(frame->toolBar()->isItemEnabled(id::TraceWizard));
}

TEST_F(MenuState, WithoutAFrameTheyDoNothing)
{
    // With no main shell, every function must return without touching a menu. The test passes as
    // long as none of them crashes or throws.
    app::state().oMainShell = nullptr;
    app::CHECKVIEWS();
    app::CHECKINSTANCES();
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKTRACE();
    app::CHECKPURGE();
    SUCCEED();
}

} // namespace
