/*
 * Tests the purge dialog that the CLEARHISTORY command opens, and the two selective-removal
 * dialogs it leads to. Ticked total categories delete all their rows from the visit and probe
 * tables at Continue. The frequent-site and additions boxes instead open SELECTFREQ and then
 * SELECTURLS, with the lPurgeAdditions flag in app::state() carrying the additions choice from one
 * dialog to the next. The tests also check the tool tips of empty categories, the menu items that
 * follow the tables, and that Cancel changes nothing.
 */
#include "TraceFixture.h"

#include "platform/gui/CheckBox.h"
#include "platform/gui/ShellWindow.h"
#include "trace/SELECTSITES.h"

namespace {

using namespace tracetest;

// The tool tip a category box shows when its category has no rows.
const char* const kNothing = "Currently contains no changeable contents";

class PurgeTest : public TraceTest {
protected:
    // Opens the purge dialog as the File menu does; DRIVE acts in it while it runs.
    void purge(const std::function<void(gui::Window&)>& drive)
    {
        // The handler is registered before the command is sent, so it acts in the dialog while the
        // dialog is modal; each DRIVE here ends by clicking Cancel or Continue.
        m_driver.whenModal([&](gui::Window& dialog) {
            EXPECT_EQ(dialog.name(), "ZAPHISTORY");
            EXPECT_EQ(dialog.owner(), nullptr) << "owned by the application";
            drive(dialog);
        });
        m_frame->send("CLEARHISTORY");
        m_driver.settle();
        EXPECT_EQ(m_driver.unexpectedModals(), 0);
    }
    void tickAndContinue(std::initializer_list<const char*> boxes)
    {
        purge([&](gui::Window& dialog) {
            for (const char* box : boxes)
                m_driver.click(dialog, box);
            m_driver.click(dialog, "CONTINUEBUTTON");
        });
    }
    // Returns the open window of that name, or nullptr when none is open.
    gui::Window* openDialog(const char* name) { return m_driver.findWindow(name); }
};

// One visit row for each level from 1 to 5, plus a second level-2 row; only levels 1 and 4 carry a
// date.
const std::vector<Row> kAllLevels = {
    visit(1, "Visited", "http://v.test/", "01/01/2026"), visit(2, "Frequent", "http://f.test/"),
    visit(3, "Future", "http://u.test/"),                visit(4, "Article", "http://a.test/", "01/01/2026"),
    visit(5, "Added", "http://m.test/"),                 visit(2, "Frequent two", "http://f2.test/"),
};
// One probe row of level 1 and one of level 2.
const std::vector<Row> kBothTerms = {logged(1, "Next | 01/01/2026"), logged(2, "Cited | 01/01/2026")};

TEST_F(PurgeTest, TipsSayWhichCategoriesHoldNothing)
{
    struct Case {
        const char* name;
        std::vector<Row> visits;
        std::vector<Row> probes;
        std::vector<const char*> quiet;
    };
    // With empty tables, the six category boxes show kNothing; URLCHECKBOX keeps its own tip in
    // both cases, and every box stays enabled.
    const Case cases[] = {
        {"empty tables", {}, {}, {"FREQCHECKBOX", "NEXTCHECKBOX", "FLTCHECKBOX", "EJOURNALCHECKBOX", "FUTURECHECKBOX",
                                  "ADDITIONSCHECKBOX"}},
        {"every level", kAllLevels, kBothTerms, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeTables(c.visits, c.probes);
        purge([&](gui::Window& dialog) {
            EXPECT_EQ(dialog.caption(), "Purge the trace wizards, and/or edit your additions ");
            for (const char* box : {"FREQCHECKBOX", "NEXTCHECKBOX", "FLTCHECKBOX", "EJOURNALCHECKBOX", "URLCHECKBOX",
                                    "FUTURECHECKBOX", "ADDITIONSCHECKBOX"}) {
                // Compared as string_view, so the box names match by text rather than by pointer.
                const bool quiet = std::find(c.quiet.begin(), c.quiet.end(), std::string_view(box)) != c.quiet.end();
                EXPECT_EQ(dialog.findControl<gui::Control>(box)->toolTip() == kNothing, quiet) << box;
                EXPECT_TRUE(enabled(dialog, box)) << box;
            }
            // Each picture lies exactly on its frame.
            for (const auto& [picture, frame] : {std::pair{"NEXT32BM", "NEXTFRAME"}, std::pair{"FUTURE24BM", "FUTUREFRAME"}})
                EXPECT_EQ(dialog.findControl<gui::Control>(picture)->geometry(),
                          dialog.findControl<gui::Control>(frame)->geometry())
                    << picture;
            EXPECT_EQ(dialog.findControl<gui::Control>("URLCHECKBOX")->toolTip(),
                      "Web sites you have visited since the last time you cleared these");
            m_driver.click(dialog, "CANCELBUTTON");
        });
    }
}

TEST_F(PurgeTest, TotalCategoriesAreDeletedWholeAndTheRestKeepsItsOrder)
{
    // The level-3 probe row belongs to no ticked category and must survive.
    writeTables(kAllLevels, {logged(1, "N | 01/01/2026"), logged(2, "C | 01/01/2026"), logged(3, "Other | x")});
    // The menu item starts disabled, so the test shows that the purge enabled it again.
    m_frame->menu()->disableItem(id::PurgeTrace);
    // Frequent sites and additions stay unticked, so their levels 2 and 5 remain, in table order.
    tickAndContinue({"NEXTCHECKBOX", "FLTCHECKBOX", "EJOURNALCHECKBOX", "URLCHECKBOX", "FUTURECHECKBOX"});
    EXPECT_EQ(visitRows(),
              QStringList({"2:Frequent | http://f.test/", "5:Added | http://m.test/", "2:Frequent two | http://f2.test/"}));
    EXPECT_EQ(probeRows(), QStringList({"3:Other | x"}));
    // The table headers count only the surviving rows: three visits and one probe.
    EXPECT_EQ(kbtest::headerRecordCount(m_folder.path() / "OVRIM.DBT"), 3u) << "packed and committed";
    EXPECT_EQ(kbtest::headerRecordCount(m_folder.path() / "MASTEN.DBT"), 1u);
    EXPECT_TRUE(menuItemEnabled(id::PurgeTrace)) << "the menu state follows the tables";
    EXPECT_EQ(openDialog("SELECTFREQ"), nullptr);
    EXPECT_EQ(openDialog("SELECTURLS"), nullptr);
    EXPECT_FALSE(app::state().lPurgeAdditions);
}

// Cancel after ticking a box: no rows go, the flag stays set, and the disabled menu item stays
// disabled.
TEST_F(PurgeTest, CancelDeletesNothingAndKeepsTheFlagAndTheMenu)
{
    writeTables(kAllLevels, kBothTerms);
    app::state().lPurgeAdditions = true;
    m_frame->menu()->disableItem(id::PurgeTrace);
    purge([&](gui::Window& dialog) {
        m_driver.click(dialog, "URLCHECKBOX");
        m_driver.click(dialog, "CANCELBUTTON");
    });
    EXPECT_EQ(visitRows().size(), 6);
    EXPECT_EQ(probeRows().size(), 2);
    EXPECT_TRUE(app::state().lPurgeAdditions);
    EXPECT_FALSE(menuItemEnabled(id::PurgeTrace)) << "no menu-state function ran";
}

TEST_F(PurgeTest, SelectiveCategoriesOpenTheirDialogsInTurn)
{
    writeTables(kAllLevels, {});
    // With frequent sites and additions ticked, SELECTFREQ opens first, owned by no window and
    // listing the level-2 titles in table order.
    tickAndContinue({"FREQCHECKBOX", "ADDITIONSCHECKBOX"});
    EXPECT_TRUE(app::state().lPurgeAdditions);
    gui::Window* frequent = openDialog("SELECTFREQ");
    ASSERT_NE(frequent, nullptr);
    EXPECT_EQ(openDialog("SELECTURLS"), nullptr) << "the additions follow the frequent sites";
    EXPECT_EQ(frequent->owner(), nullptr);
    EXPECT_EQ(m_driver.lines(*frequent, "LISTBOX1"), QStringList({"Frequent", "Frequent two"}));

    // Cancelling SELECTFREQ removes nothing and hands on to SELECTURLS, which lists the level-5
    // title.
    m_driver.click(*frequent, "CANCELBUTTON");
    EXPECT_EQ(openDialog("SELECTFREQ"), nullptr);
    gui::Window* additions = openDialog("SELECTURLS");
    ASSERT_NE(additions, nullptr);
    EXPECT_EQ(additions->caption(), "Selectively remove these user-added web sites. . .");
    EXPECT_EQ(m_driver.lines(*additions, "LISTBOX1"), QStringList({"Added"}));
    EXPECT_EQ(visitRows().size(), 6) << "cancel removes nothing";
    m_driver.click(*additions, "CANCELBUTTON");
    EXPECT_EQ(openDialog("SELECTURLS"), nullptr);

    // The additions box alone opens the additions dialog at once; an empty frequent list
    // still opens its dialog.
    tickAndContinue({"ADDITIONSCHECKBOX"});
    EXPECT_NE(openDialog("SELECTURLS"), nullptr);
    EXPECT_EQ(openDialog("SELECTFREQ"), nullptr);
    writeTables({}, {});
    tickAndContinue({"FREQCHECKBOX"});
    ASSERT_NE(openDialog("SELECTFREQ"), nullptr);
    EXPECT_TRUE(m_driver.lines(*openDialog("SELECTFREQ"), "LISTBOX1").isEmpty());
    // The flag is cleared when only the frequent box was ticked.
    EXPECT_FALSE(app::state().lPurgeAdditions);
}

// --- the selective-removal dialogs ----------------------------------------------------------

TEST_F(PurgeTest, RemovingSelectionsDeletesExactlyThoseRows)
{
    // Rows alternate level 1 and level 2, so the level-2 rows are records 2, 4, 6, 8 and 10, which
    // the dialog keeps in list order.
    std::vector<Row> rows;
    for (int i = 1; i <= 5; ++i) {
        rows.push_back(visit(1, "Visit " + std::to_string(i), "http://v.test/", "01/01/2026"));
        rows.push_back(visit(2, "Site " + std::to_string(i), "http://s" + std::to_string(i) + ".test/"));
    }
    writeTables(rows, {});
    // Made directly, without going through the purge dialog.
    auto* dialog = new trace::SELECTFREQ(nullptr);
    dialog->show();
    EXPECT_EQ(dialog->aSiteRecNos, (std::vector<std::int64_t>{2, 4, 6, 8, 10}));
    EXPECT_FALSE(enabled(*dialog, "REMOVESELECTIONSBUTTON"));
    m_driver.select(*dialog, "LISTBOX1", 3);
    EXPECT_TRUE(enabled(*dialog, "REMOVESELECTIONSBUTTON"));
    m_driver.select(*dialog, "LISTBOX1", 3);
    EXPECT_FALSE(enabled(*dialog, "REMOVESELECTIONSBUTTON")) << "a second click deselects";
    // Rows 2 and 4 are records 4 and 8, "Site 2" and "Site 4"; ten rows less these two leaves 8 in
    // the header.
    m_driver.select(*dialog, "LISTBOX1", 2);
    m_driver.select(*dialog, "LISTBOX1", 4);
    m_driver.click(*dialog, "REMOVESELECTIONSBUTTON");
    m_driver.settle();

    QStringList expected;
    for (int i = 1; i <= 5; ++i) {
        expected << QString("1:Visit %1 | http://v.test/").arg(i);
        if (i != 2 && i != 4)
            expected << QString("2:Site %1 | http://s%1.test/").arg(i);
    }
    EXPECT_EQ(visitRows(), expected);
    EXPECT_EQ(kbtest::headerRecordCount(m_folder.path() / "OVRIM.DBT"), 8u);
    EXPECT_EQ(openDialog("SELECTFREQ"), nullptr);
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);
}

TEST_F(PurgeTest, RowsMovedByAPackMeanwhileAreStillTheOnesRemoved)
{
    writeTables({visit(1, "Visit", "http://v.test/", "01/01/2026"), visit(2, "Keep", "http://k.test/"),
                 visit(2, "Drop", "http://d.test/")},
                {});
    auto* dialog = new trace::SELECTFREQ(nullptr);
    dialog->show();
    // Purging level 1 packs the table while the dialog is open: "Keep" moves from record 2 to 1,
    // and "Drop" from record 3 to 2.
    kb::purgeUrlTrace(*app::state().oOvrimDbt, kb::UrlTraceLevel::VISITED_SITE); // "Drop" is now record 2
    // Row 2 is "Drop", and only Drop is removed, even though its record number changed.
    m_driver.select(*dialog, "LISTBOX1", 2);
    m_driver.click(*dialog, "REMOVESELECTIONSBUTTON");
    EXPECT_EQ(visitRows(), QStringList({"2:Keep | http://k.test/"}));
}

// There are no level-2 rows, so the list is empty; Clear All still disables the FrequentVisit menu
// item and deletes nothing, and because lPurgeAdditions is set it opens SELECTURLS with the
// level-5 row.
TEST_F(PurgeTest, ClearAllOnAnEmptyListStillGreysAndHandsOn)
{
    writeTables({visit(1, "Visit", "http://v.test/", "01/01/2026"), visit(5, "Mine", "http://m.test/")}, {});
    m_frame->menu()->enableItem(id::FrequentVisit);
    app::state().lPurgeAdditions = true;
    auto* dialog = new trace::SELECTFREQ(nullptr);
    dialog->show();
    EXPECT_FALSE(enabled(*dialog, "REMOVESELECTIONSBUTTON"));
    m_driver.click(*dialog, "CLEARALLBUTTON");
    EXPECT_FALSE(menuItemEnabled(id::FrequentVisit));
    EXPECT_EQ(visitRows().size(), 2);
    gui::Window* additions = openDialog("SELECTURLS");
    ASSERT_NE(additions, nullptr);
    EXPECT_EQ(m_driver.lines(*additions, "LISTBOX1"), QStringList({"Mine"}));
}

TEST_F(PurgeTest, RemovingAdditionsEndsTheDisciplinaryViewOnly)
{
    // Runs once for each button: removing row 2 takes "Mine two", and Clear All takes both level-5
    // rows.
    for (const char* button : {"REMOVESELECTIONSBUTTON", "CLEARALLBUTTON"}) {
        SCOPED_TRACE(button);
        writeTables({visit(5, "Mine one", "http://m1.test/"), visit(1, "Visit", "http://v.test/", "01/01/2026"),
                     visit(5, "Mine two", "http://m2.test/")},
                    {});
        // Two windows owned by the frame; removing additions must close the one captioned
        // "Discipline-centric..." and keep the other.
        auto* disciplinary = new StandIn<kNavigator>(m_frame);
        disciplinary->setCaption(QStringLiteral("Discipline-centric web links. . ."));
        auto* other = new StandIn<kCompareView>(m_frame);
        other->setCaption(QStringLiteral("Gravity"));
        auto* dialog = new trace::SELECTURLS(nullptr);
        dialog->show();
        m_driver.select(*dialog, "LISTBOX1", 2);
        m_driver.click(*dialog, button);
        m_driver.settle();
        const bool all = std::string_view(button) == "CLEARALLBUTTON";
        EXPECT_EQ(visitRows(), all ? QStringList({"1:Visit | http://v.test/"})
                                   : QStringList({"5:Mine one | http://m1.test/", "1:Visit | http://v.test/"}));
        EXPECT_EQ(m_driver.findWindowByCaption(QStringLiteral("Discipline-centric")), nullptr);
        EXPECT_NE(m_driver.findWindowByCaption(QStringLiteral("Gravity")), nullptr);
        EXPECT_EQ(openDialog("SELECTURLS"), nullptr);
        // The remaining window is destroyed so that the next round starts with neither window.
        other->destroy();
        m_driver.settle();
    }
}

} // namespace
