// NTX indexes: a page tree written out by hand, and the writer's trees read back and checked.

#include "Fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace xbase::test {
namespace {

// Every page, the header included, is this size, so page n starts at byte n * kPage.
constexpr std::size_t kPage = 1024;

// K N3 with the values 5, 1, 3, 4, 2 in records 1 to 5.
void makeSmallTable(const TempFolder& dir)
{
    TableWriter w(dir / "SMALL.DBF", {{"K", FieldType::Numeric, 3, 0}});
    for (const double v : {5.0, 1.0, 3.0, 4.0, 2.0})
        w.appendRecord({v});
}

// A page with KEYS (record, key text) in the slots SLOTORDER names, CHILDREN left of each key
// and the last child in slot N.
std::string page(int maxItems, std::size_t itemSize, const std::vector<std::pair<std::uint32_t, std::string>>& keys,
                 const std::vector<std::uint32_t>& children, const std::vector<int>& slotOrder)
{
    // The key count goes at byte 0, then maxItems + 1 two-byte offsets from the page start, then
    // the item slots. Each item holds a four-byte child page offset, a four-byte record number and
    // the key text.
    std::string p(kPage, '\0');
    // With 76 keys a page the offsets take 2 + 2 * 77 = 156 bytes, which is where the slots begin.
    const std::size_t slotsStart = 2 + 2 * std::size_t(maxItems + 1);
    put16(p, 0, static_cast<std::uint16_t>(keys.size()));
    for (int i = 0; i <= maxItems; ++i) {
        // Offset entries past the end of slotOrder point at the slot of the same number.
        const int slot = i < int(slotOrder.size()) ? slotOrder[std::size_t(i)] : i;
        put16(p, 2 + 2 * std::size_t(i), static_cast<std::uint16_t>(slotsStart + std::size_t(slot) * itemSize));
    }
    // There is one item more than there are keys, and the last one carries only the rightmost
    // child.
    for (std::size_t i = 0; i <= keys.size(); ++i) {
        const int slot = i < slotOrder.size() ? slotOrder[i] : int(i);
        const std::size_t at = slotsStart + std::size_t(slot) * itemSize;
        // A leaf is given no children and writes 0 into every child field.
        put32(p, at, children.empty() ? 0 : children[i]);
        if (i < keys.size()) {
            put32(p, at + 4, keys[i].first);
            keys[i].second.copy(p.data() + at + 8, keys[i].second.size());
        }
    }
    return p;
}

TEST(NtxReader, ReadsAHandWrittenTwoLevelTree)
{
    TempFolder dir;
    makeSmallTable(dir);
    // Key length 3: items of 11 bytes, (1022 / 13) - 1 = 77, made even: 76 keys a page.
    const int maxItems = 76;
    const std::size_t itemSize = 11;
    std::string header(kPage, '\0');
    put16(header, 0, 6);
    put16(header, 2, 1);
    // The root's byte offset goes at 4, the item size 11 = 8 + 3 at 12, the key length at 14 and
    // the maximum keys a page at 18. The value 38 at 20 is half of 76, and the key expression
    // starts at 22.
    put32(header, 4, 2 * kPage); // the root
    put16(header, 12, 11);
    put16(header, 14, 3);
    put16(header, 18, 76);
    put16(header, 20, 38);
    std::string("k").copy(header.data() + 22, 1);
    // Leaves at pages 1 and 3, the root at page 2; the first leaf stores its keys in reversed
    // slots, so only the offset table gives their order.
    const std::string left = page(maxItems, itemSize, {{2, "001"}, {5, "002"}}, {}, {2, 1, 0});
    const std::string root = page(maxItems, itemSize, {{3, "003"}}, {1 * kPage, 3 * kPage}, {});
    const std::string right = page(maxItems, itemSize, {{4, "004"}, {1, "005"}}, {}, {});
    // Page 0 is the header, page 1 the left leaf, page 2 the root and page 3 the right leaf,
    // matching the child offsets 1 * kPage and 3 * kPage.
    writeBytes(dir / "SMALL.NTX", header + left + root + right);

    auto t = Table::open(dir.path(), "SMALL.DBF");
    // The extension is completed, so "SMALL" finds SMALL.NTX.
    ASSERT_TRUE(t->setIndex("SMALL"));
    std::vector<std::int64_t> order;
    for (t->goTop(); !t->eof(); t->skip())
        order.push_back(t->recNo());
    // Keys 001 to 005 hold records 2, 5, 3, 4 and 1, which are the records with the values 1 to 5.
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 5, 3, 4, 1}));
    // 4 is found in the right leaf and 3 in the root itself, while 6 is above every key.
    EXPECT_TRUE(t->seek(4.0));
    EXPECT_EQ(t->recNo(), 4);
    EXPECT_TRUE(t->seek(3.0));
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_FALSE(t->seek(6.0));
}

// Walks the tree in the file independently of the reader: answers the keys in order and
// checks that every page holds at most the maximum and every leaf lies at the same depth.
struct TreeFacts {
    // Keys with their records, in the order the walk meets them.
    std::vector<std::pair<std::string, std::uint32_t>> keys;
    std::set<int> leafDepths;
    int fullest = 0;
    // Starts above any count, so the first non-root page lowers it.
    int emptiestNonRoot = 1 << 20;
};

void walk(const std::string& file, std::uint32_t offset, int depth, bool isRoot, TreeFacts& facts)
{
    // The maximum keys a page and the key length come from header bytes 18 and 14; counts and
    // offsets are little-endian.
    const int maxItems = static_cast<unsigned char>(file[18]) | (static_cast<unsigned char>(file[19]) << 8);
    const std::size_t keyLength = static_cast<unsigned char>(file[14]);
    const int count = static_cast<unsigned char>(file[offset]) | (static_cast<unsigned char>(file[offset + 1]) << 8);
    facts.fullest = std::max(facts.fullest, count);
    if (!isRoot)
        facts.emptiestNonRoot = std::min(facts.emptiestNonRoot, count);
    ASSERT_LE(count, maxItems);
    // Entry i of the offset table, relative to the page, turned into a byte offset in the file.
    const auto slot = [&](int i) {
        return offset + (static_cast<unsigned char>(file[offset + 2 + 2 * std::size_t(i)])
                         | (static_cast<unsigned char>(file[offset + 3 + 2 * std::size_t(i)]) << 8));
    };
    bool leaf = true;
    // The walk is in order: child i is visited before key i, and the item after the last key holds
    // only the last child.
    for (int i = 0; i <= count; ++i) {
        const std::uint32_t child = get32(file, slot(i));
        if (child != 0) {
            leaf = false;
            walk(file, child, depth + 1, false, facts);
        }
        if (i < count)
            facts.keys.emplace_back(file.substr(slot(i) + 8, keyLength), get32(file, slot(i) + 4));
    }
    // A page whose items all have child 0 is a leaf. Its depth is recorded, so leaves at unequal
    // depths show up as more than one entry.
    if (leaf)
        facts.leafDepths.insert(depth);
}

TEST(NtxWriter, BuildsBalancedTreesTheReaderWalks)
{
    // With a 5-byte key an item is 13 bytes, and (1022 / 15) - 1 = 67 made even gives 66 keys a
    // page. So 66 keys fit the root, 67 and 68 force the first split, and the larger counts need
    // more levels.
    for (const int n : {0, 1, 66, 67, 68, 200, 4557, 20000}) {
        TempFolder dir;
        std::vector<double> values;
        // Seeded with n, so each size draws the same values on every run.
        std::mt19937 random(static_cast<unsigned>(n));
        {
            TableWriter w(dir / "T.DBF", {{"KEY", FieldType::Numeric, 5, 0}});
            for (int i = 0; i < n; ++i) {
                values.push_back(double(random() % (n / 2 + 1))); // many equal keys
                w.appendRecord({values.back()});
            }
        }
        buildIndex(dir / "T.DBF", dir / "T.NTX", "KEY");
        const std::string file = readBytes(dir / "T.NTX");
        TreeFacts facts;
        walk(file, get32(file, 4), 0, true, facts);
        ASSERT_EQ(facts.keys.size(), std::size_t(n));
        EXPECT_EQ(facts.leafDepths.size(), 1u) << n << " keys: leaves at one depth";
        // A tree of one page may hold fewer keys; every other page must hold at least half of 66.
        if (n > 66) {
            EXPECT_GE(facts.emptiestNonRoot, 33) << n << " keys: pages at least half full";
        }
        // Keys are zero-padded to one width, so the byte order of the text is numeric order, and
        // pairs with the same key sort by record.
        EXPECT_TRUE(std::is_sorted(facts.keys.begin(), facts.keys.end())) << n << " keys: key then record order";

        auto t = Table::open(dir.path(), "T.DBF");
        ASSERT_TRUE(t->setIndex("T"));
        std::int64_t visited = 0;
        // The reader's index order must visit the same records as the walk of the file.
        for (t->goTop(); !t->eof(); t->skip(), ++visited) {
            ASSERT_EQ(t->recNo(), facts.keys[std::size_t(visited)].second);
        }
        EXPECT_EQ(visited, n);
        // A step of n / 50 samples about fifty values, and the floor of 1 keeps a size below 50
        // from stepping by zero.
        for (int i = 0; i < n; i += std::max(1, n / 50)) {
            ASSERT_TRUE(t->seek(values[std::size_t(i)]));
            // Position of the first record holding the value, counted from 1 as record numbers
            // are.
            const auto first = std::find(values.begin(), values.end(), values[std::size_t(i)]) - values.begin() + 1;
            EXPECT_EQ(t->recNo(), first) << "the lowest record of an equal key";
        }
    }
}

TEST(NtxWriter, UniqueIndexKeepsTheFirstRecordOfEachKey)
{
    TempFolder dir;
    {
        TableWriter w(dir / "U.DBF", {{"NAME", FieldType::Character, 6, 0}});
        for (const char* name : {"pear", "fig", "pear", "apple", "fig"})
            w.appendRecord({std::string(name)});
    }
    // The last argument asks for a unique index, and the field name is given in lower case.
    buildIndex(dir / "U.DBF", dir / "U.NTX", "name", true);
    const std::string file = readBytes(dir / "U.NTX");
    // Byte 278 of the header holds the unique flag, and the key expression is stored in upper case
    // with a NUL after it at 22.
    EXPECT_EQ(file[278], 1);
    EXPECT_EQ(file.substr(22, 5), std::string("NAME\0", 5));
    auto t = Table::open(dir.path(), "U.DBF");
    ASSERT_TRUE(t->setIndex("u.ntx"));
    std::vector<std::int64_t> order;
    for (t->goTop(); !t->eof(); t->skip())
        order.push_back(t->recNo());
    // Apple is record 4, fig first appears in record 2 and pear in record 1; the later duplicates,
    // records 3 and 5, are left out.
    EXPECT_EQ(order, (std::vector<std::int64_t>{4, 2, 1}));
}

TEST(NtxWriter, RefusesKeysItCannotStore)
{
    TempFolder dir;
    {
        TableWriter w(dir / "B.DBF", {{"N", FieldType::Numeric, 4, 0}, {"M", FieldType::Memo, 10, 0},
                                      {"WIDE", FieldType::Character, 400, 0}});
        // Only N and M are given, so WIDE is written blank. The single record holds -5, for which
        // numericKey has no key.
        w.appendRecord({-5.0, std::string("memo")});
    }
    EXPECT_THROW(buildIndex(dir / "B.DBF", dir / "B.NTX", "N"), Error) << "negative keys";
    EXPECT_THROW(buildIndex(dir / "B.DBF", dir / "B.NTX", "M"), Error) << "a memo key";
    EXPECT_THROW(buildIndex(dir / "B.DBF", dir / "B.NTX", "WIDE"), Error) << "a key too long for a page";
    EXPECT_THROW(buildIndex(dir / "B.DBF", dir / "B.NTX", "NONE"), Error) << "no such field";
}

TEST(NtxIndexAttach, CompletesTheExtensionAndFindsTheFileInAnyCase)
{
    TempFolder dir;
    makeKeysTable(dir);
    // Renamed to mixed case, so a lookup matching case exactly would miss it.
    std::filesystem::rename(dir / "KEYS.NTX", dir / "Keys.Ntx");
    auto t = Table::open(dir.path(), "keys.DBF");
    EXPECT_EQ(t->path().filename(), "KEYS.DBF") << "the name on disk is kept";
    EXPECT_TRUE(t->setIndex("KEYS"));
    EXPECT_TRUE(t->setIndex("keys.ntx"));
    EXPECT_FALSE(t->setIndex("Other"));
    // A given extension is not replaced by .ntx, so keys.idx is looked for and not found.
    EXPECT_FALSE(t->setIndex("keys.idx")) << "a given extension is kept";
}

} // namespace
} // namespace xbase::test
