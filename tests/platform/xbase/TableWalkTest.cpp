// Positioning: walks in record and index order, GoTo, Skip, EOF and BOF, and Seek.

#include "Fixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace xbase::test {
namespace {

// Where the table stands after an action: the record number and both end flags. At EOF the record
// number is the record count plus one.
struct Position {
    std::int64_t recNo;
    bool eof;
    bool bof;
};

struct WalkCase {
    const char* meaning;
    bool indexed;
    // The moves to apply to a freshly opened table before its position is checked.
    std::function<void(Table&)> act;
    Position expected;
};

TEST(TableWalk, PositionRules)
{
    TempFolder dir;
    makeKeysTable(dir);
    // KEYS.DBF holds five records, so EOF reads as record 6. In index order the records run 2, 4,
    // 3, 1, 5: records 2 and 4 share the lowest key, and 5 has the highest. The indexed cases
    // below follow that order; for example, goTo(3) then skip lands on 1, the record after 3 in
    // key order.
    const WalkCase cases[] = {
        {"goTop stands on record 1", false, [](Table& t) { t.goTop(); }, {1, false, false}},
        {"goBottom stands on the last record", false, [](Table& t) { t.goBottom(); }, {5, false, false}},
        {"skip past the last record reaches EOF", false, [](Table& t) { t.goBottom(); t.skip(); }, {6, true, false}},
        {"skip back from EOF lands on the last record", false, [](Table& t) { t.goTo(99); t.skip(-1); }, {5, false, false}},
        {"skip back before the first sets BOF on it", false, [](Table& t) { t.goTop(); t.skip(-1); }, {1, false, true}},
        {"goTo a record", false, [](Table& t) { t.goTo(3); }, {3, false, false}},
        {"goTo past the last record is EOF", false, [](Table& t) { t.goTo(6); }, {6, true, false}},
        {"goTo 0 is EOF", false, [](Table& t) { t.goTo(0); }, {6, true, false}},
        {"goTo a negative number is EOF", false, [](Table& t) { t.goTo(-3); }, {6, true, false}},
        {"skip several", false, [](Table& t) { t.goTo(2); t.skip(2); }, {4, false, false}},
        {"skip far forward is EOF", false, [](Table& t) { t.goTop(); t.skip(1000); }, {6, true, false}},
        {"skip far back is BOF", false, [](Table& t) { t.goBottom(); t.skip(-1000); }, {1, false, true}},
        {"skip 0 keeps the record", false, [](Table& t) { t.goTo(3); t.skip(0); }, {3, false, false}},
        {"skip forward at EOF stays there", false, [](Table& t) { t.goTo(0); t.skip(1); }, {6, true, false}},
        {"indexed goTop: lowest key, lowest record", true, [](Table& t) { t.goTop(); }, {2, false, false}},
        {"indexed goBottom: highest key", true, [](Table& t) { t.goBottom(); }, {5, false, false}},
        {"indexed skip: the equal key next", true, [](Table& t) { t.goTop(); t.skip(); }, {4, false, false}},
        {"indexed skip 2", true, [](Table& t) { t.goTop(); t.skip(2); }, {3, false, false}},
        {"indexed skip after goTo follows key order", true, [](Table& t) { t.goTo(3); t.skip(); }, {1, false, false}},
        {"indexed skip back after goTo", true, [](Table& t) { t.goTo(1); t.skip(-1); }, {3, false, false}},
        {"indexed skip back before the first", true, [](Table& t) { t.goTop(); t.skip(-1); }, {2, false, true}},
        {"indexed skip back from EOF", true, [](Table& t) { t.goTo(0); t.skip(-1); }, {5, false, false}},
        {"indexed goTo ignores the order", true, [](Table& t) { t.goTo(4); }, {4, false, false}},
    };
    for (const auto& c : cases) {
        // Each case opens the table afresh with the same options, so no position or index carries
        // over from the case before it.
        auto t = Table::open(dir.path(), "KEYS.DBF", {true, true});
        if (c.indexed) {
            ASSERT_TRUE(t->setIndex("KEYS"));
        }
        c.act(*t);
        EXPECT_EQ(t->recNo(), c.expected.recNo) << c.meaning;
        EXPECT_EQ(t->eof(), c.expected.eof) << c.meaning;
        EXPECT_EQ(t->bof(), c.expected.bof) << c.meaning;
    }
}

// Walks from goTop until EOF, one skip at a time, and collects the record numbers in the order
// visited. This is the active order: natural order, or key order when an index is set.
std::vector<std::int64_t> scan(Table& t)
{
    std::vector<std::int64_t> seen;
    for (t.goTop(); !t.eof(); t.skip())
        seen.push_back(t.recNo());
    return seen;
}

TEST(TableWalk, ScanFollowsAppendOrderOrIndexOrderAndShowsDeletedRecords)
{
    TempFolder dir;
    makeKeysTable(dir);
    auto t = Table::open(dir.path(), "KEYS.DBF");
    EXPECT_EQ(scan(*t), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(t->setIndex("Keys"));
    // The index name is matched regardless of case ("Keys" finds KEYS). Key order puts the equal
    // keys of records 2 and 4 together, lower record first.
    EXPECT_EQ(scan(*t), (std::vector<std::int64_t>{2, 4, 3, 1, 5}));
    t->goTo(5);
    // Record 5 is deleted yet appeared in both walks, and recCount still counts it.
    EXPECT_TRUE(t->deleted());
    EXPECT_EQ(t->recCount(), 5);
    t->clearIndex();
    // After clearIndex the walk returns to natural record order.
    EXPECT_EQ(scan(*t), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

// With no records, EOF and BOF are both set and the record number is 1, the count plus one.
// Neither skipping nor a seek on an empty index can leave that state.
TEST(TableWalk, EmptyTableIsAtEofAndBof)
{
    TempFolder dir;
    { TableWriter w(dir / "EMPTY.DBF", {{"N", FieldType::Numeric, 3, 0}}); }
    buildIndex(dir / "EMPTY.DBF", dir / "EMPTY.NTX", "N");
    auto t = Table::open(dir.path(), "EMPTY.DBF");
    EXPECT_TRUE(t->eof());
    EXPECT_TRUE(t->bof());
    EXPECT_EQ(t->recNo(), 1);
    t->skip(-1);
    EXPECT_TRUE(t->eof());
    ASSERT_TRUE(t->setIndex("EMPTY"));
    EXPECT_FALSE(t->seek(1.0));
    EXPECT_TRUE(t->eof());
}

// found and recNo are what seek must answer and where it must leave the table. A miss goes to EOF,
// record 6 in the five-record table.
struct SeekCase {
    const char* meaning;
    double key;
    bool found;
    std::int64_t recNo;
};

TEST(TableSeek, NumericKeyFoundOnExactMatch)
{
    TempFolder dir;
    makeKeysTable(dir);
    auto t = Table::open(dir.path(), "KEYS.DBF");
    ASSERT_TRUE(t->setIndex("KEYS.NTX"));
    // Key 10 is held by records 2 and 4. Seek finds only exact numeric keys and returns the record
    // that comes first in index order. It finds deleted records as well.
    const SeekCase cases[] = {
        {"equal keys: the lowest record number first", 10, true, 2},
        {"a single key", 20, true, 3},
        {"a deleted record is found", 40, true, 5},
        {"a key between two keys misses", 15, false, 6},
        {"a fraction no key holds misses", 10.4, false, 6},
        {"zero misses", 0, false, 6},
        {"a negative key misses", -10, false, 6},
        {"a key wider than the field misses", 100000, false, 6},
    };
    for (const auto& c : cases) {
        t->goTop();
        EXPECT_EQ(t->seek(c.key), c.found) << c.meaning;
        EXPECT_EQ(t->eof(), !c.found) << c.meaning;
        EXPECT_EQ(t->recNo(), c.recNo) << c.meaning;
    }
    // A successful seek positions the table, so its character and memo fields read from the record
    // found.
    ASSERT_TRUE(t->seek(30.0));
    EXPECT_EQ(t->text("NAME"), "thirty      ");
    EXPECT_EQ(t->text("NOTE"), "note of thirty");
}

struct TextSeekCase {
    const char* meaning;
    const char* key;
    bool found;
    std::int64_t recNo;
};

TEST(TableSeek, TextKeyFoundWhenAnIndexKeyBeginsWithIt)
{
    TempFolder dir;
    makeWordsTable(dir);
    auto t = Table::open(dir.path(), "words.dbf");
    ASSERT_TRUE(t->setIndex("words"));
    // WORDS.DBF holds eight records, so EOF is record 9. A text key matches when an index key
    // begins with it, and trailing blanks in the sought text count against the blank padding of
    // the stored key. Case counts. The sought text is composed and converted to the stored code
    // page before it is compared. The empty text is a prefix of every key, so it finds the first
    // key in index order, record 8.
    const TextSeekCase cases[] = {
        {"a prefix finds the first key in index order", "ap", true, 2},
        {"equal keys: the lowest record number first", "apple", true, 2},
        {"a longer prefix narrows", "apr", true, 4},
        {"banana comes before band", "ban", true, 1},
        {"a whole word", "band", true, 3},
        {"a trailing blank counts and matches the padding", "band ", true, 3},
        {"a trailing blank counts and misses", "bana ", false, 9},
        {"the whole padded key", "apple   ", true, 2},
        {"case counts", "Band", true, 5},
        {"upper case misses lower-case keys", "BAND", false, 9},
        {"non-ASCII text is sought in its stored form", "\u00E9c", true, 6},
        {"an accent typed apart is sought composed", "e\u0301cl", true, 6},
        {"a text no key begins with", "c", false, 9},
        {"a text longer than the key", "bananas!!", false, 9},
        {"the empty text finds the first key", "", true, 8},
    };
    for (const auto& c : cases) {
        t->goTop();
        EXPECT_EQ(t->seek(std::string_view(c.key)), c.found) << c.meaning;
        EXPECT_EQ(t->eof(), !c.found) << c.meaning;
        EXPECT_EQ(t->recNo(), c.recNo) << c.meaning;
    }
    // Equal keys are kept in record-number order, so the record after the first "apple" (record 2)
    // is the other "apple", record 7.
    t->seek(std::string_view("apple"));
    t->skip();
    EXPECT_EQ(t->recNo(), 7) << "the second equal key follows";
}

TEST(TableSeek, NeedsAnIndexOfTheKeysType)
{
    TempFolder dir;
    makeKeysTable(dir);
    makeWordsTable(dir);
    auto keys = Table::open(dir.path(), "KEYS.DBF");
    // Seeking needs an attached index, and its key type must match: a number on a text index, or
    // text on a numeric index, raises Error.
    EXPECT_THROW(keys->seek(10.0), Error);
    ASSERT_TRUE(keys->setIndex("KEYS"));
    EXPECT_THROW(keys->seek(std::string_view("10")), Error);
    auto words = Table::open(dir.path(), "WORDS.DBF");
    ASSERT_TRUE(words->setIndex("WORDS"));
    EXPECT_THROW(words->seek(1.0), Error);
}

TEST(TableRead, EveryFieldReadsBlankAtEof)
{
    TempFolder dir;
    makeKeysTable(dir);
    auto t = Table::open(dir.path(), "KEYS.DBF");
    // goTo(0) puts the table at EOF. Every field then reads as a blank of its type: 0 for a
    // number, blanks as wide as the field for character and date, false for a logical, and an
    // empty memo.
    t->goTo(0);
    EXPECT_EQ(std::get<double>(t->fieldGet("ANN_NO")), 0.0);
    EXPECT_EQ(str(t->fieldGet("NAME")), std::string(12, ' '));
    EXPECT_EQ(std::get<bool>(t->fieldGet("FLAG")), false);
    EXPECT_EQ(str(t->fieldGet("WHEN")), std::string(8, ' '));
    EXPECT_EQ(str(t->fieldGet("NOTE")), "");
    EXPECT_EQ(t->integer(1), 0);
    // Numeric text comes back trimmed, so a blank number reads as "0", not as padded digits.
    EXPECT_EQ(t->text(1), "0");
    EXPECT_EQ(t->text(2), std::string(12, ' '));
    EXPECT_FALSE(t->logical(3));
    EXPECT_FALSE(t->deleted());
}

TEST(TableRead, FieldsByNameInAnyCaseOrByPosition)
{
    TempFolder dir;
    makeKeysTable(dir);
    auto t = Table::open(dir.path(), "KEYS.DBF");
    t->goTo(3);
    // fieldPos counts from 1 and answers 0 for an unknown name, while fieldGet raises on an
    // unknown name and on positions 0 or 6. The table has five fields.
    EXPECT_EQ(t->fieldPos("name"), 2);
    EXPECT_EQ(t->fieldPos("Nope"), 0);
    EXPECT_EQ(t->text("Name"), t->text(2));
    EXPECT_EQ(t->integer("ann_NO"), 20);
    EXPECT_TRUE(t->logical("flag"));
    EXPECT_EQ(t->text("FLAG"), "T");
    // number on a character field answers 0 and does not raise.
    EXPECT_EQ(t->number("NAME"), 0.0) << "a character field has no number";
    EXPECT_THROW(t->fieldGet("NOPE"), Error);
    EXPECT_THROW(t->fieldGet(0), Error);
    EXPECT_THROW(t->fieldGet(6), Error);
}

TEST(TableRead, NumbersAbove16BitsAndLogicalLetters)
{
    TempFolder dir;
    {
        TableWriter w(dir / "N.DBF", {{"BIG", FieldType::Numeric, 10, 0}, {"FRAC", FieldType::Numeric, 8, 3},
                                      {"L", FieldType::Logical, 1, 0}});
        w.appendRecord({70000.0, 2.5, true});
        w.appendRecord({-42.0, -0.001, false});
    }
    // Logical letters other writers use, and a blank logical.
    std::string bytes = readBytes(dir / "N.DBF");
    // The first record begins after a 32-byte header, one 32-byte descriptor per field and one
    // terminator byte: 32 + 96 + 1 = 129.
    const std::size_t firstRecord = 32 + 3 * 32 + 1;
    // Each record begins with one deletion-flag byte, followed by the field widths 10, 8 and 1,
    // for 20 bytes. The logical field is therefore at offset 1 + 10 + 8 = 19 in each record.
    const std::size_t recordLength = 1 + 10 + 8 + 1;
    bytes[firstRecord + 19] = 'y';
    bytes[firstRecord + recordLength + 19] = ' ';
    writeBytes(dir / "N.DBF", bytes);

    auto t = Table::open(dir.path(), "N.DBF");
    EXPECT_EQ(t->integer("BIG"), 70000);
    EXPECT_DOUBLE_EQ(t->number("FRAC"), 2.5);
    // FRAC is N(8,3), so 2.5 is stored with three decimals and reads back as text "2.500", without
    // the leading blanks.
    EXPECT_EQ(t->text("FRAC"), "2.500");
    // The patched letter 'y' reads as true, and the patched blank in the second record reads as
    // false.
    EXPECT_TRUE(t->logical("L"));
    t->skip();
    EXPECT_EQ(t->integer("BIG"), -42);
    EXPECT_DOUBLE_EQ(t->number("FRAC"), -0.001);
    EXPECT_FALSE(t->logical("L"));
}

// A number 32 bits cannot hold is a damaged or foreign table, not a small number: the read
// raises, naming the table, the field and the record. The ends of the range read as they are.
TEST(TableRead, IntegersOutsideThe32BitRangeRaiseNamingTableFieldAndRecord)
{
    struct Case {
        const char* meaning;
        double stored;
        bool raises;
        std::int32_t read;
    };
    // The smallest value is written -2147483647 - 1 because the literal 2147483648 is not an int,
    // so -2147483648 would not be an int either.
    const Case cases[] = {
        {"the largest 32-bit number", 2147483647.0, false, 2147483647},
        {"the smallest 32-bit number", -2147483648.0, false, -2147483647 - 1},
        {"one past the largest", 2147483648.0, true, 0},
        {"one below the smallest", -2147483649.0, true, 0},
        {"2^32 + 1, which wrapped to 1", 4294967297.0, true, 0},
        {"a fraction is cut first", 2147483647.75, false, 2147483647},
    };
    TempFolder dir;
    {
        // BIG is N(14,2), wide enough to store every case, including the fraction and the numbers
        // beyond 32 bits.
        TableWriter w(dir / "WIDE.DBF", {{"NAME", FieldType::Character, 4, 0}, {"BIG", FieldType::Numeric, 14, 2}});
        for (const Case& c : cases)
            w.appendRecord({std::string("x"), c.stored});
    }
    auto t = Table::open(dir.path(), "WIDE.DBF");
    std::int64_t record = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        // Records are numbered from 1 in the same order the cases were appended.
        t->goTo(++record);
        if (!c.raises) {
            // In range, reading by name and reading by position give the same truncated value. For
            // example, 2147483647.75 is cut to 2147483647 before the range check, so it does not
            // raise.
            EXPECT_EQ(t->integer("BIG"), c.read);
            EXPECT_EQ(t->integer(2), c.read);
            continue;
        }
        // Out of range, both read paths must raise. The lowercase name shows that the message uses
        // the field's stored name, BIG.
        for (const auto& read : {std::function<void()>([&] { t->integer("big"); }),
                                 std::function<void()>([&] { t->integer(2); })}) {
            try {
                read();
                ADD_FAILURE() << "no error";
            } catch (const Error& e) {
                // The table's name appears in what(), while problem() carries the record number
                // and the field.
                EXPECT_NE(std::string(e.what()).find("WIDE.DBF"), std::string::npos) << e.what();
                EXPECT_NE(e.problem().find("record " + std::to_string(record)), std::string::npos) << e.what();
                EXPECT_NE(e.problem().find("field BIG"), std::string::npos) << e.what();
            }
        }
        // The failed integer read does not change the record, and number still returns the stored
        // value exactly.
        EXPECT_DOUBLE_EQ(t->number("BIG"), c.stored) << "the number itself still reads";
    }
}

} // namespace
} // namespace xbase::test
