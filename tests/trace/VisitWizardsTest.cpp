/*
 * Drives the frequent and future visit wizards through the shared trace fixture. Each test writes
 * the visit table, fires the wizard's frame command and acts inside the modal dialog through a
 * callback. It then checks the table, the menu and any windows that were made. The kTwins table
 * lets every test run the same steps against both wizards, which differ only in class name, stored
 * level, menu item and texts. visitWizard registers its modal handler before sending the command,
 * and settles afterwards so that the dialog has ended and any window it started exists before the
 * checks run.
 */
#include "TraceFixture.h"

#include "platform/gui/ShellWindow.h"
#include "platform/rtl/DateText.h"
#include "trace/TraceSupport.h"

namespace {

using namespace tracetest;

// One wizard's fixed facts: the level its rows carry in the trace table, the menu item that opens
// it, and the caption and list tool tip its dialog must show.
struct Twin {
    const char* className;
    int level;
    int menuItem;
    const char* caption;
    const char* listTip;
};
// Both wizards. Tests loop over these entries under a SCOPED_TRACE that names the class, so a
// failure says which wizard it came from.
const Twin kTwins[] = {
    {"FREQUENTVISIT", 2, id::FrequentVisit, "Frequent visit wizard . . .", "Select and fetch, or double-click an option"},
    {"FUTUREVISI", 3, id::FutureVisit, "Previously tagged sites to visit now . . .",
     "Select and fetch, or double-click an option."},
};

class VisitWizardTest : public TraceTest {
protected:
    // Opens the wizard by its command; DRIVE acts in it while it runs.
    void visitWizard(const Twin& twin, const std::function<void(gui::Window&)>& drive)
    {
        // The handler must be in place before the command fires, since the dialog opens while the
        // command is being handled and the checks on it can only run from here.
        m_driver.whenModal([&](gui::Window& dialog) {
            EXPECT_EQ(dialog.name(), twin.className);
            EXPECT_EQ(dialog.owner(), m_frame);
            drive(dialog);
        });
        m_frame->command(twin.className);
        // Lets queued events run, so the dialog has closed and any browser it started has been
        // made before the checks below.
        m_driver.settle();
        // Message boxes are not counted here. They are read through boxes(), and the
        // refused-address test expects one box while still passing this check.
        EXPECT_EQ(m_driver.unexpectedModals(), 0);
        EXPECT_EQ(m_driver.findWindow(twin.className), nullptr) << "the wizard has ended";
    }
};

// The item is enabled first, so the check inside shows that the dialog itself greys the item when
// no row has its level. Cancel must then make no window.
TEST_F(VisitWizardTest, EmptyTraceGreysTheCommandAndListsNothing)
{
    for (const auto& twin : kTwins) {
        SCOPED_TRACE(twin.className);
        writeTables({}, {});
        m_frame->menu()->enableItem(twin.menuItem);
        visitWizard(twin, [&](gui::Window& dialog) {
            EXPECT_EQ(dialog.caption(), twin.caption);
            EXPECT_TRUE(m_driver.lines(dialog, "LISTBOX1").isEmpty());
            EXPECT_FALSE(enabled(dialog, "FETCHBUTTON"));
            EXPECT_FALSE(menuItemEnabled(twin.menuItem));
            m_driver.click(dialog, "CANCELBUTTON");
        });
        EXPECT_TRUE(made().empty());
    }
}

// With rows of other levels only, the list stays empty and the item stays enabled. With rows of
// the wizard's level, those rows are listed in table order and repeats are kept.
TEST_F(VisitWizardTest, ListsItsOwnLevelOldestFirstAndLeavesTheMenuWithOtherRows)
{
    for (const auto& twin : kTwins) {
        SCOPED_TRACE(twin.className);
        // A level-1 row and a level-5 row: neither matches level 2 or 3, so neither wizard lists
        // them.
        writeTables({visit(1, "Visited", "http://v.test/", "01/01/2026"), visit(5, "Added", "http://a.test/")}, {});
        m_frame->menu()->enableItem(twin.menuItem);
        visitWizard(twin, [&](gui::Window& dialog) {
            EXPECT_TRUE(m_driver.lines(dialog, "LISTBOX1").isEmpty());
            EXPECT_TRUE(menuItemEnabled(twin.menuItem)) << "the wizard greys only on an empty table";
            m_driver.click(dialog, "CANCELBUTTON");
        });

        // Three identical rows with a level-1 row among them. The expected list keeps all three
        // copies and skips the level-1 row, so the filter is by level alone and duplicates are not
        // merged.
        std::vector<Row> rows{visit(twin.level, "Same", "http://same.test/"), visit(1, "V", "http://v.test/"),
                              visit(twin.level, "Same", "http://same.test/"),
                              visit(twin.level, "Same", "http://same.test/"), visit(twin.level, "Last", "http://l.test/")};
        writeTables(rows, {});
        visitWizard(twin, [&](gui::Window& dialog) {
            EXPECT_EQ(m_driver.lines(dialog, "LISTBOX1"), QStringList({"Same", "Same", "Same", "Last"}));
            EXPECT_EQ(dialog.findControl<gui::Control>("LISTBOX1")->toolTip(), twin.listTip);
            m_driver.click(dialog, "CANCELBUTTON");
        });
    }
}

// Choosing by Fetch and choosing by double-click must each trace the visit, set the state the
// browser reads, and hand off to one new browser under the browser menu.
TEST_F(VisitWizardTest, FetchTracesAVisitAndHandsOffInFull)
{
    for (const auto& twin : kTwins) {
        for (const bool doubleClick : {false, true}) {
            SCOPED_TRACE(std::string(twin.className) + (doubleClick ? " double-click" : " Fetch"));
            // made() gathers windows across loop passes, so it is cleared here to count only this
            // pass's browser.
            made().clear();
            // A stored row: the title, " | " and the URL, filled with blanks to the field's width.
            writeTables({visit(twin.level, "Other", "http://o.test/"),
                         visit(twin.level, "  Site title", "http://site.test/page")},
                        {});
            // A fresh main menu on each pass, so the later browser-menu check cannot pass because
            // of the previous pass.
            m_frame->setMenu(std::make_unique<app::MAINMENU>(m_frame));
            app::State& s = app::state();
            // Reset so that the check after the wizard shows the fetch set it.
            s.lSkipNextOptions = false;
            visitWizard(twin, [&](gui::Window& dialog) {
                if (doubleClick) {
                    // Index 2 is the second listed row, "  Site title", since both written rows
                    // have the wizard's level; the refused-address test uses 1 for its only row.
                    m_driver.doubleClick(dialog, "LISTBOX1", 2);
                } else {
                    m_driver.select(dialog, "LISTBOX1", 2);
                    EXPECT_TRUE(enabled(dialog, "FETCHBUTTON"));
                    m_driver.click(dialog, "FETCHBUTTON");
                }
            });
            // Only the URL after the separator reaches the browser state, with none of the stored
            // field's padding blanks.
            EXPECT_EQ(s.cUrlToLoad, "http://site.test/page");
            EXPECT_TRUE(s.lSkipNextOptions);
            const QString level = QString::number(twin.level);
            // The fetched row keeps its level, and a new level-1 row is appended with the title's
            // leading blanks gone: "  Site title" becomes "Site title".
            EXPECT_EQ(visitRows(), QStringList({level + ":Other | http://o.test/",
                                                level + ":Site title | http://site.test/page",
                                                "1:Site title | http://site.test/page"}))
                << "the bookmark stays; the visit follows it";
            // Record 3 is the appended level-1 row. Its When field must hold today's date in the
            // text form of the date helper.
            xbase::Table& trace = *s.oOvrimDbt;
            trace.goTo(3);
            EXPECT_EQ(trace.text("When"), rtl::dateText(trace::today()));
            ASSERT_EQ(made().size(), 1u);
            EXPECT_EQ(made()[0].className, kBrowser);
            EXPECT_EQ(made()[0].urlToLoad, "http://site.test/page");
            // On hand-off the frame's menu has been replaced by the browser menu.
            EXPECT_TRUE(dynamic_cast<app::BROWSERMENU*>(m_frame->menu()) != nullptr);
        }
    }
}

// A file address is refused: one box is shown, the wizard stays open, no row is added and no
// browser is made.
TEST_F(VisitWizardTest, RefusedAddressIsNeitherTracedNorOpened)
{
    writeTables({visit(2, "Odd", "file:///etc/passwd")}, {});
    visitWizard(kTwins[0], [&](gui::Window& dialog) {
        m_driver.doubleClick(dialog, "LISTBOX1", 1);
        EXPECT_EQ(m_driver.boxes().size(), 1u);
        EXPECT_NE(m_driver.findWindow("FREQUENTVISIT"), nullptr) << "the wizard stays open";
        m_driver.click(dialog, "CANCELBUTTON");
    });
    // Still only the single stored row, so nothing was traced.
    EXPECT_EQ(visitRows().size(), 1);
    EXPECT_TRUE(made().empty());
}

} // namespace
