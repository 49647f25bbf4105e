// The e-journal term pages: the walk of a term's article chain, the seek window, and how the
// scan and seek pages find the chosen term's key.

#include "JournalFixture.h"

#include "sources/ARTICLELISTING.h"
#include "sources/JournalChains.h"
#include "sources/TABCONTROL1_SCANFOCUSED.h"
#include "sources/TABCONTROL1_SEARCHFOCUSED.h"

namespace {

using namespace journaltest;
using Numbers = std::vector<std::int32_t>;

// Returns cells with one more value at its end, so a run of fifty values fills the fifty-first
// slot of a block.
std::vector<double> withLast(std::vector<double> cells, double last)
{
    cells.push_back(last);
    return cells;
}
// Counts up from from for count values and then appends more: numbers(100, 50, {5}) gives 100 to
// 149 and then 5.
Numbers numbers(int from, int count, std::initializer_list<std::int32_t> more = {})
{
    Numbers out;
    for (int i = 0; i < count; ++i)
        out.push_back(from + i);
    out.insert(out.end(), more);
    return out;
}

using TermPages = JournalTest;

TEST_F(TermPages, TheWalkTakesFiftyOneSlotsABlockAndEachArticleOnce)
{
    struct Case {
        const char* meaning;
        std::vector<std::vector<xbase::Value>> blocks;
        std::optional<Numbers> articles;
    };
    // Each block gives the term key first and, second, where the walk goes on. Per the cases, 0
    // means no continuation, 2 leads to the next block written, 1 points back to the same block
    // and 40 lies past the last record. In the second case the first block gives 100 to 149 and
    // then 5, and the second block adds only 300 because 100 and 5 were already met.
    const Case cases[] = {
        {"repeats are left out, the list ends at the first empty slot",
         {kbtest::block(1.0, 0, 0, {12, 7, 12, 0, 21})},
         Numbers{12, 7}},
        {"after its fifty-first slot a full block leads on; numbers met again are not added",
         {kbtest::block(1.0, 2, 0, withLast(kbtest::run(100, 50), 5)), kbtest::block(1.0, 0, 0, {100, 300, 5})},
         numbers(100, 50, {5, 300})},
        {"a full block without continuation ends after its fifty-first slot",
         {kbtest::block(1.0, 0, 0, withLast(kbtest::run(100, 50), 5))},
         numbers(100, 50, {5})},
        {"an empty fifty-first slot ends the walk; the continuation is not read",
         {kbtest::block(1.0, 2, 0, withLast(kbtest::run(100, 50), 0)), kbtest::block(1.0, 0, 0, {300})},
         numbers(100, 50)},
        {"a continuation past the last record ends the walk",
         {kbtest::block(1.0, 40, 0, withLast(kbtest::run(100, 50), 5))},
         numbers(100, 50, {5})},
        {"a continuation back to the same block ends the walk",
         {kbtest::block(1.0, 1, 0, withLast(kbtest::run(100, 50), 5))},
         numbers(100, 50, {5})},
        {"an empty block: an empty list", {kbtest::block(1.0, 0, 0, {})}, Numbers{}},
        {"no block for the term: nothing", {kbtest::block(2.0, 0, 0, {1})}, std::nullopt},
    };
    for (const Case& c : cases) {
        writeTermChains(c.blocks);
        // The walk is of term 1. It gives nullopt when term 1 has no block and an empty list when
        // its block holds nothing.
        EXPECT_EQ(sources::termArticleList(app::state().oTolvenDbt, 1), c.articles) << c.meaning;
    }
}

TEST(SeekWindow, ShowsSeventySixTermsFromTheFirstThatBeginsWithTheText)
{
    // The list is not sorted, and " Art" comes first. The seek goes through it in order and takes
    // the first term that begins with the text.
    std::vector<std::string> terms = {" Art", "Arc", "Art", "Bay"};
    for (int i = 0; i < 100; ++i)
        terms.push_back("Term " + std::to_string(1000 + i));
    // from(first, count) copies count terms starting at index first, to build the expected
    // windows.
    const auto from = [&](std::size_t first, std::size_t count) {
        return std::vector<std::string>(terms.begin() + static_cast<std::ptrdiff_t>(first),
                                        terms.begin() + static_cast<std::ptrdiff_t>(first + count));
    };
    struct Case {
        const char* meaning;
        std::string text;
        std::vector<std::string> shown;
    };
    // With 104 terms, "Term 1090" sits at index 94, so only 10 terms remain. "Ar" skips " Art" and
    // first matches "Arc" at index 1.
    const Case cases[] = {
        {"the first match and the 75 after it, matching or not", "Ar", from(1, 76)},
        {"case counts", "art", {}},
        {"trailing blanks of the text do not count", "Art  ", from(2, 76)},
        {"a leading blank counts", " Art", from(0, 76)},
        {"the empty text matches the first term", "", from(0, 76)},
        {"a match near the end shows the terms left", "Term 1090", from(94, 10)},
        {"no match", "Zebra", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sources::seekWindow(terms, c.text), c.shown) << c.meaning;
    // An empty term list gives an empty window, even for the empty text.
    EXPECT_TRUE(sources::seekWindow({}, "").empty());
}

TEST_F(TermPages, ScanPagesTakeTheKeyByPosition)
{
    gui::Window& window = openProbeWindow();
    gui::Window& scan = page(window, "TABCONTROL1_SCANFOCUSED");
    // Probe starts disabled because no line is selected yet.
    EXPECT_FALSE(scan.control("PROBEBUTTON").isEnabled());

    m_driver.doubleClick(scan, "LISTBOX1", 6); // the second "Same"
    m_driver.settle();
    auto* second = dynamic_cast<sources::ARTICLELISTING*>(listing());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->owner(), &window);
    EXPECT_EQ(second->articleNumbers(), Numbers{7});
    EXPECT_EQ(second->caption(), QStringLiteral("[ Same ] affiliation(s)"));
    EXPECT_EQ(static_cast<sources::TermScanPage&>(scan).chosenKey(), 106);

    m_driver.select(scan, "LISTBOX1", 5); // the first "Same"
    EXPECT_TRUE(scan.control("PROBEBUTTON").isEnabled());
    m_driver.click(scan, "PROBEBUTTON");
    m_driver.settle();
    auto* first = dynamic_cast<sources::ARTICLELISTING*>(listing());
    ASSERT_NE(first, nullptr);
    // Each probe opens a new listing window.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->articleNumbers(), Numbers{12});
}

TEST_F(TermPages, ATermWithoutChainOpensNothingAndAnEmptyChainAnEmptyListing)
{
    gui::Window& window = openProbeWindow();
    m_driver.doubleClick(page(window, "TABCONTROL1_SCANFOCUSED"), "LISTBOX1", 4); // "Bay": no block
    m_driver.settle();
    // A term without a block opens no listing. The term is still recorded, and the listed articles
    // stay empty.
    EXPECT_EQ(listing(), nullptr);
    EXPECT_EQ(app::state().cListingTerm, "Bay");
    EXPECT_TRUE(app::state().aListedArticles.empty());

    m_driver.doubleClick(page(window, "TABCONTROL1_SCANFUZZY"), "LISTBOX1", 1); // "Fuzz one": empty block
    m_driver.settle();
    auto* empty = dynamic_cast<sources::ARTICLELISTING*>(listing());
    ASSERT_NE(empty, nullptr);
    // An empty block still opens a listing, with no article numbers.
    EXPECT_TRUE(empty->articleNumbers().empty());
    EXPECT_EQ(empty->caption(), QStringLiteral("[ Fuzz one ] affiliation(s)"));
}

TEST_F(TermPages, TypingMovesTheSeekListAndAMissGreysTheButton)
{
    gui::Window& seek = page(openProbeWindow(), "TABCONTROL1_SEARCHFOCUSED");
    auto& page = static_cast<sources::TermSeekPage&>(seek);
    const auto shown = [&] {
        QStringList lines = m_driver.lines(seek, "LISTBOX1");
        for (QString& line : lines)
            line = line.trimmed();
        return lines;
    };

    m_driver.type(seek, "SINGLELINEEDIT1", QStringLiteral("Art"));
    // The list starts at "Art history", the first term beginning with "Art", and goes on to the
    // end of the six focused terms.
    EXPECT_EQ(shown(), (QStringList{"Art history", "Art", "Bay", "Same", "Same"}));
    m_driver.select(seek, "LISTBOX1", 1);
    EXPECT_TRUE(seek.control("FETCHBUTTON").isEnabled());

    m_driver.type(seek, "SINGLELINEEDIT1", QStringLiteral("Arz"));
    EXPECT_TRUE(shown().isEmpty());
    // A miss empties the list and disables Fetch.
    EXPECT_FALSE(seek.control("FETCHBUTTON").isEnabled());

    m_driver.type(seek, "SINGLELINEEDIT1", QStringLiteral("B"));
    EXPECT_EQ(shown(), (QStringList{"Bay", "Same", "Same"}));
    // A hit after a miss leaves Fetch disabled, and shownTerms holds just the three lines on show.
    EXPECT_FALSE(seek.control("FETCHBUTTON").isEnabled());
    EXPECT_EQ(page.shownTerms().size(), 3u);

    m_driver.type(seek, "SINGLELINEEDIT1", QString());
    // The empty text matches the first term, so the whole focused list comes back.
    EXPECT_EQ(shown(), (QStringList{"Arc", "Art history", "Art", "Bay", "Same", "Same"}));
}

TEST_F(TermPages, ASeekChoiceTakesTheFirstTermThatBeginsWithItsText)
{
    gui::Window& window = openProbeWindow();
    gui::Window& seek = page(window, "TABCONTROL1_SEARCHFOCUSED");
    m_driver.type(seek, "SINGLELINEEDIT1", QStringLiteral("Art"));
    m_driver.doubleClick(seek, "LISTBOX1", 2); // "Art", below "Art history"
    m_driver.settle();

    EXPECT_EQ(static_cast<sources::TermSeekPage&>(seek).chosenKey(), 102);
    auto* shown = dynamic_cast<sources::ARTICLELISTING*>(listing());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->owner(), &window);
    EXPECT_EQ(shown->articleNumbers(), Numbers{21});
    // The caption puts the chosen term between brackets before "affiliation(s)".
    EXPECT_EQ(shown->caption(), QStringLiteral("[ Art ] affiliation(s)"));
}

TEST_F(TermPages, TheFuzzySeekPageSeeksTheFuzzyTerms)
{
    gui::Window& seek = page(openProbeWindow(), "TABCONTROL1_SEARCHFUZZY");
    m_driver.type(seek, "SINGLELINEEDIT1", QStringLiteral("Fuzz t"));
    // Only "Fuzz two" begins with "Fuzz t".
    EXPECT_EQ(m_driver.lines(seek, "LISTBOX1").size(), 1);
    m_driver.select(seek, "LISTBOX1", 1);
    m_driver.click(seek, "FETCHBUTTON");
    m_driver.settle();
    EXPECT_EQ(static_cast<sources::TermSeekPage&>(seek).chosenKey(), 202);
    EXPECT_EQ(listing(), nullptr); // "Fuzz two" has no chain
    // The term is recorded even though no listing opens.
    EXPECT_EQ(app::state().cListingTerm, "Fuzz two");
}

TEST_F(TermPages, EmptyTermListsLeaveTheButtonsGrey)
{
    // Both the focused terms and their keys are cleared before the window opens, so both focused
    // pages start with empty lists.
    app::state().aJournalFocusedTerms.clear();
    app::state().aJournalFocusedKeys.clear();
    gui::Window& window = openProbeWindow();
    gui::Window& scan = page(window, "TABCONTROL1_SCANFOCUSED");
    EXPECT_TRUE(m_driver.lines(scan, "LISTBOX1").isEmpty());
    EXPECT_FALSE(scan.control("PROBEBUTTON").isEnabled());
    gui::Window& seek = page(window, "TABCONTROL1_SEARCHFOCUSED");
    // Typing the empty text over an empty list still lists nothing, and Fetch stays disabled.
    m_driver.type(seek, "SINGLELINEEDIT1", QString());
    EXPECT_TRUE(m_driver.lines(seek, "LISTBOX1").isEmpty());
    EXPECT_FALSE(seek.control("FETCHBUTTON").isEnabled());
}

} // namespace
