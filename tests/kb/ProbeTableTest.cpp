/*
 * Tests walks over pointer blocks, in which each block holds up to fifty-one slots and may name a
 * continuation record, and the record readers built on the same tables. SetUp writes thirteen
 * blocks to MASTEN.DBF, each built to end its chain in one particular way; elementChain must stop
 * at the first slot below 1, read a continuation only after a full block whose slot 51 is not 0,
 * and visit no block twice. termArticles follows the same rule over TOLVEN.DBT. The last tests
 * read a topic and a journal term as stored, and check where the first-run marker is written.
 */
#include "Fixture.h"

#include "kb/Layouts.h"
#include "kb/PointerBlock.h"
#include "kb/ProbeTable.h"
#include "kb/Topics.h"

#include <gtest/gtest.h>

namespace {

using kbtest::block;
using Chain = std::vector<std::int32_t>;

// Fifty-one slots FROM, FROM + 1, ... with a one-digit slot 51 (MASTEN.DBF, TOLVEN.DBT).
std::vector<double> fullBlock(int from, double slot51)
{
    // Fifty running values starting at FROM, the same run that expected(FROM, 50) builds for the
    // comparisons.
    auto slots = kbtest::run(from, 50);
    slots.push_back(slot51);
    return slots;
}

// Builds COUNT numbers from FROM and then appends TAIL: expected(200, 50, {9, 300, 301}) gives 200
// to 249, then 9, 300 and 301.
Chain expected(int from, int count, std::vector<std::int32_t> tail = {})
{
    Chain chain;
    for (int i = 0; i < count; ++i)
        chain.push_back(from + i);
    chain.insert(chain.end(), tail.begin(), tail.end());
    return chain;
}

class ProbeTable : public ::testing::Test {
protected:
    // The blocks go in this order so each record number matches the number in its comment, which
    // the continuation fields refer to.
    void SetUp() override
    {
        // Record numbers are the comments' numbers.
        m_folder.write(kb::layouts::mastenDbf(), {
            block(10.0, 0, 2, {12, 7, 0, 31}),       // 1: ends at the first slot below 1
            block(11.0, 0, 1, {0, 5, 6}),             // 2: empty chain
            block(12.0, 0, 0, kbtest::run(100, 50)),  // 3: fifty, slot 51 is 0: HEURMAX unread
            block(13.0, 5, 3, fullBlock(200, 9)),     // 4: fifty-one, then record 5
            block(99.0, 0, 0, {300, 301}),            // 5: continuation (its key plays no part)
            block(14.0, 6, 0, fullBlock(400, 8)),     // 6: continuation to itself: a loop
            block(15.0, 8, 0, fullBlock(500, 7)),     // 7: continuation whose slot 1 is 0
            block(98.0, 0, 0, {0, 1, 2}),             // 8
            block(16.0, 40, 0, fullBlock(600, 6)),    // 9: continuation past the last record
            block(17.0, 0, 0, {4, -3, 5}),            // 10: a negative slot ends the chain
            block(18.0, 12, 0, fullBlock(700, 5)),    // 11: to record 12, which leads back here
            block(97.0, 11, 0, fullBlock(800, 4)),    // 12
            block(19.0, 0, 0, fullBlock(900, 3)),     // 13: fifty-one, HEURMAX 0
        });
        m_table = m_folder.open(kb::layouts::mastenDbf());
    }

    kbtest::Folder m_folder;
    std::unique_ptr<xbase::Table> m_table;
};

// Key 13 reads 200 to 249 and then 9, and only because slot 51 is not 0 does it go on to record 5
// for 300 and 301. Key 14 names its own record and key 18 runs 11 to 12 and back to 11; each block
// is read once and the walk then stops. A continuation past record 13, or one whose slot 1 is 0,
// adds nothing after slot 51.
TEST_F(ProbeTable, ChainWalks)
{
    const struct {
        const char* meaning;
        std::int32_t key;
        Chain chain;
    } cases[] = {
        {"missing key", 55, {}},
        {"ends at the first slot below 1", 10, {12, 7}},
        {"slot 1 is 0", 11, {}},
        {"fifty and a blank slot 51", 12, expected(100, 50)},
        {"fifty-one, continuation", 13, expected(200, 50, {9, 300, 301})},
        {"continuation to itself", 14, expected(400, 50, {8})},
        {"continuation whose slot 1 is 0", 15, expected(500, 50, {7})},
        {"continuation past the end", 16, expected(600, 50, {6})},
        {"negative slot", 17, {4}},
        {"loop over two blocks", 18, [] {
             auto c = expected(700, 50, {5});
             auto second = expected(800, 50, {4});
             c.insert(c.end(), second.begin(), second.end());
             return c;
         }()},
        {"fifty-one, HEURMAX 0", 19, expected(900, 50, {3})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kb::elementChain(*m_table, c.key), c.chain) << c.meaning;
}

// A key below 1 returns an empty chain and leaves the record pointer where it was, here on record
// 4.
TEST_F(ProbeTable, KeyBelowOneDoesNotTouchTheTable)
{
    m_table->goTo(4);
    EXPECT_TRUE(kb::elementChain(*m_table, 0).empty());
    EXPECT_TRUE(kb::elementChain(*m_table, -5).empty());
    EXPECT_EQ(m_table->recNo(), 4);
}

TEST_F(ProbeTable, RelataIndicator)
{
    // Blocks 10 and 13 carry ARTMAP 2 and 3 and offer relata; 0 and 1 do not, and neither does a
    // key with no block or a key below 1.
    EXPECT_TRUE(kb::offersRelata(*m_table, 10));  // ARTMAP 2
    EXPECT_TRUE(kb::offersRelata(*m_table, 13));  // ARTMAP 3
    EXPECT_FALSE(kb::offersRelata(*m_table, 11)); // ARTMAP 1
    EXPECT_FALSE(kb::offersRelata(*m_table, 12)); // ARTMAP 0
    EXPECT_FALSE(kb::offersRelata(*m_table, 55)); // no block
    EXPECT_FALSE(kb::offersRelata(*m_table, 0));
}

// The TOLVEN.DBT block with key 8 names record 2 as its continuation, yet its slot 51 of 0 keeps
// that record unread, so its list ends after fifty values; key 9 has no block and gives an empty
// list.
TEST(TermArticles, FiftyOneSlotsThenTheContinuation)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::tolvenDbt(), {
        block(7.0, 2, 0, fullBlock(1000, 9)), // a full block with a continuation
        block(0.0, 0, 0, {2000, 2001}),
        block(8.0, 2, 0, fullBlock(3000, 0)), // slot 51 is 0: the continuation is not read
    });
    auto table = folder.open(kb::layouts::tolvenDbt());
    EXPECT_EQ(kb::termArticles(*table, 7), expected(1000, 50, {9, 2000, 2001}));
    EXPECT_EQ(kb::termArticles(*table, 8), expected(3000, 50));
    EXPECT_TRUE(kb::termArticles(*table, 9).empty());
}

TEST(TopicAndTermRecords, ReadAsStored)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::koralDbf(), {{std::string("Ecology"), 40000.0, 3.0, 0.0}});
    folder.write(kb::layouts::tolvenDbf(), {{123456.0, std::string("Biomes"), 2.0}});
    auto koral = folder.open(kb::layouts::koralDbf());
    const auto topic = kb::readTopic(*koral);
    // The topic text keeps its field padding: 7 letters and 39 blanks, as stored.
    EXPECT_EQ(topic.text, "Ecology" + std::string(39, ' '));
    EXPECT_EQ(topic.matrix, 40000); // above 32767: held in 32 bits
    EXPECT_EQ(topic.sigmoid, 3);
    EXPECT_EQ(topic.heap, 0);
    auto tolven = folder.open(kb::layouts::tolvenDbf());
    const auto term = kb::readJournalTerm(*tolven);
    EXPECT_EQ(term.key, 123456);
    EXPECT_TRUE(term.fuzzy());
}

// Six lines are written so that record 5 exists and record 6 can show it was left alone.
TEST(SettingsStore, FirstRunMarkerGoesToRecordFive)
{
    kbtest::Folder folder;
    std::vector<std::vector<xbase::Value>> rows;
    for (int i = 1; i <= 6; ++i)
        rows.push_back({std::string("line ") + std::to_string(i)});
    folder.write(kb::layouts::koralDbt(), rows);
    {
        auto table = folder.open(kb::layouts::koralDbt());
        EXPECT_TRUE(kb::writeFirstRunMarker(*table));
    }
    auto table = folder.open(kb::layouts::koralDbt());
    table->goTo(5);
    // The marker fills record 5's field: 12 letters padded with 148 blanks to 160.
    EXPECT_EQ(table->text("Art"), "Reader Ready" + std::string(148, ' '));
    table->goTo(6);
    EXPECT_EQ(table->text("Art").substr(0, 6), "line 6");
    EXPECT_EQ(table->recCount(), 6);

    kbtest::Folder shortFolder;
    shortFolder.write(kb::layouts::koralDbt(), {{std::string("one")}});
    auto shortStore = shortFolder.open(kb::layouts::koralDbt());
    // A store with fewer than five records gets no marker and no new record; the call reports
    // false.
    EXPECT_FALSE(kb::writeFirstRunMarker(*shortStore));
    EXPECT_EQ(shortStore->recCount(), 1);
}

} // namespace
