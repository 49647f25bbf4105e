// The generated knowledge base: the sample's shapes at N times its size, and always the same.

#include "TestFolder.h"

#include "Builder.h"
#include "Checker.h"
#include "Synth.h"

#include "kb/Layouts.h"
#include "kb/ProbeTable.h"
#include "kb/Topics.h"
#include "kb/WebIndexes.h"
#include "platform/xbase/Table.h"

#include <gtest/gtest.h>

namespace {

namespace L = kb::layouts;

// Builds a knowledge base at scale 2 and checks it; if the check fails, the first problem in the
// report explains why.
TEST(Synth, ScalesTheSampleAndKeepsItsShapes)
{
    kbtooltest::TestFolder folder;
    kbtool::writeKnowledgeBase(kbtool::synthesize(2), folder / "kb");
    const kbtool::CheckReport report = kbtool::checkKnowledgeBase(folder / "kb");
    EXPECT_TRUE(report.ok()) << (report.problems.empty() ? "" : report.problems.front());

    // Opens a table of the written base by its layout and selects the layout's index when the
    // layout names one.
    const auto open = [&](const kb::TableLayout& layout) {
        auto table = xbase::Table::open(folder / "kb", layout.fileName, {true, true});
        if (!layout.indexName.empty())
            table->setIndex(layout.indexName);
        return table;
    };
    // Record counts grow with the scale: koral has 54 rows per unit, and dravelin has 50 fixed
    // rows plus 250 per unit.
    EXPECT_EQ(open(L::koralDbf())->recCount(), 2 * 54);
    EXPECT_EQ(open(L::dravelinDbf())->recCount(), 50 + 2 * 250);
    EXPECT_EQ(open(L::varnoltDbf())->recCount(), 2 * 100);
    EXPECT_EQ(open(L::ovrimDbf())->recCount(), 2 * 241);

    auto masten = open(L::mastenDbf());
    // Key 1's chain has 120 members over three blocks, and its 51st member, at index 50, must read
    // back as 1.
    const auto survey = kb::elementChain(*masten, 1);
    ASSERT_EQ(survey.size(), 120u) << "a chain over three blocks";
    EXPECT_EQ(survey[50], 1);
    auto soldex = open(L::soldexDbf());
    EXPECT_GT(kb::connotationSites(*soldex, "Generated connotation 1")->size(), 50u);
    auto tolvenDbt = open(L::tolvenDbt());
    EXPECT_GT(kb::termArticles(*tolvenDbt, 43).size(), 51u);
}

// Equal scales give equal data, checked at sample positions in the elements, the probe chains and
// the web sources.
TEST(Synth, GivesTheSameBaseForTheSameScale)
{
    const kbtool::KbData first = kbtool::synthesize(3);
    const kbtool::KbData second = kbtool::synthesize(3);
    ASSERT_EQ(first.elements.size(), second.elements.size());
    EXPECT_EQ(first.elements[400].text, second.elements[400].text);
    EXPECT_EQ(first.probeChains[7].items, second.probeChains[7].items);
    EXPECT_EQ(first.webSources[300].bookUrl, second.webSources[300].bookUrl);
}

TEST(Synth, StaysWithinTheBoundsOfTheFieldsAtLargeScales)
{
    const kbtool::KbData data = kbtool::synthesize(100);
    std::size_t probeBlocks = 0;
    for (const auto& chain : data.probeChains) {
        // Counts the blocks a chain needs at 51 members each: 120 members give (120 - 1) / 51 + 1
        // = 3, and 51 or fewer give 1.
        probeBlocks += chain.items.size() > 51 ? (chain.items.size() - 1) / 51 + 1 : 1;
        EXPECT_LE(std::get<std::int32_t>(chain.key), 9999);
        for (const auto item : chain.items)
            EXPECT_LE(item, 9999);
    }
    EXPECT_LE(probeBlocks, 9999u) << "HEURMAX names records of four digits";
    EXPECT_LE(data.patterns.size(), 99u);
    EXPECT_LE(data.sources.size(), 9999u);
    // At scale 100 there are 50 + 100 × 250 = 25050 elements.
    EXPECT_EQ(data.elements.size(), 50u + 100 * 250);
}

} // namespace
