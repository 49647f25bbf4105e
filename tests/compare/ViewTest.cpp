/*
 * Tests of the probe compare view. Each test opens a view with the fixture's openView on a
 * numbered probe term, reads what its focused and fuzzy pages show through m_driver, and checks
 * the shared fields the view writes into app::state(), such as view slots, positions, the chosen
 * metaphor and the skip-to member. The view, its dialogs and the picker all exchange data through
 * that state, so several checks read it after a click instead of reading the window. Expected
 * values rest on the fixture's knowledge base: terms Alpha, Beta and Gamma, element numbers and
 * their texts.
 */
#include <algorithm>
#include "ViewFixture.h"

#include "app/TextHelpers.h"
#include "compare/PTDATAWINDOW.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Control.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/TabControl.h"
#include "platform/rtl/Clock.h"

namespace {

using comparetest::ViewFixture;

// Built from the running clock, so log rows can be compared on whatever day the test runs.
std::string today() { return rtl::dateText(rtl::localDate(rtl::clock().now())); }

// Walks the whole probe log table from top to eof and gives one string per row, the Numble text
// and the Level number joined by a bar.
std::vector<std::string> probeLog()
{
    auto& log = *app::state().oMastenDbt;
    std::vector<std::string> rows;
    for (log.goTop(); !log.eof(); log.skip())
        rows.push_back(log.text("Numble") + "|" + std::to_string(log.integer("Level")));
    return rows;
}

// Looks the control up by its name in the window, so a misspelt name fails inside control() and
// not as a false result.
bool enabled(gui::Window& window, const char* control) { return window.control(control).isEnabled(); }

TEST_F(ViewFixture, AViewShowsBothSelectionsAndLogsItsTerm)
{
    auto& view = openView(1);
    auto& focused = view.focusedPage();
    auto& fuzzy = view.fuzzyPage();

    EXPECT_EQ(view.caption(), "Alpha") << "the term before its bracket";
    // "Alpha | " is 8 characters and the date is taken as 10, so 40 blanks fill the Numble text to
    // 58 characters before "|2".
    EXPECT_EQ(probeLog(), std::vector<std::string>{"Alpha | " + today() + std::string(58 - 8 - 10, ' ') + "|2"});
    // Element numbers come in chain order; an element the chain names but the element table lacks
    // is dropped from the list and is not shown as an empty member.
    EXPECT_EQ(focused.lists().elementNumbers, (std::vector<std::int32_t>{11, 12, 13, 14}))
        << "element 99, which the element table lacks, is no member";
    EXPECT_EQ(fuzzy.lists().elementNumbers, (std::vector<std::int32_t>{21, 22}))
        << "the focused chain's elements are left off, the missing 99 too";

    // SINGLELINEEDIT2 holds the position as "Member n of m" and SINGLELINEEDIT1 holds the page
    // heading built from the term.
    EXPECT_EQ(m_driver.shown(focused, "SINGLELINEEDIT2"), "Member 1 of 4");
    EXPECT_EQ(m_driver.shown(focused, "SINGLELINEEDIT1"), "Focused selection of Alpha (first letter)");
    EXPECT_EQ(m_driver.shown(focused, "RTFCITATION").trimmed(), "Eleven main text");
    EXPECT_EQ(m_driver.shown(focused, "RTFSOURCE").trimmed(), "Source seven");
    EXPECT_EQ(m_driver.shown(fuzzy, "SINGLELINEEDIT2"), "Member 1 of 2");
    EXPECT_EQ(m_driver.shown(fuzzy, "SINGLELINEEDIT1"), "Fuzzy selection of Alpha (first letter)");

    // At member 1 of 4, forward moves are on and First is off. Skip-to needs more than three
    // members, which is why the two-member fuzzy page leaves it off.
    EXPECT_TRUE(enabled(focused, "BUTTON_NEXT"));
    EXPECT_TRUE(enabled(focused, "BUTTON_LAST"));
    EXPECT_FALSE(enabled(focused, "BUTTON_FIRST"));
    EXPECT_TRUE(enabled(focused, "SKIPTOBUTTON")) << "more than three members";
    EXPECT_FALSE(enabled(fuzzy, "SKIPTOBUTTON")) << "two members";
    EXPECT_FALSE(enabled(focused, "RELATABUTTON")) << "element 11 has no relata";
    EXPECT_TRUE(enabled(fuzzy, "RELATABUTTON")) << "element 21's FARG_C27 offers relata";

    // The view sits in slot 1, and VIEW_SLOTS is zero based, so VIEW_SLOTS[0] mirrors both pages'
    // lists.
    const auto& s = app::state();
    EXPECT_EQ(view.slot(), 1);
    EXPECT_EQ(s.nFocusedSlot, 1);
    EXPECT_EQ(s.nFuzzySlot, 1);
    EXPECT_EQ(s.VIEW_SLOTS[0].FocusedElements, focused.lists().elementNumbers);
    EXPECT_EQ(s.VIEW_SLOTS[0].FuzzyExcerpts, fuzzy.lists().excerpts);
    EXPECT_TRUE(s.lProbeViewOpen);
    EXPECT_EQ(m_frame->statusBar()->message(), "Text materials illustrating the active probe term");
    // The fuzzy page is built last, so the pointer it restores is the one the frame shows.
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow) << "the fuzzy page puts the pointer back";

    // Alt+Z and Alt+O switch the tab control between the fuzzy and focused pages.
    m_driver.pressKey(view, QKeySequence("Alt+Z"));
    EXPECT_EQ(view.control<gui::TabControl>("ALTTABCONTROL1").currentPage(), &fuzzy);
    m_driver.pressKey(view, QKeySequence("Alt+O"));
    EXPECT_EQ(view.control<gui::TabControl>("ALTTABCONTROL1").currentPage(), &focused);
}

TEST_F(ViewFixture, APageWithoutMembersOffersNothingButItsBox)
{
    // With no focused members, the citation box shows its fallback text, the position edit holds a
    // single blank, and every command and move button stays off.
    auto& view = openView(2); // an empty focused chain; fuzzy 21 and 22
    auto& focused = view.focusedPage();
    EXPECT_EQ(m_driver.shown(focused, "RTFCITATION").trimmed(),
              "No citations available for the Focused Selection.  See the Fuzzy Selection.");
    EXPECT_EQ(m_driver.shown(focused, "SINGLELINEEDIT2"), " ");
    for (const char* name : {"CLIPBOARDBUTTON", "SOWHATBUTTON", "TRANSFERBUTTON", "RELATABUTTON", "WHATELSEBUTTON",
                             "BROWSERBUTTON", "BUTTON_FIRST", "BUTTON_PREVIOUS", "BUTTON_NEXT", "BUTTON_LAST",
                             "SKIPTOBUTTON", "METAPHORBUTTON"})
        EXPECT_FALSE(enabled(focused, name)) << name;
    EXPECT_TRUE(app::state().VIEW_SLOTS[0].FocusedElements.empty());
    // The stored position stays 1 even though the list is empty.
    EXPECT_EQ(app::state().VIEW_SLOTS[0].FocusedPosition, 1);
    // An empty focused chain removes nothing, so the fuzzy page keeps all four of its members.
    EXPECT_EQ(view.fuzzyPage().members(), 4) << "nothing is left out of the fuzzy page";

    auto& third = openView(3); // focused 21, no fuzzy chain
    // The fuzzy page's citation control has its own name, RTF_FUZZYCITATION, not RTFCITATION.
    EXPECT_EQ(m_driver.shown(third.fuzzyPage(), "RTF_FUZZYCITATION").trimmed(),
              "No citations available for the Fuzzy Selection.");
}

TEST_F(ViewFixture, MovingAmongMembersPublishesTheMember)
{
    auto& view = openView(1);
    auto& page = view.focusedPage();
    // Each move rewrites the position edit, the citation, the source and the relata button, and
    // stores the new position in the view's slot.
    m_driver.click(page, "BUTTON_NEXT");
    EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), "Member 2 of 4");
    EXPECT_EQ(m_driver.shown(page, "RTFCITATION").trimmed(), "Twelve main text");
    // A source number with no row in its table shows an empty source and does not stop the move.
    EXPECT_EQ(m_driver.shown(page, "RTFSOURCE").trimmed(), "") << "source 8 has no row";
    EXPECT_TRUE(enabled(page, "RELATABUTTON")) << "element 12 leads to relata";
    EXPECT_EQ(app::state().VIEW_SLOTS[0].FocusedPosition, 2);

    m_driver.click(page, "BUTTON_LAST");
    EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), "Member 4 of 4");
    EXPECT_EQ(m_driver.shown(page, "RTFCITATION").trimmed(), "Fourteen main text");
    EXPECT_FALSE(enabled(page, "BUTTON_NEXT"));
    EXPECT_FALSE(enabled(page, "BUTTON_LAST"));
    EXPECT_TRUE(enabled(page, "BUTTON_PREVIOUS"));
    EXPECT_FALSE(enabled(page, "RELATABUTTON"));
    EXPECT_EQ(app::state().VIEW_SLOTS[0].FocusedPosition, 4);

    m_driver.click(page, "BUTTON_FIRST");
    EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), "Member 1 of 4");
    EXPECT_EQ(app::state().VIEW_SLOTS[0].FocusedPosition, 1);
}

TEST_F(ViewFixture, TheAffiliationListOfAMember)
{
    auto& view = openView(1);
    auto& page = view.focusedPage();
    const auto& s = app::state();
    // The anchor, bridge and zenith names also sort in the same order as their numbers 1, 3 and
    // 50, so this data cannot tell a name sort from a number sort.
    EXPECT_EQ(page.metaphorNumbers(), (std::vector<int>{1, 3, 50})) << "ascending flag numbers";
    // Both pages write into shared state; the fuzzy page fills its list after the focused one,
    // which leaves one fuzzy entry here.
    ASSERT_EQ(s.aFuzzyMetaphors.size(), 1u) << "the fuzzy page built its own list last";
    EXPECT_EQ(s.aFuzzyMetaphors[0].name, "Zenith");
    EXPECT_EQ(m_driver.lines(page, "COMBOBOXFOCUSED"), (QStringList{"Anchor", "Bridge", "Zenith"}))
        << "the first name of each number, sorted";
    EXPECT_FALSE(enabled(page, "METAPHORBUTTON"));

    // Choosing a row turns on METAPHORBUTTON and stores the number that row stands for; a later
    // choice overwrites it, so Bridge leaves 3.
    m_driver.select(page, "COMBOBOXFOCUSED", "Zenith");
    EXPECT_TRUE(enabled(page, "METAPHORBUTTON"));
    EXPECT_EQ(page.selectedMetaphor(), 50) << "a row stands for the metaphor it names";
    EXPECT_EQ(s.nChosenMetaphor, 50);
    m_driver.select(page, "COMBOBOXFOCUSED", "Bridge");
    EXPECT_EQ(s.nChosenMetaphor, 3);

    // A move to a member with no flags empties the box and the focused list and turns the button
    // off, but nChosenMetaphor keeps its last value.
    m_driver.click(page, "BUTTON_NEXT"); // element 12: no flags
    EXPECT_FALSE(enabled(page, "METAPHORBUTTON")) << "a move refills the box and disables the button";
    EXPECT_TRUE(m_driver.lines(page, "COMBOBOXFOCUSED").isEmpty());
    EXPECT_TRUE(s.aFocusedMetaphors.empty());
    EXPECT_EQ(s.nChosenMetaphor, 3) << "the last choice stays";
    m_driver.click(page, "BUTTON_NEXT"); // element 13: metaphor 3
    EXPECT_EQ(m_driver.lines(page, "COMBOBOXFOCUSED"), QStringList{"Bridge"});
}

TEST_F(ViewFixture, MemberCommands)
{
    auto& view = openView(1);
    auto& page = view.focusedPage();
    auto& s = app::state();

    // The copied text is the main and source texts joined by CRLF with their RTF cleared. Each
    // copy shows a confirmation box, and copying the same text twice adds no second trace entry.
    m_driver.click(page, "CLIPBOARDBUTTON");
    const auto& texts = page.lists().memberTexts[0];
    const std::string copied = app::rtfClearText(texts.main + "\r\n" + texts.source);
    EXPECT_EQ(gui::Clipboard().retrieveString().toStdString(), copied);
    EXPECT_TRUE(copied.starts_with("Eleven main text\r\n")) << copied;
    EXPECT_NE(copied.find("Source seven"), std::string::npos);
    ASSERT_FALSE(m_driver.boxes().empty());
    EXPECT_EQ(m_driver.boxes().back().caption, "Contents copied to the Clipboard.");
    const auto traced = s.aClipboardTrace.size();
    m_driver.click(page, "CLIPBOARDBUTTON");
    EXPECT_EQ(s.aClipboardTrace.size(), traced) << "the same text is traced once";

    // What Else stores the member's three topic codes as held, including a code of three blanks,
    // and only shows a box for now.
    m_driver.click(page, "WHATELSEBUTTON");
    EXPECT_EQ(s.cSelTopicCode1, "ECO");
    EXPECT_EQ(s.cSelTopicCode2, "BIO");
    EXPECT_EQ(s.cSelTopicCode3, "   ") << "a blank code as stored";
    EXPECT_TRUE(m_driver.boxes().back().text.contains("not available")) << "its window comes later";

    // After one move the member is element 12, so Relata records 12 and opens the RELATA window.
    m_driver.click(page, "BUTTON_NEXT");
    m_driver.click(page, "RELATABUTTON");
    EXPECT_EQ(s.nRelataElement, 12);
    EXPECT_NE(m_driver.findWindow("RELATA"), nullptr);
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow) << "the relata dialog puts the pointer back";
}

TEST_F(ViewFixture, TabInTheObservationsReachesCancelAndTheFocusStartsOnTheText)
{
    auto& view = openView(1);
    // The So What dialog must start with the focus on its text, and three Tab presses must reach
    // CANCELBUTTON at some step.
    m_driver.click(view.focusedPage(), "SOWHATBUTTON");
    gui::Window& dialog = m_driver.window("SOWHATFOCUSED");
    m_driver.settle();
    EXPECT_EQ(focusedControl(dialog), "RTFSOWHATFOCUSED");
    const auto reached = tabThrough(dialog, 3);
    EXPECT_NE(std::find(reached.begin(), reached.end(), "CANCELBUTTON"), reached.end())
        << "a repaint must not pull the focus back to the text";
}

TEST_F(ViewFixture, EveryOpenViewKeepsItsOwnSlot)
{
    auto& first = openView(1);
    // With the frame already holding one window, this open starts a new series, so nViewCount
    // reads 1, while the view takes slot 2 because slot 1 is held.
    auto& second = openView(3); // the frame held one window: a new series, slot 1 is taken
    EXPECT_EQ(app::state().nViewCount, 1);
    EXPECT_EQ(first.slot(), 1);
    EXPECT_EQ(second.slot(), 2);

    // Opens So What for the page's current member and returns the observation text with the
    // excerpt's first line, up to the first carriage return. It then closes the dialog and
    // settles, so the next call finds a fresh window.
    auto soWhatOf = [&](compare::ElementPage& page) {
        m_driver.click(page, "SOWHATBUTTON");
        gui::Window& dialog = m_driver.window("SOWHATFOCUSED");
        const QString shown = m_driver.shown(dialog, "RTFSOWHATFOCUSED").trimmed();
        const QString excerpt = m_driver.shown(dialog, "SLESOWHATFOCUSED").section('\r', 0, 0);
        dialog.endWindow();
        m_driver.settle();
        return shown + " / " + excerpt;
    };
    m_driver.click(first.focusedPage(), "BUTTON_NEXT");
    // Each dialog reads the member of the view it came from: element 12 for the moved first view,
    // element 21 for the second.
    EXPECT_EQ(soWhatOf(first.focusedPage()), "Twelve so what / Twelve main text");
    EXPECT_EQ(soWhatOf(second.focusedPage()), "Twenty-one so what / Twenty-one main text");
    EXPECT_EQ(m_frame->statusBar()->message(), "Contextual observations on your selected citation");

    // The second view closes; a third takes a free slot, and the first keeps its own.
    second.endWindow();
    // Settling lets the closed view give up slot 2 before the third opens, and the third then
    // takes that free slot.
    m_driver.settle();
    auto& third = openView(2);
    EXPECT_EQ(third.slot(), 2);
    EXPECT_EQ(soWhatOf(first.focusedPage()), "Twelve so what / Twelve main text");
    // The fuzzy page's So What uses its own window class and text control, SOWHATFUZZY and
    // RTFSOWHATFUZZY.
    m_driver.click(third.fuzzyPage(), "SOWHATBUTTON");
    EXPECT_EQ(m_driver.shown(m_driver.window("SOWHATFUZZY"), "RTFSOWHATFUZZY").trimmed(), "Twelve so what");
}

TEST_F(ViewFixture, SkipToHandsTheMemberBack)
{
    auto& view = openView(1);
    auto& page = view.focusedPage();
    // The skip-to list has one line per member: a right-aligned number, a bar and the main text
    // cut off with " . . .". Proceed stays off until a line is chosen.
    m_driver.click(page, "SKIPTOBUTTON");
    gui::Window& dialog = m_driver.window("SKIPTOFOC");
    EXPECT_EQ(m_driver.lines(dialog, "LISTBOX1").size(), 4);
    EXPECT_TRUE(m_driver.lines(dialog, "LISTBOX1")[2].startsWith("   3  | Thirteen main text"));
    EXPECT_TRUE(m_driver.lines(dialog, "LISTBOX1")[2].endsWith(" . . ."));
    EXPECT_FALSE(enabled(dialog, "PROCEEDBUTTON"));
    m_driver.doubleClick(dialog, "LISTBOX1", 4);
    m_driver.settle();
    EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), "Member 4 of 4");
    EXPECT_EQ(app::state().nSkipToFocused, 0);
    EXPECT_FALSE(enabled(page, "BUTTON_NEXT"));
    EXPECT_TRUE(enabled(page, "BUTTON_FIRST"));
    EXPECT_EQ(app::state().VIEW_SLOTS[0].FocusedPosition, 4);

    m_driver.click(page, "SKIPTOBUTTON");
    gui::Window& again = m_driver.window("SKIPTOFOC");
    m_driver.select(again, "LISTBOX1", 2);
    // Cancel leaves the member as it was, even with a line chosen.
    m_driver.click(again, "PUSHBUTTON1"); // cancel
    m_driver.settle();
    EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), "Member 4 of 4");

    m_driver.click(page, "SKIPTOBUTTON");
    gui::Window& third = m_driver.window("SKIPTOFOC");
    m_driver.select(third, "LISTBOX1", 1);
    m_driver.click(third, "PROCEEDBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), "Member 1 of 4");
    EXPECT_FALSE(enabled(page, "BUTTON_PREVIOUS"));
    EXPECT_TRUE(enabled(page, "BUTTON_LAST"));

    // A skip-to number beyond this page's four members is neither applied nor cleared when the
    // page is uncovered.
    app::state().nSkipToFocused = 9; // beyond this page: it stays for the page it was meant for
    m_driver.uncover(page);
    EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), "Member 1 of 4");
    EXPECT_EQ(app::state().nSkipToFocused, 9);
}

TEST_F(ViewFixture, TheProbeLogRowIsCut)
{
    auto& s = app::state();
    // Index 1 of aProbeTerms is the term openView(2) shows, and index 2 is the one openView(3)
    // shows.
    s.aProbeTerms[1] = std::string(44, 'L') + " (qualified)";
    openView(2);
    s.aProbeTerms[2] = std::string(46, 'M');
    openView(3);
    const auto rows = probeLog();
    ASSERT_EQ(rows.size(), 2u);
    // The Numble text stays 58 wide. 44 + 3 + 10 leaves one blank before "|2". The 46-letter term
    // is cut to 45, and 45 + 3 + 10 fills the width, leaving no blank.
    EXPECT_EQ(rows[0], std::string(44, 'L') + " | " + today() + " |2") << "the blank before the bracket goes";
    EXPECT_EQ(rows[1], std::string(45, 'M') + " | " + today() + "|2") << "the term cut to 45, the date whole";
}

TEST_F(ViewFixture, ThePickerScansAndSeeksToAView)
{
    // Opening the picker sets lProbeViewOpen, and its scan page lists four terms.
    m_frame->command("PTDATAWINDOW");
    m_driver.settle();
    gui::Window& scan = m_driver.window("TABCONTROL1_PAGE1");
    gui::Window& seek = m_driver.window("TABCONTROL1_PAGE2");
    EXPECT_TRUE(app::state().lProbeViewOpen);
    EXPECT_EQ(m_driver.lines(scan, "SCANLIST").size(), 4);

    m_driver.doubleClick(scan, "SCANLIST", 2);
    m_driver.settle();
    auto* view = dynamic_cast<compare::PROBEYIELDALT*>(m_driver.findWindow("PROBEYIELDALT"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->caption(), "Beta");
    EXPECT_EQ(app::state().nFocusedChainKey, 3);
    EXPECT_EQ(app::state().nFuzzyChainKey, 2);
    EXPECT_NE(m_driver.findWindow("PTDATAWINDOW"), nullptr) << "the picker stays open";

    // The seek page lists padded entries for what is typed, matching case-sensitively;
    // PROBESYSTEMBUTTON turns on only once a line is chosen, and it opens one more view.
    m_driver.type(seek, "SINGLELINEEDIT1", "Ga");
    EXPECT_EQ(m_driver.lines(seek, "SEEKLIST"), (QStringList{QString::fromStdString(comparetest::padded("Gamma")),
                                                              QString::fromStdString(comparetest::padded("Art"))}));
    EXPECT_FALSE(enabled(seek, "PROBESYSTEMBUTTON"));
    m_driver.type(seek, "SINGLELINEEDIT1", "ga");
    EXPECT_TRUE(m_driver.lines(seek, "SEEKLIST").isEmpty()) << "case counts";
    m_driver.type(seek, "SINGLELINEEDIT1", "Gam");
    m_driver.select(seek, "SEEKLIST", 1);
    EXPECT_TRUE(enabled(seek, "PROBESYSTEMBUTTON"));
    m_driver.click(seek, "PROBESYSTEMBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.windows("PROBEYIELDALT").size(), 2u);
    EXPECT_EQ(m_driver.findWindow("PROBEYIELDALT")->caption(), "Gamma");

    // The flag stays set while the picker is open. Cancelling the picker closes it and clears the
    // flag but leaves the views, and closing a view after that keeps it clear.
    view->endWindow();
    EXPECT_TRUE(app::state().lProbeViewOpen) << "the picker is still open: its command stays grey";
    m_driver.click(scan, "CANCELBUTTON");
    m_driver.settle();
    EXPECT_FALSE(app::state().lProbeViewOpen);
    EXPECT_EQ(m_driver.findWindow("PTDATAWINDOW"), nullptr);
    EXPECT_EQ(m_driver.windows("PROBEYIELDALT").size(), 1u) << "the views stay";
    m_driver.findWindow("PROBEYIELDALT")->endWindow();
    EXPECT_FALSE(app::state().lProbeViewOpen) << "no picker: closing a view clears the flag";
}

TEST_F(ViewFixture, TheTwentyFifthViewOfASeriesStopsTheProgram)
{
    m_frame->command("PTDATAWINDOW");
    m_driver.settle();
    gui::Window& scan = m_driver.window("TABCONTROL1_PAGE1");
    for (int i = 1; i <= 24; ++i)
        m_driver.doubleClick(scan, "SCANLIST", 1 + i % 4);
    EXPECT_EQ(app::state().nViewCount, 24);
    EXPECT_FALSE(m_driver.quitCalled());
    EXPECT_EQ(kbtest::headerRecordCount(m_kb.path() / "MASTEN.DBT"), 24u);

    // The 25th open in the series calls quit, shows a Stop box, builds no view and writes no row.
    m_driver.doubleClick(scan, "SCANLIST", 1);
    EXPECT_TRUE(m_driver.quitCalled());
    ASSERT_FALSE(m_driver.boxes().empty());
    const auto& box = m_driver.boxes().back();
    EXPECT_EQ(box.caption, QString::fromUtf8("Velmoran\u00AE"));
    EXPECT_EQ(box.icon, gui::BoxIcon::Stop);
    EXPECT_EQ(box.text, "The view-building process needs a fresh start!     Velmoran will quit now.      "
                        "Re-open Velmoran and choose your most promising views from [ File / Open trace wizard ].");
    EXPECT_EQ(m_driver.windows("PROBEYIELDALT").size(), 24u) << "nothing of the new view is built";
    EXPECT_EQ(kbtest::headerRecordCount(m_kb.path() / "MASTEN.DBT"), 24u) << "every committed row stays, no new one";
}

} // namespace
