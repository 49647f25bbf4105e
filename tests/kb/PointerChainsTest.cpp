/*
 * Checks how pointer chains are read from block tables, where each record holds a key, a
 * continuation record number, a map value and numbered slots. A chain takes slots in order until
 * it meets a slot below 1, and otherwise moves on to the continuation record. Pattern chains may
 * take slot 51, but connotation chains never do. The expected chains are built with numbers(), and
 * article, pattern-description and dictionary-class reads are checked on small tables as well.
 */
#include "Fixture.h"

#include "kb/ArticleTables.h"
#include "kb/DictionaryTable.h"
#include "kb/Layouts.h"
#include "kb/WebIndexes.h"

#include <gtest/gtest.h>

namespace {

using kbtest::block;
using Chain = std::vector<std::int32_t>;

// Appends the value for slot 51 to fifty slot values, which makes a full block.
std::vector<double> withSlot51(std::vector<double> fifty, double slot51)
{
    fifty.push_back(slot51);
    return fifty;
}

// Gives from, from + 1, and so on up to from + count - 1, followed by the tail. For example,
// numbers(300, 3, {9}) is {300, 301, 302, 9}.
Chain numbers(int from, int count, Chain tail = {})
{
    Chain chain;
    for (int i = 0; i < count; ++i)
        chain.push_back(from + i);
    chain.insert(chain.end(), tail.begin(), tail.end());
    return chain;
}

TEST(PatternChains, FiftySlotsThenRumextOrSlot51)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::mirvaDbf(), {
        block(1.0, 2, 0, withSlot51(kbtest::run(100, 50), 3)), // 1: continues; 3 is not taken
        block(0.0, 0, 0, {900, 100}),                          // 2: continuation (repeats kept)
        block(3.0, 0, 0, withSlot51(kbtest::run(200, 50), 3)), // 3: no continuation: 3 taken
        block(4.0, 2, 0, kbtest::run(300, 30)),                // 4: ends at slot 31
        block(5.0, 5, 0, withSlot51(kbtest::run(400, 50), 0)), // 5: loops to itself
        block(6.0, 0, 0, {0, 7}),                              // 6: empty
    });
    folder.write(kb::layouts::proxellDbf(), {
        {std::string("A pattern of growth   "), 1.0, 1.0},
        {std::string("pending"), 1.0, 3.0},
    });
    auto mirva = folder.open(kb::layouts::mirvaDbf());
    // Record 1 gives its fifty slots and then record 2's slots, repeats included. Its slot 51 is
    // skipped because a continuation follows.
    EXPECT_EQ(kb::patternArticles(*mirva, 1), numbers(100, 50, {900, 100}));
    // Record 3 has no continuation, so the value 3 in slot 51 is appended.
    EXPECT_EQ(kb::patternArticles(*mirva, 3), numbers(200, 50, {3}));
    // Record 4's slot 31 is blank, which ends the chain before its continuation to record 2 is
    // followed.
    EXPECT_EQ(kb::patternArticles(*mirva, 4), numbers(300, 30));
    // Record 5 continues to itself, and the expected chain holds its fifty slots only once.
    EXPECT_EQ(kb::patternArticles(*mirva, 5), numbers(400, 50));
    EXPECT_TRUE(kb::patternArticles(*mirva, 6).empty());
    EXPECT_TRUE(kb::patternArticles(*mirva, 8).empty());
    // Record 6 exists but its first slot is 0, so it has a chain that is empty. Key 8 has no
    // record at all.
    EXPECT_TRUE(kb::hasPatternChain(*mirva, 6));
    EXPECT_FALSE(kb::hasPatternChain(*mirva, 8));

    auto proxell = folder.open(kb::layouts::proxellDbf());
    // Trailing blanks of the description are dropped. Key 2 has no row.
    EXPECT_EQ(kb::patternDescription(*proxell, 1), "A pattern of growth");
    EXPECT_EQ(kb::patternDescription(*proxell, 3), "pending");
    EXPECT_FALSE(kb::patternDescription(*proxell, 2));
}

TEST(ConnotationChains, FiftySlotsThenConnmax)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::soldexDbf(), {
        block(std::string("Ecology"), 3, 0, withSlot51(kbtest::run(1, 50), 77)), // 1: ANN51 unread
        block(std::string("Ethics"), 0, 0, {5, 0, 6}),                            // 2
        block(std::string("Ecology"), 0, 0, {60, 61}),                            // 3: continuation
        block(std::string("Empty"), 2, 0, {}),                                     // 4
        block(std::string("Full"), 0, 0, withSlot51(kbtest::run(1, 50), 9)),      // 5
    });
    auto soldex = folder.open(kb::layouts::soldexDbf());
    // Ecology's record 1 continues to record 3, so slots 60 and 61 follow the first fifty, and the
    // 77 in slot 51 is never read.
    EXPECT_EQ(kb::connotationSites(*soldex, "Ecology"), numbers(1, 50, {60, 61}));
    // Ethics stops at its second slot, which is 0, so the 6 after it is not reached.
    EXPECT_EQ(kb::connotationSites(*soldex, "Ethics"), Chain{5});
    EXPECT_EQ(kb::connotationSites(*soldex, "Empty"), Chain{}); // found, empty chain
    EXPECT_EQ(kb::connotationSites(*soldex, "Full"), numbers(1, 50)); // slot 51 never read
    EXPECT_EQ(kb::connotationSites(*soldex, "Eth"), Chain{5}); // a key that begins with the term
    // Zoology matches nothing, and an empty term gives no result at all rather than an empty
    // chain.
    EXPECT_FALSE(kb::connotationSites(*soldex, "Zoology"));
    EXPECT_FALSE(kb::connotationSites(*soldex, ""));
}

TEST(TopicCodeChains, TrimmedCodeAndFiftySlots)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::trenavoDbf(), {
        block(std::string("ECO"), 2, 0, withSlot51(kbtest::run(10, 50), 99)),
        block(std::string("ECO"), 1, 0, {70}), // continuation back to record 1: a loop
        block(std::string("BIO"), 1, 0, {4, 0}), // a slot below 1 ends even with a continuation
    });
    auto trenavo = folder.open(kb::layouts::trenavoDbf());
    // The code is trimmed before the search. Record 1 continues to record 2 and record 2 continues
    // back to record 1, and the expected chain stops after record 2's slot 70.
    EXPECT_EQ(kb::topicCodeSites(*trenavo, " ECO "), numbers(10, 50, {70}));
    EXPECT_EQ(kb::topicCodeSites(*trenavo, "BIO"), Chain{4});
    // An unknown code and an all-blank code both give no result.
    EXPECT_FALSE(kb::topicCodeSites(*trenavo, "GEO"));
    EXPECT_FALSE(kb::topicCodeSites(*trenavo, "   "));
}

TEST(ArticleRecords, LookUpByNumber)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::varnoltDbf(), {
        {12.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, std::string("ECO"), std::string("BI"), std::string(""),
         std::string("Smith, A. (2001). \"On things\". J. <I>Stuff</I> http://j.example/1 [2004]")},
    });
    folder.write(kb::layouts::varnoltDbt(), {{12.0, std::string("Growth")}});
    auto varnolt = folder.open(kb::layouts::varnoltDbf());
    // Codes come back padded to the three-character field width, and the citation comes back
    // padded to its 300-character field.
    const auto article = kb::lookUpArticle(*varnolt, 12);
    ASSERT_TRUE(article);
    EXPECT_EQ(article->topicCodes[0], "ECO");
    EXPECT_EQ(article->topicCodes[1], "BI ");
    EXPECT_EQ(article->topicCodes[2], "   ");
    EXPECT_EQ(article->citation.size(), 300u);
    EXPECT_FALSE(kb::lookUpArticle(*varnolt, 13));
    auto patterns = folder.open(kb::layouts::varnoltDbt());
    // readPattern reads the table's current record, which here is the only one, and its name comes
    // back padded to 95 characters.
    const auto pattern = kb::readPattern(*patterns);
    EXPECT_EQ(pattern.number, 12);
    EXPECT_EQ(pattern.name, "Growth" + std::string(89, ' '));
}

TEST(DictionaryClasses, ConnotationClassAttachesItsIndexAndSelectsOrderOne)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::soldexDbf(), {block(std::string("Beta"), 0, 0, {1}),
                                            block(std::string("Alpha"), 0, 0, {2})});
    // Writing SOLDEX builds its index file under the layout's index file name.
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "Soldex.NTX"));
    // create takes the class name, and init opens the file. An empty status is expected after
    // init.
    const auto soldex = kb::DictionaryTable::create("SOLDEX");
    soldex->init((folder.path() / "SOLDEX.DBF").string(), false);
    ASSERT_EQ(soldex->status(), "");
    // Order 1 selects the connotation index, so after init the current record is the second one
    // written.
    EXPECT_EQ(soldex->selectedOrder(), 1);
    // In index order the first record is "Alpha".
    EXPECT_EQ(std::get<std::string>(soldex->access("CONNOTE")).substr(0, 5), "Alpha");
    EXPECT_EQ(soldex->label(), (kb::HyperLabel{"SOLDEX", "Soldex", "", "Soldex"}));
}

} // namespace
