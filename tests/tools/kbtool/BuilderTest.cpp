// How lists become pointer blocks, and how a build replaces an earlier one.

#include "TestFolder.h"

#include "Builder.h"
#include "Cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// With the default start, count(3) is {100, 101, 102} and count(52) has 150 as its item 51, a
// three-digit value the failing case below relies on.
std::vector<std::int32_t> count(int n, std::int32_t first = 100)
{
    std::vector<std::int32_t> items(static_cast<std::size_t>(n));
    std::iota(items.begin(), items.end(), first);
    return items;
}

std::vector<std::size_t> sizes(const std::vector<std::vector<std::int32_t>>& blocks)
{
    std::vector<std::size_t> result;
    for (const auto& block : blocks)
        result.push_back(block.size());
    return result;
}

// The cases show the rule for these arguments: a block holds up to 51 items of at most four
// digits, and the 51st fits only if it is a single digit.
TEST(SplitIntoBlocks, FiftyOneSlotsWithAOneDigitLastSlot)
{
    EXPECT_THAT(sizes(kbtool::splitIntoBlocks({}, 51, 4, 1)), ElementsAre(0u)) << "an empty list is one empty block";
    EXPECT_THAT(sizes(kbtool::splitIntoBlocks(count(50), 51, 4, 1)), ElementsAre(50u)) << "fifty: slot 51 stays empty";

    auto items = count(51);
    // Setting item 51 to one digit lets it take the last slot, so fifty-one items still make one
    // block.
    items[50] = 7;
    EXPECT_THAT(sizes(kbtool::splitIntoBlocks(items, 51, 4, 1)), ElementsAre(51u)) << "fifty-one, the last a digit";

    // Of 103 items, 51 fill the first block (its 51st set to 3), 51 fill the second (item 102,
    // index 101, set to 9), and one is left for a third.
    items = count(103);
    items[50] = 3;
    items[101] = 9;
    const auto blocks = kbtool::splitIntoBlocks(items, 51, 4, 1);
    EXPECT_THAT(sizes(blocks), ElementsAre(51u, 51u, 1u));
    EXPECT_EQ(blocks[1][0], items[51]) << "the continuation goes on with item 52";

    try {
        kbtool::splitIntoBlocks(count(52), 51, 4, 1);
        ADD_FAILURE() << "a 51st item of three digits was accepted";
    } catch (const kbtool::BuildError& e) {
        EXPECT_THAT(e.what(), HasSubstr("its item 51 is 150"));
    }
    EXPECT_THROW(kbtool::splitIntoBlocks({12, 10000}, 51, 4, 1), kbtool::BuildError) << "five digits in a four-digit slot";
    EXPECT_THROW(kbtool::splitIntoBlocks({12, 0, 5}, 51, 4, 1), kbtool::BuildError) << "a 0 would end the list";
}

TEST(SplitIntoBlocks, FiftySlotsLeaveSlot51Empty)
{
    EXPECT_THAT(sizes(kbtool::splitIntoBlocks(count(50), 50, 5, 5)), ElementsAre(50u));
    // With fifty slots, a 51st item always opens a second block.
    EXPECT_THAT(sizes(kbtool::splitIntoBlocks(count(51), 50, 5, 5)), ElementsAre(50u, 1u));
    EXPECT_THAT(sizes(kbtool::splitIntoBlocks(count(120), 50, 5, 1)), ElementsAre(50u, 50u, 20u))
        << "any item may follow a full block, whatever the width of slot 51";
}

TEST(WriteKnowledgeBase, ReplacesAnEarlierBuildWhole)
{
    kbtooltest::TestFolder folder;
    const auto out = folder / "kb";
    fs::create_directory(out);
    // This file stands for leftovers of an earlier build, which the new build must remove.
    std::ofstream(out / "stale.txt") << "from an earlier build";
    std::ostringstream sink;
    // The same stream takes normal and error output, so a failed build prints everything it said.
    ASSERT_EQ(kbtool::runCommand({"build", kbtooltest::sampleSource().string(), out.string()}, sink, sink), 0) << sink.str();
    EXPECT_FALSE(fs::exists(out / "stale.txt"));
    EXPECT_TRUE(fs::exists(out / "KORAL.DBT"));
    EXPECT_TRUE(fs::exists(out / "DRAVELIN.DBT")) << "the element table's memo file";
    EXPECT_TRUE(fs::exists(out / "Tolven.Ntx"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(out))
        ++files;
    EXPECT_EQ(files, 18 + 3 + 10) << "eighteen tables, three memo files, ten indexes";
    // The temporary folder must hold only the output, so the build leaves no working files beside
    // it.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), "kb") << "nothing is left beside the output";
}

} // namespace
