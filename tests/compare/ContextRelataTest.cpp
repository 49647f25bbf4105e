// The web-context dialogs and the relata dialog of the element pages.

#include "ViewFixture.h"

#include "compare/CONTEXTFLT.h"
#include "compare/RELATA.h"
#include "platform/gui/Control.h"
#include "platform/gui/ListBox.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Text.h"

#include <functional>
#include <utility>

namespace {

using comparetest::ViewFixture;

// Builds today's date from the program's clock in the same text form as the trace's When field, so
// a fetch traced during the test compares equal.
std::string today() { return rtl::dateText(rtl::localDate(rtl::clock().now())); }

// One visit-trace record with its text fields trimmed; the defaulted equality lets EXPECT_EQ
// compare whole vectors of rows.
struct TraceRow {
    std::string bookUrl;
    std::string when;
    int level = 0;
    bool operator==(const TraceRow&) const = default;
};

// Reads the trace table of the shared state from its first record to the end on every call, so
// each call also sees rows added since the previous one. Text fields are right-trimmed so that
// trailing blanks stored with a field do not affect comparisons.
std::vector<TraceRow> visitTrace()
{
    auto& trace = *app::state().oOvrimDbt;
    std::vector<TraceRow> rows;
    for (trace.goTop(); !trace.eof(); trace.skip())
        rows.push_back({rtl::rtrim(trace.text("Book_URL")), rtl::rtrim(trace.text("When")),
                        static_cast<int>(trace.integer("Level"))});
    return rows;
}

// Turns the lines the driver reads from a list control into std::strings, so they can be compared
// with Lines literals.
std::vector<std::string> lines(gui::testing::Driver& driver, gui::Window& window, const char* control)
{
    const QStringList shown = driver.lines(window, control);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(shown.size()));
    for (qsizetype i = 0; i < shown.size(); ++i)
        out.push_back(shown.at(i).toStdString());
    return out;
}

using Lines = std::vector<std::string>;

// Returns false both when the control is missing and when it is disabled, so an EXPECT_FALSE on it
// cannot tell the two cases apart.
bool enabled(gui::Window& window, const char* control)
{
    const gui::Control* found = window.findControl(control);
    return found && found->isEnabled();
}

TEST_F(ViewFixture, WebContextListsTheElementsSitesAndFetchTracesAndOpensTheChosenOne)
{
    // View 1 focuses element 11, whose catalogue rows are listed in record order; rows that belong
    // to owner 0 are left out.
    auto& view = openView(1);
    m_driver.click(view.focusedPage(), "BROWSERBUTTON");
    auto& dialog = m_driver.window("CONTEXTFLT");
    EXPECT_EQ(dialog.caption(), "Available web-site selections");
    EXPECT_EQ(lines(m_driver, dialog, "LISTBOX1"),
              (Lines{"Eleven's first site", "Eleven's second site", "Eleven's first site"}))
        << "record order, a repeated row twice, the general catalogue never";
    EXPECT_EQ(app::state().cSelTopicCode1, "ECO") << "the page stored the element's codes";
    // Fetch stays disabled until a line is chosen.
    EXPECT_FALSE(enabled(dialog, "FETCHBUTTON"));

    m_driver.select(dialog, "LISTBOX1", 2);
    EXPECT_TRUE(enabled(dialog, "FETCHBUTTON"));
    m_driver.click(dialog, "FETCHBUTTON");
    // Lets the hand-off to the browser finish before the shared state and the browser counter are
    // read.
    m_driver.settle();

    const auto& s = app::state();
    EXPECT_EQ(s.cUrlToLoad, "https://two.example.org/a");
    EXPECT_TRUE(s.lContextFetched);
    EXPECT_EQ(m_frame->browserCalls, 1);
    EXPECT_EQ(visitTrace(), (std::vector<TraceRow>{{"Eleven's second site | https://two.example.org/a", today(), 1}}));
    EXPECT_EQ(m_driver.findWindow("CONTEXTFLT"), nullptr) << "the dialog ends after the hand-off";

    // Each fetch of the same site is another visit; a double-click fetches at once.
    m_driver.click(view.focusedPage(), "BROWSERBUTTON");
    m_driver.doubleClick(m_driver.window("CONTEXTFLT"), "LISTBOX1", 1);
    m_driver.click(view.focusedPage(), "BROWSERBUTTON");
    m_driver.doubleClick(m_driver.window("CONTEXTFLT"), "LISTBOX1", 3);
    EXPECT_EQ(visitTrace().size(), 3u);
    EXPECT_EQ(visitTrace()[1].bookUrl, visitTrace()[2].bookUrl);
    EXPECT_EQ(m_frame->browserCalls, 3);
}

TEST_F(ViewFixture, WebContextWithoutSitesOrWithARefusedAddressOpensNothing)
{
    auto& view = openView(1);
    // BUTTON_NEXT moves from element 21 to element 22, which has no sites, so the list shows only
    // its placeholder line.
    auto& fuzzy = view.fuzzyPage(); // 21 (an ftp site), 22 (none)
    m_driver.click(fuzzy, "BUTTON_NEXT");
    m_driver.click(fuzzy, "BROWSERBUTTON");
    auto& none = m_driver.window("CONTEXTFLTFUZ");
    EXPECT_EQ(lines(m_driver, none, "LISTBOX1"), Lines{"No available web enhancements for this Fetchlet"});
    // Double-clicking the placeholder closes the dialog and opens nothing.
    m_driver.doubleClick(none, "LISTBOX1", 1);
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("CONTEXTFLTFUZ"), nullptr);

    m_driver.click(fuzzy, "BUTTON_FIRST");
    m_driver.click(fuzzy, "BROWSERBUTTON");
    // Counts the message boxes before the double-click, so the refusal can be shown to add exactly
    // one.
    const auto boxes = m_driver.boxes().size();
    m_driver.doubleClick(m_driver.window("CONTEXTFLTFUZ"), "LISTBOX1", 1);
    m_driver.settle();
    EXPECT_EQ(m_driver.boxes().size(), boxes + 1) << "the address is refused with a message";
    EXPECT_EQ(m_driver.findWindow("CONTEXTFLTFUZ"), nullptr);

    // A catalogue row without an address is listed and opens nothing.
    auto& focused = view.focusedPage();
    // The focused page's last member is element 14, whose only catalogue row has no address.
    m_driver.click(focused, "BUTTON_LAST"); // element 14
    m_driver.click(focused, "BROWSERBUTTON");
    auto& bare = m_driver.window("CONTEXTFLT");
    EXPECT_EQ(lines(m_driver, bare, "LISTBOX1"), Lines{"Fourteen's row without an address"});
    m_driver.doubleClick(bare, "LISTBOX1", 1);
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("CONTEXTFLT"), nullptr);

    // None of the three paths wrote a trace row, set lContextFetched or called the browser.
    EXPECT_TRUE(visitTrace().empty());
    EXPECT_FALSE(app::state().lContextFetched);
    EXPECT_EQ(m_frame->browserCalls, 0);
}

// A refused address, from an element's or a metaphor's list, leaves the address the next
// browser window opens as it was.
TEST_F(ViewFixture, ARefusedAddressLeavesTheAddressToLoadAsItWas)
{
    auto& s = app::state();
    auto& view = openView(1);
    // Metaphor 3 makes the metaphor dialog list the row whose owner is 3.
    s.nChosenMetaphor = 3;
    // The catalogue table is released before its file is rewritten and reopened afterwards, so the
    // shared state reads only the two new rows.
    s.oOvrimDbf.reset();
    m_kb.writeWebLinks({{"Twenty-one's site | ftp://files.example.org/", 21},
                        {"Bridge's site | mailto:bridge@example.org", 3}});
    s.oOvrimDbf = m_kb.open(kb::layouts::ovrimDbf());

    // Each case pairs a refused address with a way to open a dialog that lists it: the fuzzy
    // page's button for element 21, or the metaphor dialog built directly.
    const std::vector<std::pair<const char*, std::function<gui::Window*()>>> cases{
        {"ftp://files.example.org/",
         [&]() -> gui::Window* {
             m_driver.click(view.fuzzyPage(), "BROWSERBUTTON"); // element 21
             return m_driver.findWindow("CONTEXTFLTFUZ");
         }},
        {"mailto:bridge@example.org",
         [&]() -> gui::Window* {
             auto* dialog = new compare::CONTEXTURL_MM(m_frame);
             dialog->show();
             return dialog;
         }},
    };
    for (const auto& [refused, open] : cases) {
        // Reset before each case, so the check below shows that this refusal left the earlier
        // value in place.
        s.cUrlToLoad = "http://earlier.example.org/";
        gui::Window* dialog = open();
        ASSERT_NE(dialog, nullptr) << refused;
        const auto boxes = m_driver.boxes().size();
        m_driver.doubleClick(*dialog, "LISTBOX1", 1);
        m_driver.settle();
        // ASSERT rather than EXPECT, because back() is read next and must not run on a list that
        // did not grow.
        ASSERT_EQ(m_driver.boxes().size(), boxes + 1) << refused;
        EXPECT_TRUE(m_driver.boxes().back().text.contains(QString::fromLatin1(refused))) << "the message names it";
        EXPECT_EQ(s.cUrlToLoad, "http://earlier.example.org/") << refused;
    }
    EXPECT_FALSE(s.lContextFetched);
    EXPECT_EQ(m_frame->browserCalls, 0);
    EXPECT_TRUE(visitTrace().empty());
}

TEST_F(ViewFixture, MetaphorContextListsTheChosenNumbersSitesAndOpensWithoutATrace)
{
    auto& s = app::state();
    // Metaphor 1 owns only Anchor's row; its fetch keeps the blank that follows the bar in the
    // address, and metaphor fetches write no trace row.
    s.nChosenMetaphor = 1;
    auto* dialog = new compare::CONTEXTURL_MM(m_frame);
    dialog->show();
    EXPECT_EQ(dialog->caption(), "Selected context for metaphors and modes");
    EXPECT_EQ(lines(m_driver, *dialog, "LISTBOX1"), Lines{"Anchor's site"});
    m_driver.doubleClick(*dialog, "LISTBOX1", 1);
    m_driver.settle();
    EXPECT_EQ(s.cUrlToLoad, " http://anchor.example.org/") << "the extra blank after the bar stays";
    EXPECT_TRUE(s.lContextFetched);
    EXPECT_EQ(m_frame->browserCalls, 1);
    EXPECT_TRUE(visitTrace().empty());

    // Metaphors 0 and 2 own no rows. lContextFetched is cleared for each number, so the check
    // applies to that pass alone.
    for (const int number : {0, 2}) {
        s.nChosenMetaphor = number;
        s.lContextFetched = false;
        auto* empty = new compare::CONTEXTURL_MM(m_frame);
        empty->show();
        EXPECT_EQ(lines(m_driver, *empty, "LISTBOX1"), Lines{"No available web enhancements for this Metaphor/Mode"})
            << number;
        m_driver.select(*empty, "LISTBOX1", 1);
        m_driver.click(*empty, "FETCHBUTTON");
        m_driver.settle();
        EXPECT_EQ(m_driver.findWindow("CONTEXTURL_MM"), nullptr);
        EXPECT_FALSE(s.lContextFetched);
    }
    // Still 1: only the Anchor fetch reached the browser.
    EXPECT_EQ(m_frame->browserCalls, 1);
}

// --- relata ----------------------------------------------------------------------------------

TEST(RelataTerms, FollowTheChainsThatOfferRelataEachTermOnceSortedWithoutRegardToCase)
{
    using comparetest::chainBlock;
    // Blocks 10, 30 and 40 have ARTMAP 2, block 20 has 1 and block 50 has 0. Element 1's pointers
    // hold MATRIX numbers; element 2 has none.
    comparetest::KnowledgeBase kb;
    kb.write(
        {
            chainBlock(10, 0, 2, {1}),
            chainBlock(20, 0, 1, {1}),
            chainBlock(30, 0, 2, {1}),
            chainBlock(40, 0, 2, {1}),
            chainBlock(50, 0, 0, {1}),
        },
        {
            // B pointers 101 and 102; C pointers 105, 106 and one that names no topic.
            {1, 0, "", "", {}, {{55, 101}, {56, 102}, {64, 105}, {65, 106}, {66, 999}}, {}},
            {2, 0, "", "", {}, {}, {}},
        },
        {});
    auto dravelin = kb.open(kb::layouts::dravelinDbf());
    auto masten = kb.open(kb::layouts::mastenDbf());
    const std::vector<std::string> terms{comparetest::padded("delta"), comparetest::padded("Charlie"),
                                         comparetest::padded("alpha"), comparetest::padded("bravo"),
                                         comparetest::padded("Echo"),  comparetest::padded("echo"),
                                         comparetest::padded("dup")};
    // Index i of terms, matrix, sigmoid and heap describes one term: its MATRIX number, its
    // focused chain key and its fuzzy chain key. Key 60 names no block, so Echo and echo depend on
    // their fuzzy key 40.
    const std::vector<std::int32_t> matrix{101, 102, 103, 104, 105, 106, 101};
    const std::vector<std::int32_t> sigmoid{10, 20, 10, 60, 60, 60, 40};
    const std::vector<std::int32_t> heap{50, 30, 50, 30, 40, 40, 40};
    const compare::RelataTermTable table{terms, matrix, sigmoid, heap};

    // delta passes on its focused chain and brings alpha, which shares it; Charlie fails on
    // its focused chain (ARTMAP 1) and passes on its fuzzy one, bringing bravo; Echo and echo
    // come alone through the C pointers; dup shares delta's MATRIX number and decides nothing.
    EXPECT_EQ(compare::relataTerms(*dravelin, *masten, 1, table),
              (Lines{"alpha", "bravo", "Charlie", "delta", "Echo", "echo"}));
    // Element 2 exists but holds no pointers.
    EXPECT_TRUE(compare::relataTerms(*dravelin, *masten, 2, table).empty()) << "no pointers";
    EXPECT_TRUE(compare::relataTerms(*dravelin, *masten, 3, table).empty()) << "no such element";

    // Positions are 1-based and compared against padded terms; 0 means no term matches.
    EXPECT_EQ(compare::relataTermIndex(terms, "dup"), 7);
    EXPECT_EQ(compare::relataTermIndex({comparetest::padded("Artful"), comparetest::padded("Art")}, "Art"), 1)
        << "an earlier term that begins with the chosen text wins";
    EXPECT_EQ(compare::relataTermIndex(terms, "zulu"), 0);
}

TEST_F(ViewFixture, RelataFetchOpensAFurtherViewForTheChosenTerm)
{
    auto& s = app::state();
    // Gamma's MATRIX number is the pointer FARG_C27 of element 21, and its fuzzy chain offers
    // relata.
    s.aProbeMatrix[2] = 500;
    // Gamma is term 3, index 2 counting from zero; fuzzy key 500 is what nFuzzyChainKey must take
    // after the fetch.
    s.aProbeHeap[2] = 500;
    auto& view = openView(1);
    m_driver.click(view.fuzzyPage(), "RELATABUTTON");
    auto& dialog = m_driver.window("RELATA");
    EXPECT_EQ(dialog.caption(), "Further relating citations . . .");
    EXPECT_EQ(lines(m_driver, dialog, "LISTBOX1"), Lines{"Gamma"});
    // The pointer is an arrow again once the list has been built.
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);
    EXPECT_FALSE(enabled(dialog, "FETCHBUTTON"));

    // Counts the frame's children before the fetch, so exactly one more view can be checked.
    const auto before = m_frame->children().size();
    m_driver.select(dialog, "LISTBOX1", 1);
    m_driver.click(dialog, "FETCHBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("RELATA"), nullptr);
    EXPECT_EQ(s.cProbeTerm, "Gamma");
    EXPECT_EQ(s.nProbeTermIndex, 3);
    EXPECT_EQ(s.nFocusedChainKey, 4);
    EXPECT_EQ(s.nFuzzyChainKey, 500);
    EXPECT_EQ(m_frame->children().size(), before + 1) << "a further view; the first stays open";
}

TEST_F(ViewFixture, RelataWithNothingToOfferShowsAnEmptyListAndCancelChangesNothing)
{
    auto& view = openView(1);
    m_driver.click(view.fuzzyPage(), "RELATABUTTON");
    auto& dialog = m_driver.window("RELATA");
    EXPECT_TRUE(lines(m_driver, dialog, "LISTBOX1").empty());
    // Sent straight to the dialog rather than clicked: with no line chosen, the command must leave
    // the dialog open.
    dialog.send("FETCHBUTTON");
    EXPECT_NE(m_driver.findWindow("RELATA"), nullptr) << "a fetch with no line chosen does nothing";
    // Copied before Cancel, so the comparison after it shows the term is unchanged.
    const std::string term = app::state().cProbeTerm;
    m_driver.click(dialog, "CANCELBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("RELATA"), nullptr);
    EXPECT_EQ(app::state().cProbeTerm, term);
}

} // namespace
