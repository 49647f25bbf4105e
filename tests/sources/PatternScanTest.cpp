// The pattern page: the walk of a pattern's article chain, the Description button and dialog,
// and the probe that opens a listing.

#include "JournalFixture.h"

#include "platform/gui/RichEdit.h"
#include "sources/ARTICLELISTING.h"
#include "sources/JournalChains.h"

#include <QTextEdit>

namespace {

using namespace journaltest;
using Numbers = std::vector<std::int32_t>;

// Slots FROM, FROM + 1, ... as article numbers: COUNT of them.
std::vector<double> run(int from, int count) { return kbtest::run(from, count); }
// The expected article numbers for the slots that run(from, count) fills.
Numbers numbers(int from, int count)
{
    Numbers out;
    for (int i = 0; i < count; ++i)
        out.push_back(from + i);
    return out;
}
// Appends cells after a run, for example a fifty-first slot.
std::vector<double> plus(std::vector<double> cells, std::initializer_list<double> more)
{
    cells.insert(cells.end(), more);
    return cells;
}
// Appends numbers to an expected list, matching the other plus.
Numbers plus(Numbers list, std::initializer_list<std::int32_t> more)
{
    list.insert(list.end(), more);
    return list;
}

using PatternScan = JournalTest;

// The second argument of kbtest::block is read here as the record that continues the chain. It is
// 2 for the second block, 99 past the last record, and 1 for the block itself. In the second case,
// the first block's 100–149 are followed by block 2's 200 and 201; block 2's repeats 100 and 149
// are dropped, and the 3 in slot 51 is not taken.
TEST_F(PatternScan, TheWalkCollectsEachArticleOnceAlongTheChain)
{
    struct Case {
        const char* meaning;
        std::vector<std::vector<xbase::Value>> blocks;
        Numbers articles;
    };
    const Case cases[] = {
        {"repeats are left out, the list ends at the first empty slot",
         {kbtest::block(1.0, 0, 0, {12, 7, 12, 0, 21})},
         {12, 7}},
        {"a full block leads on after fifty slots; its fifty-first is not taken; no repeats",
         {kbtest::block(1.0, 2, 0, plus(run(100, 50), {3})), kbtest::block(1.0, 0, 0, {100, 200, 149, 201})},
         plus(numbers(100, 50), {200, 201})},
        {"a full block without continuation ends with its fifty-first slot",
         {kbtest::block(1.0, 0, 0, plus(run(100, 50), {3}))},
         plus(numbers(100, 50), {3})},
        {"an empty fiftieth slot ends the walk before the continuation",
         {kbtest::block(1.0, 2, 0, plus(run(100, 49), {0, 3})), kbtest::block(1.0, 0, 0, {500})},
         numbers(100, 49)},
        {"a continuation past the last record ends the walk",
         {kbtest::block(1.0, 99, 0, plus(run(100, 50), {3}))},
         numbers(100, 50)},
        {"a continuation back to the same block ends the walk",
         {kbtest::block(1.0, 1, 0, plus(run(100, 50), {3}))},
         numbers(100, 50)},
        {"an empty block", {kbtest::block(1.0, 0, 0, {})}, {}},
        {"no block for the pattern", {kbtest::block(5.0, 0, 0, {1})}, {}},
    };
    for (const Case& c : cases) {
        writePatternChains(c.blocks);
        // Each case rewrites the chain table and then walks pattern key 1.
        EXPECT_EQ(sources::patternArticleList(app::state().oMirvaDbf, 1), c.articles) << c.meaning;
    }
}

TEST_F(PatternScan, TheDescriptionButtonFollowsTheSelectedPattern)
{
    gui::Window& patterns = page(openProbeWindow(), "TABCONTROL1_PATTERNSCAN");
    EXPECT_FALSE(patterns.control("DESCRIPTIONBUTTON").isVisible());
    EXPECT_FALSE(patterns.control("GOARTICLELISTING").isEnabled());

    // The steps go 1, 3, 2, so the button is shown, then hidden for the third pattern, then shown
    // again. The probe button stays enabled once any line is selected.
    const std::pair<int, bool> steps[] = {{1, true}, {3, false}, {2, true}};
    for (const auto& [line, shown] : steps) {
        m_driver.select(patterns, "LISTBOX1", line);
        EXPECT_EQ(patterns.control("DESCRIPTIONBUTTON").isVisible(), shown) << line;
        EXPECT_TRUE(patterns.control("GOARTICLELISTING").isEnabled());
        // The selected name is kept padded, exactly as aPatternNames stores it.
        EXPECT_EQ(app::state().cSelPatternName, app::state().aPatternNames[static_cast<std::size_t>(line - 1)]);
    }
}

TEST_F(PatternScan, TheDescriptionShowsThePatternWithItsEmphasisEveryTimeItOpens)
{
    gui::Window& window = openProbeWindow();
    gui::Window& patterns = page(window, "TABCONTROL1_PATTERNSCAN");
    m_driver.select(patterns, "LISTBOX1", 1);

    // The dialog is opened twice to show that a second opening renders the text and its italics
    // again. Each time the handler is registered before the click that opens the dialog.
    for (int time = 1; time <= 2; ++time) {
        QString caption;
        QString text;
        bool italic = false;
        gui::Window* owner = nullptr;
        m_driver.whenModal([&](gui::Window& dialog) {
            caption = dialog.caption();
            owner = dialog.owner();
            // simplified collapses the line breaks from the <p> markup into single spaces. The <I>
            // tags become italic formatting rather than text, which is why "mutual" is then looked
            // up for its format.
            text = m_driver.shown(dialog, "RICHEDIT1").simplified();
            QTextDocument* doc = dialog.control<gui::RichEdit>("RICHEDIT1").edit()->document();
            italic = doc->find(QStringLiteral("mutual")).charFormat().fontItalic();
            m_driver.click(dialog, "CANCELBUTTON");
        });
        m_driver.click(patterns, "DESCRIPTIONBUTTON");
        EXPECT_EQ(caption, QStringLiteral("Deference")) << time;
        // The dialog belongs to the probe window, not to its pattern page.
        EXPECT_EQ(owner, &window);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Acts of mutual aid."))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Second part")));
        EXPECT_TRUE(italic) << time;
    }
    EXPECT_EQ(m_driver.unexpectedModals(), 0);
}

TEST_F(PatternScan, TheDescriptionMnemonicBeforeAnySelectionAndAfterAPendingOne)
{
    gui::Window& window = openProbeWindow();
    gui::Window& patterns = page(window, "TABCONTROL1_PATTERNSCAN");
    m_driver.focus(patterns);

    QString caption = QStringLiteral("not opened");
    QString text;
    m_driver.whenModal([&](gui::Window& dialog) {
        caption = dialog.caption();
        text = m_driver.shown(dialog, "RICHEDIT1").trimmed();
        dialog.send("CANCELBUTTON");
    });
    // With nothing selected, Alt+D still opens the dialog, and the handler finds an empty caption
    // and empty text.
    m_driver.pressKey(patterns, QKeySequence(QStringLiteral("Alt+D")));
    EXPECT_EQ(caption, QString());
    EXPECT_EQ(text, QString());

    // After the third pattern is selected, neither the mnemonic nor a direct send leaves a
    // DESCRIPTION window, and no modal goes unhandled.
    m_driver.select(patterns, "LISTBOX1", 3);
    m_driver.pressKey(patterns, QKeySequence(QStringLiteral("Alt+D")));
    patterns.send("DESCRIPTIONBUTTON");
    EXPECT_EQ(m_driver.findWindow("DESCRIPTION"), nullptr);
    EXPECT_EQ(m_driver.unexpectedModals(), 0);
}

TEST_F(PatternScan, ProbeOpensAListingOfThePatternsArticlesUnderItsTrimmedName)
{
    gui::Window& window = openProbeWindow();
    gui::Window& patterns = page(window, "TABCONTROL1_PATTERNSCAN");
    // Double-clicking a line probes it just as the GOARTICLELISTING button does later.
    m_driver.doubleClick(patterns, "LISTBOX1", 1);
    m_driver.settle();

    auto* first = dynamic_cast<sources::ARTICLELISTING*>(listing());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->owner(), &window);
    // The caption uses the pattern's name with its 95-character padding trimmed.
    EXPECT_EQ(first->caption(), QStringLiteral("[ Deference ] affiliation(s)"));
    EXPECT_EQ(first->articleNumbers(), (Numbers{12, 7}));
    EXPECT_EQ(app::state().aListedArticles, (Numbers{12, 7}));

    // A second probe opens a second listing; the first keeps its own.
    m_driver.select(patterns, "LISTBOX1", 2);
    m_driver.click(patterns, "GOARTICLELISTING");
    m_driver.settle();
    // listing() returns the newest ARTICLELISTING, so the second probe is found here. The first
    // listing keeps its own numbers and caption.
    auto* second = dynamic_cast<sources::ARTICLELISTING*>(listing());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->articleNumbers(), (Numbers{21}));
    EXPECT_EQ(first->articleNumbers(), (Numbers{12, 7}));
    EXPECT_EQ(first->caption(), QStringLiteral("[ Deference ] affiliation(s)"));
    EXPECT_EQ(app::state().cListingTerm, "Structure");

    // An empty chain opens an empty listing.
    m_driver.doubleClick(patterns, "LISTBOX1", 3);
    m_driver.settle();
    auto* third = dynamic_cast<sources::ARTICLELISTING*>(listing());
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->articleNumbers().empty());
}

} // namespace
