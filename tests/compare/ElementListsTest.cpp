/*
 * These tests cover the compare list builders. chainElements walks chain blocks of the probe table
 * through their continuation records. withoutElements removes the focused chain's numbers from the
 * fuzzy chain's. buildPageLists makes parallel per-member lists from the probe, element and source
 * tables. Each fixture writes a small knowledge base into a fresh folder through KnowledgeBase and
 * opens tables from it. kRendering adds an "rtf:" prefix, which shows exactly which texts went
 * through rendering.
 */
#include "KnowledgeBase.h"

#include "compare/ElementLists.h"

#include <gtest/gtest.h>

namespace {

using comparetest::chainBlock;
using comparetest::Element;
using comparetest::KnowledgeBase;
using comparetest::Source;

std::vector<double> numbers(int from, int count)
{
    return kbtest::run(from, count);
}

// Chains are written as doubles but returned as int32 numbers; this converts the expected values
// for comparison.
std::vector<std::int32_t> ints(const std::vector<double>& values)
{
    return {values.begin(), values.end()};
}

// Texts as a page gets them: "rtf:" before the markup, taken off again for the plain text.
const compare::TextRendering kRendering{
    [](std::string_view markup) { return "rtf:" + std::string(markup); },
    [](std::string_view rtf) { return std::string(rtf.starts_with("rtf:") ? rtf.substr(4) : rtf); },
};

class Chains : public ::testing::Test {
protected:
    // The six blocks sit in records 1 to 6. Block 1 holds fifty values plus 7 in ANN51 and
    // continues at record 3. Block 5 holds 19 values, a 0 in slot 20, then 30 more.
    void SetUp() override
    {
        auto full = numbers(101, 50);
        // Without this, block 1 would end after fifty slots and its continuation would never be
        // read.
        full.push_back(7); // ANN51 holds one digit
        auto gapAt20 = numbers(301, 19);
        gapAt20.push_back(0);
        for (double v : numbers(321, 30))
            gapAt20.push_back(v);
        m_kb.write(
            {
                chainBlock(10, 3, 0, full),                 // 1: full, goes on at record 3
                chainBlock(40, 3, 0, numbers(401, 50)),     // 2: fifty slots and ANN51 empty
                chainBlock(99, 0, 0, {152, 153, 0, 155}),   // 3: continuation, ends at its first 0
                chainBlock(30, 4, 0, [] { auto s = numbers(501, 50); s.push_back(9); return s; }()), // 4: loops on itself
                chainBlock(50, 3, 0, gapAt20),              // 5: a 0 in slot 20 ends the walk
                chainBlock(60, 99, 0, [] { auto s = numbers(601, 50); s.push_back(1); return s; }()), // 6: continuation past the end
            },
            {}, {});
        m_masten = m_kb.open(kb::layouts::mastenDbf());
    }

    KnowledgeBase m_kb;
    std::unique_ptr<xbase::Table> m_masten;
};

TEST_F(Chains, WalkIntoMembers)
{
    // Expected for key 10: 101 to 150, then 7 from ANN51, then 152 and 153 from record 3, which
    // stops at its 0 before 155.
    auto first = numbers(101, 50);
    first.push_back(7);
    first.push_back(152);
    first.push_back(153);
    auto looped = numbers(501, 50);
    looped.push_back(9);
    auto continuedPastEnd = numbers(601, 50);
    continuedPastEnd.push_back(1);
    const struct {
        const char* meaning;
        std::int32_t key;
        std::vector<double> expected;
    } cases[] = {
        {"a full block goes on at its continuation record, up to that record's first empty slot", 10, first},
        {"fifty slots and an empty ANN51 end the chain; HEURMAX is not read", 40, numbers(401, 50)},
        {"a block that continues into itself is read once", 30, looped},
        {"an empty slot ends the walk, whatever follows it", 50, numbers(301, 19)},
        {"a continuation past the end of the table ends the walk", 60, continuedPastEnd},
        {"a key of 0 has no chain", 0, {}},
        {"a key the table does not hold has no chain", 77, {}},
    };
    // Each case carries its meaning as the failure message, so a failing case names the rule it
    // broke.
    for (const auto& c : cases)
        EXPECT_EQ(compare::chainElements(*m_masten, c.key), ints(c.expected)) << c.meaning;
}

TEST(FuzzyMembers, LeaveOutTheFocusedChain)
{
    // 1 and 2 are removed; 3 is not present, which changes nothing.
    EXPECT_EQ(compare::withoutElements({5, 1, 9, 5, 2, 8}, {1, 2, 3}), (std::vector<std::int32_t>{5, 9, 5, 8}))
        << "kept in chain order, a repeated number stays repeated";
    EXPECT_EQ(compare::withoutElements({1, 2}, {2, 1}), std::vector<std::int32_t>{})
        << "every element on the focused chain: no member";
    EXPECT_EQ(compare::withoutElements({4, 6}, {}), (std::vector<std::int32_t>{4, 6}));
}

class Members : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two blanks and 100 x's: 102 characters, longer than an excerpt.
        const std::string longText = "  " + std::string(100, 'x');
        // Block 500 offers relata (ARTMAP 2), 501 has ARTMAP 1 and 502 has ARTMAP 0. Element 12
        // names source 8, which the source table lacks.
        m_kb.write(
            {
                chainBlock(500, 0, 2, {1}), // offers relata
                chainBlock(501, 0, 1, {1}), // does not
                chainBlock(502, 0, 0, {1}),
            },
            {
                {11, 7, "<B>First</B> main", "first so what", {}, {{55, 501}, {56, 0}, {57, 500}}, {"ECO", "BIO", "   "}},
                {12, 8, longText, "", {}, {{55, 501}, {63, 502}, {64, 999}}, {"AAA"}},
                {13, 7, "line one\r\nline two", "", {}, {{90, 500}}, {}},
                {14, 7, "", "", {}, {}, {}},
            },
            {{7, "Source seven"}});
        m_masten = m_kb.open(kb::layouts::mastenDbf());
        m_dravelin = m_kb.open(kb::layouts::dravelinDbf());
        m_pelk = m_kb.open(kb::layouts::pelkDbf());
    }

    // KeepEmpty is the default, so most tests keep a slot for a missing element.
    compare::PageLists build(const std::vector<std::int32_t>& members,
                             compare::MissingElement missing = compare::MissingElement::KeepEmpty)
    {
        return compare::buildPageLists({*m_masten, *m_dravelin, *m_pelk}, members, kRendering, missing);
    }

    KnowledgeBase m_kb;
    std::unique_ptr<xbase::Table> m_masten;
    std::unique_ptr<xbase::Table> m_dravelin;
    std::unique_ptr<xbase::Table> m_pelk;
};

TEST_F(Members, EveryListHasOneEntryPerMemberInChainOrder)
{
    // 99 is absent from the element table but still takes a slot, so index 1 is element 11.
    const auto lists = build({12, 11, 99, 13, 14});
    ASSERT_EQ(lists.size(), 5);
    EXPECT_EQ(lists.elementNumbers, (std::vector<std::int32_t>{12, 11, 99, 13, 14}));
    EXPECT_EQ(lists.memberTexts.size(), 5u);
    EXPECT_EQ(lists.soWhatTexts.size(), 5u);
    EXPECT_EQ(lists.excerpts.size(), 5u);
    EXPECT_EQ(lists.relataFlags.size(), 5u);
    // topicCodes holds one list per code field (three), each with one entry per member.
    for (const auto& codes : lists.topicCodes)
        EXPECT_EQ(codes.size(), 5u);

    EXPECT_EQ(lists.memberTexts[1].main, "rtf:<B>First</B> main");
    EXPECT_EQ(lists.memberTexts[1].source, "rtf:Source seven");
    EXPECT_EQ(lists.soWhatTexts[1], "rtf:first so what");
    EXPECT_EQ(lists.topicCodes[0][1], "ECO");
    EXPECT_EQ(lists.topicCodes[1][1], "BIO");
    EXPECT_EQ(lists.topicCodes[2][1], "   ");
}

TEST_F(Members, MissingRecordsGiveEmptyTextsNeverTheLastMembers)
{
    const auto lists = build({11, 99, 12});
    EXPECT_EQ(lists.memberTexts[1].main, "") << "an element the table lacks";
    EXPECT_EQ(lists.memberTexts[1].source, "");
    EXPECT_EQ(lists.soWhatTexts[1], "");
    // A missing element gets the excerpt suffix alone.
    EXPECT_EQ(lists.excerpts[1], " . . .");
    EXPECT_FALSE(lists.relataFlags[1]);
    EXPECT_EQ(lists.topicCodes[0][1], "");
    EXPECT_EQ(lists.memberTexts[2].source, "") << "a source row the table lacks";
    // Element 12's main text is rendered even though its source is missing.
    EXPECT_EQ(lists.memberTexts[2].main.substr(0, 6), "rtf:  ") << "the next member keeps its own texts";
}

TEST_F(Members, TheFocusedPageDropsMissingElementsAndKeepsTheOthersInPlace)
{
    // With Drop, 99 goes and element 12 moves to index 1, taking its "AAA" with it.
    const auto lists = build({11, 99, 12}, compare::MissingElement::Drop);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists.elementNumbers, (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(lists.memberTexts[0].main, "rtf:<B>First</B> main");
    EXPECT_EQ(lists.soWhatTexts[0], "rtf:first so what");
    EXPECT_EQ(lists.topicCodes[0][1], "AAA") << "the second member keeps its own codes";
    EXPECT_EQ(lists.excerpts.size(), 2u);
    EXPECT_EQ(lists.relataFlags.size(), 2u);
}

TEST_F(Members, Excerpts)
{
    const auto lists = build({11, 12, 13, 14});
    // Excerpts come from the raw markup, without the rendering prefix.
    EXPECT_EQ(lists.excerpts[0], "<B>First</B> main . . .") << "a short text whole";
    // The first 95 characters are two blanks and 93 x's; the blanks are then removed, leaving 93
    // x's.
    EXPECT_EQ(lists.excerpts[1], std::string(93, 'x') + " . . .")
        << "the leading blanks count towards the 95 characters, then go";
    EXPECT_EQ(lists.excerpts[2], "line one\r\nline two . . .") << "line breaks stay";
    EXPECT_EQ(lists.excerpts[3], " . . .") << "an empty main text";
}

TEST_F(Members, RelataFlags)
{
    const auto lists = build({11, 12, 13, 14});
    // Pointer 56 holds 0 and is skipped; pointer 57 reaches 500.
    EXPECT_TRUE(lists.relataFlags[0]) << "a later pointer reaches a block with ARTMAP 2; a 0 is passed over";
    EXPECT_FALSE(lists.relataFlags[1]) << "ARTMAP 1, ARTMAP 0 and a key no block holds";
    EXPECT_TRUE(lists.relataFlags[2]) << "the last pointer, FARG_C27";
    EXPECT_FALSE(lists.relataFlags[3]) << "every pointer 0";
}

} // namespace
