// Missing, truncated and damaged table, memo and index files: each gives an xbase::Error that
// names the file and the fault, never a crash, a hang or a read out of range.

#include "Fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace xbase::test {
namespace {

// How far runToStage goes before it stops: open the table only, open it and attach the index, or
// also read every field of every record. Each case names the first stage by which its fault must
// be reported.
enum class Stage { Open, SetIndex, Read };

// One damage to the freshly built KEYS files, with the stage by which it must raise an Error whose
// file is `file` and whose text contains `problem`.
struct CorruptCase {
    const char* meaning;
    const char* file; // the file damaged, and the one the message must name
    // Edits the whole file's bytes in memory before they are written back. The `remove` lambda is
    // instead a marker that tells the loop to delete the file.
    std::function<void(std::string&)> damage;
    Stage stage;
    const char* problem; // a part of the message
};

// KEYS.DBF: header 193 bytes (five fields), records of 1 + 5 + 12 + 1 + 8 + 10 = 37 bytes.
constexpr std::size_t kHeader = 193;
// 193 = a 32-byte file header + five 32-byte field descriptors + the 1-byte end mark. A record is
// the deletion byte followed by the five fields, 37 bytes in all.
constexpr std::size_t kRecord = 37;
// The first field starts just after the deletion byte. NOTE starts at 1 + 5 + 12 + 1 + 8 = 27 and
// holds the 10-byte memo block reference.
constexpr std::size_t kAnnNoAt = 1;  // ANN_NO within a record
constexpr std::size_t kNoteAt = 27; // NOTE within a record
// KEYS.NTX: one leaf, the root, at 1024; keys of 5 bytes give items of 13 and 66 keys a page,
// so the item slots start at 2 + 2 * 67 = 136 within the page.
constexpr std::size_t kRoot = 1024;
// 1024 + 136 = 1160. Item i begins at kItem0 + i * 13, with its child pointer at +0, its record
// number at +4 and its 5-byte key at +8, as the cases below write them.
constexpr std::size_t kItem0 = kRoot + 136;
constexpr std::size_t kItemSize = 13;
// The index page size, used when a test appends a page of its own to an index file.
constexpr std::size_t kPageSizeForTest = 1024;

// Gives every slot of the root (its five keys and the one after them) the child CHILD, so the
// root reads as an inner page.
void setRootChildren(std::string& ntx, std::uint32_t child)
{
    // Writes by fixed position, so it relies on the built root keeping its items in slot order. It
    // writes six slots: five keys and the slot after them.
    for (std::size_t i = 0; i <= 5; ++i)
        put32(ntx, kItem0 + i * kItemSize, child);
}

// Opens KEYS.DBF in DIR, attaches the KEYS index, then reads each field of each record in
// record-number order. It returns early at the requested stage. Any Error propagates to the
// caller, and the table is closed when the function leaves.
void runToStage(const TempFolder& dir, Stage stage)
{
    auto t = Table::open(dir.path(), "KEYS.DBF");
    if (stage == Stage::Open)
        return;
    t->setIndex("KEYS");
    if (stage == Stage::SetIndex)
        return;
    // Records and fields count from 1. Reading every field reaches the memo file, so memo faults
    // show up only at Stage::Read.
    for (std::int64_t r = 1; r <= t->recCount(); ++r) {
        t->goTo(r);
        for (int f = 1; f <= t->fieldCount(); ++f)
            t->fieldGet(f);
    }
}

// Each case rebuilds the fixture in a new TempFolder, so no damage carries over from one case to
// the next.
TEST(CorruptFiles, EachFaultIsAnErrorNamingTheFile)
{
    // Every lambda has its own type, so target<decltype(remove)>() is non-null only for a
    // std::function built from this lambda. The other no-op-looking damages are told apart from it
    // by type.
    const auto remove = [](std::string&) {}; // marker: the file is deleted instead
    // Worked numbers: the record count set to 9 at header offset 4 against 5 records on file; a
    // cut at header + 2 records + 7 bytes leaves 2 whole records. In the index header, the test
    // writes the root offset at 4, the item size at 12, keys a page at 18, the key expression from
    // 22 and the unique flag at 278. An item offset of 1020 would let a 13-byte item run to 1033,
    // past the 1024-byte page. The child at 65536 lies beyond the 2048-byte file of header page
    // plus root. In the last case, 2 * kRecord selects record 3.
    const CorruptCase cases[] = {
        {"table missing", "KEYS.DBF", remove, Stage::Open, "does not exist"},
        {"table empty", "KEYS.DBF", [](std::string& b) { b.clear(); }, Stage::Open, "too short for a table header"},
        {"not a dBASE III table", "KEYS.DBF", [](std::string& b) { b[0] = '\x30'; }, Stage::Open, "not a dBASE III table"},
        {"header length past the end", "KEYS.DBF", [](std::string& b) { put16(b, 8, 60000); }, Stage::Open,
         "runs past the end of the file"},
        {"header length too small", "KEYS.DBF", [](std::string& b) { put16(b, 8, 20); }, Stage::Open, "bad header length"},
        {"field list without its end mark", "KEYS.DBF", [](std::string& b) { b[kHeader - 1] = 'A'; }, Stage::Open,
         "no end mark"},
        {"unknown field type", "KEYS.DBF", [](std::string& b) { b[32 + 11] = 'Q'; }, Stage::Open, "unknown type 'Q'"},
        {"field of width 0", "KEYS.DBF", [](std::string& b) { b[64 + 16] = 0; }, Stage::Open, "has width 0"},
        {"record length not matching the fields", "KEYS.DBF", [](std::string& b) { put16(b, 10, 50); }, Stage::Open,
         "does not match its fields"},
        {"record count beyond the file", "KEYS.DBF", [](std::string& b) { put32(b, 4, 9); }, Stage::Open,
         "states 9 records but the file holds only 5"},
        {"file cut inside a record", "KEYS.DBF", [](std::string& b) { b.resize(kHeader + 2 * kRecord + 7); },
         Stage::Open, "states 5 records but the file holds only 2"},
        {"memo reference that is no number", "KEYS.DBF",
         [](std::string& b) { b.replace(kHeader + kNoteAt, 10, "abcdefghij"); }, Stage::Read, "holds no block number"},
        {"memo file missing", "KEYS.DBT", remove, Stage::Open, "does not exist"},
        {"memo file shorter than its header", "KEYS.DBT", [](std::string& b) { b.resize(100); }, Stage::Open,
         "shorter than its 512-byte header"},
        {"memo block past the end", "KEYS.DBT", [](std::string& b) { b.resize(1024); }, Stage::Read,
         "lies outside the memo file"},
        {"memo cut before its end mark", "KEYS.DBT", [](std::string& b) { b.resize(512 + 5); }, Stage::Read,
         "without its end mark"},
        {"index shorter than its header", "KEYS.NTX", [](std::string& b) { b.resize(500); }, Stage::SetIndex,
         "shorter than its header page"},
        {"index signature", "KEYS.NTX", [](std::string& b) { put16(b, 0, 99); }, Stage::SetIndex, "not an NTX index"},
        {"item size not key length + 8", "KEYS.NTX", [](std::string& b) { put16(b, 12, 3); }, Stage::SetIndex,
         "bad key length"},
        {"keys a page beyond a page", "KEYS.NTX", [](std::string& b) { put16(b, 18, 500); }, Stage::SetIndex,
         "the header gives 500 keys a page, more than the 67 keys of 5 bytes that fit in a page of 1024 bytes"},
        {"fewer than two keys a page", "KEYS.NTX", [](std::string& b) { put16(b, 18, 1); }, Stage::SetIndex,
         "the header gives 1 keys a page; every index page holds at least 2"},
        {"root outside the file", "KEYS.NTX", [](std::string& b) { put32(b, 4, 999 * 1024); }, Stage::SetIndex,
         "outside the index"},
        {"root not on a page boundary", "KEYS.NTX", [](std::string& b) { put32(b, 4, 1030); }, Stage::SetIndex,
         "the root page is at offset 1030, which is not on a page boundary"},
        {"root at the header", "KEYS.NTX", [](std::string& b) { put32(b, 4, 0); }, Stage::SetIndex,
         "the root page is at offset 0, which is the header page"},
        {"key expression without its end", "KEYS.NTX", [](std::string& b) { b.replace(22, 256, std::string(256, 'A')); },
         Stage::SetIndex, "no end"},
        {"unknown key expression", "KEYS.NTX", [](std::string& b) { std::string("UPPER(NAME)").copy(b.data() + 22, 11); },
         Stage::SetIndex, "is not a field of the table"},
        {"key on a memo field", "KEYS.NTX", [](std::string& b) { std::string("NOTE\0\0", 6).copy(b.data() + 22, 6); },
         Stage::SetIndex, "neither character nor numeric"},
        {"key length not the field's", "KEYS.NTX", [](std::string& b) { std::string("NAME\0\0", 6).copy(b.data() + 22, 6); },
         Stage::SetIndex, "does not match field NAME"},
        {"a page that is its own child", "KEYS.NTX", [](std::string& b) { setRootChildren(b, kRoot); },
         Stage::SetIndex, "reached twice"},
        {"child outside the file", "KEYS.NTX", [](std::string& b) { setRootChildren(b, 64 * 1024); }, Stage::SetIndex,
         "page 1024: the child page of key 1 is at offset 65536, which lies outside the index (2048 bytes)"},
        {"more keys than a page holds", "KEYS.NTX", [](std::string& b) { put16(b, kRoot, 200); }, Stage::SetIndex,
         "page 1024 holds 200 keys, more than the 66 a page holds"},
        {"item offset outside the page", "KEYS.NTX", [](std::string& b) { put16(b, kRoot + 2, 1020); }, Stage::SetIndex,
         "outside the page"},
        {"record number beyond the table", "KEYS.NTX", [](std::string& b) { put32(b, kItem0 + 4, 99); },
         Stage::SetIndex, "names record 99"},
        {"record number 0", "KEYS.NTX", [](std::string& b) { put32(b, kItem0 + 4, 0); }, Stage::SetIndex,
         "names record 0"},
        {"keys out of order", "KEYS.NTX", [](std::string& b) { b.replace(kItem0 + 8, 5, "99999"); }, Stage::SetIndex,
         "the keys are out of order: key '99999' of record 2 on page 1024 comes before the lower key '00010' of "
         "record 4 on page 1024"},
        {"a key byte changed to a control byte, the keys still in order", "KEYS.NTX",
         [](std::string& b) { b[kItem0 + 8 + 4] = '\x01'; }, Stage::SetIndex,
         "the index holds key '0001\\x01' for record 2, whose key is '00010'"},
        {"the unique flag set over a key two records bear", "KEYS.NTX", [](std::string& b) { b[278] = 1; },
         Stage::SetIndex, "the unique index holds key '00010' twice, for records 2 and 4"},
        {"a key field holding a negative number", "KEYS.DBF",
         [](std::string& b) { b.replace(kHeader + 2 * kRecord + kAnnNoAt, 5, "  -20"); }, Stage::SetIndex,
         "record 3: field ANN_NO holds '  -20', which an index key cannot take (negative or not a number)"},
    };
    // Each case starts again from a fresh, undamaged set of KEYS files.
    for (const auto& c : cases) {
        TempFolder dir;
        makeKeysTable(dir);
        const auto target = dir / c.file;
        // Only the `remove` marker deletes the file. Every other case rewrites the file with its
        // damaged bytes.
        if (c.damage.target<decltype(remove)>() != nullptr) {
            std::filesystem::remove(target);
        } else {
            std::string bytes = readBytes(target);
            c.damage(bytes);
            writeBytes(target, bytes);
        }
        try {
            // If runToStage returns normally, the fault went unnoticed. ADD_FAILURE records that
            // and lets the remaining cases run.
            runToStage(dir, c.stage);
            ADD_FAILURE() << c.meaning << ": no error";
        } catch (const Error& e) {
            // Only the file name is compared, so any folder in Error::file() is ignored.
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), c.file) << c.meaning << ": " << e.what();
            // The problem text need only appear somewhere in what(), not match it whole.
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << c.meaning << ": " << e.what();
        }
    }
}

// TREE.DBF: K N3 holding 0 to 199; TREE.NTX on K. Keys of 3 bytes give items of 11 bytes and
// 76 keys a page, so the index is a root page over leaves.
constexpr std::size_t kTreeItem = 11;
// 2 bytes of key count + 77 two-byte slot offsets (76 keys + the slot after them) = 158. This is
// the offset of item 0 when a page is built by hand.
constexpr std::size_t kTreeSlots = 2 + 2 * 77;

// The inner block ends the writer's life before buildIndex reads TREE.DBF. K runs from 0 to 199,
// so record n holds key n - 1.
void makeTreeTable(const TempFolder& dir)
{
    {
        TableWriter w(dir / "TREE.DBF", {{"K", FieldType::Numeric, 3, 0}});
        for (int k = 0; k < 200; ++k)
            w.appendRecord({double(k)});
    }
    buildIndex(dir / "TREE.DBF", dir / "TREE.NTX", "K");
}

// The root page's file offset is stored at byte 4 of the header page.
std::uint32_t treeRoot(const std::string& ntx) { return get32(ntx, 4); }
// Keeps the low 16 bits of the 32-bit read at the page start, which hold the page's key count.
std::size_t keyCount(const std::string& ntx, std::uint32_t page) { return get32(ntx, page) & 0xFFFF; }
// Where the child pointer of slot I of PAGE sits (slot COUNT: the one after the last key).
std::size_t childAt(const std::string& ntx, std::uint32_t page, std::size_t i)
{
    // The slot table begins 2 bytes into the page. Each entry is a 16-bit offset of an item from
    // the page start, and the child pointer is the item's first 4 bytes.
    return page + (get32(ntx, page + 2 + 2 * i) & 0xFFFF);
}
// The child left of the root's first key. This holds only while the tree is two levels, root over
// leaves.
std::uint32_t firstLeaf(const std::string& ntx) { return get32(ntx, childAt(ntx, treeRoot(ntx), 0)); }
// The record number and the key of key I of PAGE.
std::uint32_t recAt(const std::string& ntx, std::uint32_t page, std::size_t i) { return get32(ntx, childAt(ntx, page, i) + 4); }
// Keys in TREE.NTX are 3 bytes and start 8 bytes into the item.
std::string keyAt(const std::string& ntx, std::uint32_t page, std::size_t i) { return ntx.substr(childAt(ntx, page, i) + 8, 3); }
// The child left of key I of PAGE (I = the key count: the child after the last key).
std::uint32_t childOf(const std::string& ntx, std::uint32_t page, std::size_t i)
{
    return get32(ntx, childAt(ntx, page, i));
}

// A page tree whose pages are neither a clean leaf nor a clean inner page, whose children point
// between pages, whose key counts are past what a page holds, or whose keys are out of order:
// the index is refused when it is attached, with a message that names the file, the page and
// the fault. A leaf pointer of 0 on an inner page used to be read as "no child" and hid the
// keys below it.
TEST(CorruptFiles, ADamagedPageTreeIsAnErrorNamingTheFileAndTheFault)
{
    // `problem` builds the expected message from the undamaged file, so real offsets, keys and
    // record numbers are used rather than hard-coded ones.
    struct Case {
        const char* meaning;
        std::function<void(std::string&)> damage;
        std::function<std::string(const std::string&)> problem; // from the undamaged file
    };
    const auto root = [](const std::string& b) { return std::to_string(treeRoot(b)); };
    const Case cases[] = {
        {"no child left of a key on an inner page",
         [](std::string& b) { put32(b, childAt(b, treeRoot(b), 1), 0); },
         [&](const std::string& b) {
             // Zeroing the child of slot 1 leaves key 1 with a child and key 2 without one, so the
             // root is a mix of leaf and inner page.
             return "page " + root(b) + " is neither a leaf nor an inner page: key 1 has child page "
                    + std::to_string(get32(b, childAt(b, treeRoot(b), 0))) + ", key 2 has no child page";
         }},
        {"no child after the last key of an inner page",
         [](std::string& b) { put32(b, childAt(b, treeRoot(b), keyCount(b, treeRoot(b))), 0); },
         [&](const std::string& b) {
             // Only the slot after the last key loses its child. The keys keep theirs.
             return "page " + root(b) + " is neither a leaf nor an inner page: key 1 has child page "
                    + std::to_string(get32(b, childAt(b, treeRoot(b), 0)))
                    + ", the slot after the last key has no child page";
         }},
        {"a child on a leaf (an empty page added to the file)",
         [](std::string& b) {
             // The new page starts at the old file size, which is why the expected message uses
             // b.size() of the undamaged file.
             const auto added = static_cast<std::uint32_t>(b.size());
             b.append(kPageSizeForTest, '\0');
             // Fills the 77 slot offsets as a built page lays them out. The key count stays 0, so
             // the added page is a valid, empty page.
             for (std::size_t i = 0; i <= 76; ++i)
                 put16(b, added + 2 + 2 * i, static_cast<std::uint16_t>(kTreeSlots + i * kTreeItem));
             // Slot 2 is key 3. The first leaf now has one child among its keyless slots.
             put32(b, childAt(b, firstLeaf(b), 2), added);
         },
         [](const std::string& b) {
             return "page " + std::to_string(firstLeaf(b)) + " is neither a leaf nor an inner page: key 1 has no "
                    + "child page, key 3 has child page " + std::to_string(b.size());
         }},
        {"a child inside the file but not on a page boundary",
         [](std::string& b) { put32(b, childAt(b, treeRoot(b), 0), firstLeaf(b) + 10); },
         [&](const std::string& b) {
             // firstLeaf + 10 is inside the file but 10 bytes past a page start.
             return "page " + root(b) + ": the child page of key 1 is at offset " + std::to_string(firstLeaf(b) + 10)
                    + ", which is not on a page boundary (pages are 1024 bytes)";
         }},
        {"a child past the end of the file",
         [](std::string& b) { put32(b, childAt(b, treeRoot(b), keyCount(b, treeRoot(b))), 1024 * 1024); },
         [&](const std::string& b) {
             // 1048576 = 1024 * 1024, far beyond the index file's size.
             return "page " + root(b) + ": the child page after the last key is at offset 1048576, which lies "
                    + "outside the index (" + std::to_string(b.size()) + " bytes)";
         }},
        {"a leaf holding more keys than a page holds",
         [](std::string& b) { put16(b, firstLeaf(b), 77); },
         [](const std::string& b) {
             // A count of 77 on a leaf, where the message gives 76 keys as the page limit.
             return "page " + std::to_string(firstLeaf(b)) + " holds 77 keys, more than the 76 a page holds";
         }},
        {"a header giving more keys a page than fit",
         [](std::string& b) { put16(b, 18, 78); },
         [](const std::string&) {
             return std::string("the header gives 78 keys a page, more than the 77 keys of 3 bytes that fit in a page "
                                "of 1024 bytes");
         }},
        // Keys out of order name both keys, their records and the page each lies on: the key met
        // before a key in key order may lie on the page above it or below it.
        {"the keys of two leaf items swapped",
         [](std::string& b) {
             // Only the 3 key bytes of items 0 and 1 are swapped; their record numbers stay.
             const std::size_t first = childAt(b, firstLeaf(b), 0) + 8;
             const std::size_t second = childAt(b, firstLeaf(b), 1) + 8;
             for (std::size_t i = 0; i < 3; ++i)
                 std::swap(b[first + i], b[second + i]);
         },
         [](const std::string& b) {
             // After the swap, item 0 holds the original key of item 1 with record recAt(0), and
             // item 1 holds the lower original key of item 0 with record recAt(1). Both lie on the
             // first leaf.
             const std::string leaf = std::to_string(firstLeaf(b));
             return "the keys are out of order: key '" + keyAt(b, firstLeaf(b), 1) + "' of record "
                    + std::to_string(recAt(b, firstLeaf(b), 0)) + " on page " + leaf + " comes before the lower key '"
                    + keyAt(b, firstLeaf(b), 0) + "' of record " + std::to_string(recAt(b, firstLeaf(b), 1))
                    + " on page " + leaf;
         }},
        {"a leaf's last key raised above the root key after it",
         [](std::string& b) { b.replace(childAt(b, firstLeaf(b), keyCount(b, firstLeaf(b)) - 1) + 8, 3, "999"); },
         [&](const std::string& b) {
             // In key order, the leaf's last key is followed by the root's first key. Raising the
             // leaf key to '999' puts it above that root key, on another page.
             const std::size_t last = keyCount(b, firstLeaf(b)) - 1;
             return "the keys are out of order: key '999' of record " + std::to_string(recAt(b, firstLeaf(b), last))
                    + " on page " + std::to_string(firstLeaf(b)) + " comes before the lower key '"
                    + keyAt(b, treeRoot(b), 0) + "' of record " + std::to_string(recAt(b, treeRoot(b), 0))
                    + " on page " + root(b);
         }},
        {"a root key raised above the first key of the leaf after it",
         [](std::string& b) { b.replace(childAt(b, treeRoot(b), 0) + 8, 3, "999"); },
         [&](const std::string& b) {
             // In key order, the root's first key is followed by the first key of the child right
             // of it (slot 1). That key now sorts below '999'.
             const std::uint32_t next = childOf(b, treeRoot(b), 1);
             return "the keys are out of order: key '999' of record " + std::to_string(recAt(b, treeRoot(b), 0))
                    + " on page " + root(b) + " comes before the lower key '" + keyAt(b, next, 0) + "' of record "
                    + std::to_string(recAt(b, next, 0)) + " on page " + std::to_string(next);
         }},
        {"a leaf key's first byte changed to a control byte",
         [](std::string& b) { b[childAt(b, firstLeaf(b), 1) + 8] = '\x01'; },
         [](const std::string& b) {
             // With 0x01 as its first byte, item 1's key sorts below item 0's key. The message
             // shows the control byte escaped as \x01.
             const std::string leaf = std::to_string(firstLeaf(b));
             return "the keys are out of order: key '" + keyAt(b, firstLeaf(b), 0) + "' of record "
                    + std::to_string(recAt(b, firstLeaf(b), 0)) + " on page " + leaf
                    + " comes before the lower key '\\x01" + keyAt(b, firstLeaf(b), 1).substr(1) + "' of record "
                    + std::to_string(recAt(b, firstLeaf(b), 1)) + " on page " + leaf;
         }},
        {"a leaf key's first byte changed to a letter of the tables' code page",
         [](std::string& b) { b[childAt(b, firstLeaf(b), 0) + 8] = '\xE9'; },
         [](const std::string& b) {
             // With 0xE9 as its first byte, item 0's key sorts above item 1's key. The expected
             // text writes that byte as the character U+00E9.
             const std::string leaf = std::to_string(firstLeaf(b));
             return "the keys are out of order: key '\u00E9" + keyAt(b, firstLeaf(b), 0).substr(1) + "' of record "
                    + std::to_string(recAt(b, firstLeaf(b), 0)) + " on page " + leaf + " comes before the lower key '"
                    + keyAt(b, firstLeaf(b), 1) + "' of record " + std::to_string(recAt(b, firstLeaf(b), 1))
                    + " on page " + leaf;
         }},
    };
    // SCOPED_TRACE tags every failure below with the case's meaning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        TempFolder dir;
        makeTreeTable(dir);
        const std::string original = readBytes(dir / "TREE.NTX");
        // The helpers assume a root over leaves. ASSERT ends the test if the built index is not
        // shaped that way.
        ASSERT_GE(keyCount(original, treeRoot(original)), 2u) << "the index is a root over leaves";
        std::string bytes = original;
        c.damage(bytes);
        writeBytes(dir / "TREE.NTX", bytes);
        // Built from the undamaged bytes, as each case's problem expects.
        const std::string problem = c.problem(original);
        // Only TREE.NTX is damaged, so the table itself must still open.
        auto t = Table::open(dir.path(), "TREE.DBF");
        try {
            t->setIndex("TREE");
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), "TREE.NTX") << e.what();
            // problem() must match exactly. The fuller what() need only mention TREE.NTX.
            EXPECT_EQ(e.problem(), problem);
            EXPECT_NE(std::string(e.what()).find("TREE.NTX"), std::string::npos) << e.what();
        }
    }
}

// Small damage that leaves a sound page tree which names fewer records, or one twice, or one
// under a key that is not the record's, or whose leaves lie at different depths; or a unique
// index that leaves out a key of the table: each used to load and hide records from every walk
// and seek. TREE holds records 1 to 200 in key order, so the first record left out is the lowest.
TEST(CorruptFiles, AnIndexThatDoesNotNameEachRecordOnceUnderItsKeyIsAnErrorNamingTheFault)
{
    // Each case's damage leaves a tree whose shape passes, so only the check of records, keys or
    // depth can catch it.
    struct Case {
        const char* meaning;
        std::function<void(std::string&)> damage;
        std::function<std::string(const std::string&)> problem; // from the undamaged file
    };
    // Builds the message for an index that names NAMED of the 200 records, with FIRST the lowest
    // record missing.
    const auto leftOut = [](std::size_t named, std::uint32_t first) {
        return "the index names " + std::to_string(named) + " of the 200 records of the table; record "
               + std::to_string(first) + " is the first it leaves out";
    };
    // Root pointed at the first leaf: only that leaf's keys are named, and the first record
    // missing is the one under the root's first key, which follows them in key order. A leaf's
    // count lowered: 199 are named, and the leaf's old last key is missing.
    const Case cases[] = {
        {"the root's key count lowered by one: its last key and the child after it are lost",
         [](std::string& b) { put16(b, treeRoot(b), std::uint16_t(keyCount(b, treeRoot(b)) - 1)); },
         [&](const std::string& b) {
             const std::uint32_t root = treeRoot(b);
             // The child after the root's last key is itself a leaf, since the tree is two levels.
             const std::uint32_t lastChild = get32(b, childAt(b, root, keyCount(b, root)));
             // Lost are the root's last key (1 record) plus every key in that last child. Records
             // follow key order, so the root's last key is the lowest record lost.
             return leftOut(200 - 1 - keyCount(b, lastChild), recAt(b, root, keyCount(b, root) - 1));
         }},
        {"a leaf's key count lowered by one",
         [](std::string& b) { put16(b, firstLeaf(b), std::uint16_t(keyCount(b, firstLeaf(b)) - 1)); },
         [&](const std::string& b) { return leftOut(199, recAt(b, firstLeaf(b), keyCount(b, firstLeaf(b)) - 1)); }},
        {"the header's root pointed at the first leaf",
         [](std::string& b) { put32(b, 4, firstLeaf(b)); },
         [&](const std::string& b) { return leftOut(keyCount(b, firstLeaf(b)), recAt(b, treeRoot(b), 0)); }},
        {"every child of the root set to 0: the root reads as a leaf",
         [](std::string& b) {
             // With every child zeroed, the root reads as a leaf that names only its own keys.
             // Record 1 (key 0) sits in the first leaf, so it is the first one left out.
             for (std::size_t i = 0; i <= keyCount(b, treeRoot(b)); ++i)
                 put32(b, childAt(b, treeRoot(b), i), 0);
         },
         [&](const std::string& b) { return leftOut(keyCount(b, treeRoot(b)), 1); }},
        {"a leaf key's record number set to its neighbour's",
         [](std::string& b) { put32(b, childAt(b, firstLeaf(b), 1) + 4, recAt(b, firstLeaf(b), 0)); },
         [](const std::string& b) {
             const std::string leaf = std::to_string(firstLeaf(b));
             // Both items lie on the first leaf, so the message names the same page twice.
             return "the index names record " + std::to_string(recAt(b, firstLeaf(b), 0)) + " twice: on page " + leaf
                    + " and on page " + leaf;
         }},
        {"a leaf pushed one level down, under an inner page of its own added to the file",
         [](std::string& b) {
             const auto added = static_cast<std::uint32_t>(b.size());
             const std::uint32_t leaf = firstLeaf(b);
             b.append(kPageSizeForTest, '\0');
             for (std::size_t i = 0; i <= 76; ++i)
                 put16(b, added + 2 + 2 * i, static_cast<std::uint16_t>(kTreeSlots + i * kTreeItem));
             // With no keys, slot 0 is the slot after the keys. Its item at kTreeSlots gets the
             // old first leaf as child.
             put32(b, added + kTreeSlots, leaf); // no keys, only the child after them
             // The root's first child becomes the added page. The old first leaf falls to depth 3,
             // while the leaf under root slot 1 stays at depth 2.
             put32(b, childAt(b, treeRoot(b), 0), added);
         },
         [](const std::string& b) {
             return "the leaves lie at different depths: page " + std::to_string(firstLeaf(b)) + " at depth 3, page "
                    + std::to_string(get32(b, childAt(b, treeRoot(b), 1))) + " at depth 2";
         }},
        {"a leaf key's last digit one lower, the keys still in order",
         [](std::string& b) { --b[childAt(b, firstLeaf(b), 5) + 8 + 2]; },
         [](const std::string& b) {
             // The message gives the key as stored, one lower in its last byte, beside the key the
             // record actually holds.
             std::string lowered = keyAt(b, firstLeaf(b), 5);
             --lowered.back();
             return "the index holds key '" + lowered + "' for record " + std::to_string(recAt(b, firstLeaf(b), 5))
                    + ", whose key is '" + keyAt(b, firstLeaf(b), 5) + "'";
         }},
        {"two leaf keys' record numbers swapped",
         [](std::string& b) { testsupport::ntx::swapItemRecords(b, childAt(b, firstLeaf(b), 0), childAt(b, firstLeaf(b), 1)); },
         [](const std::string& b) {
             // After the swap, item 0's key is stored with item 1's record, whose own key is item
             // 1's key.
             return "the index holds key '" + keyAt(b, firstLeaf(b), 0) + "' for record "
                    + std::to_string(recAt(b, firstLeaf(b), 1)) + ", whose key is '" + keyAt(b, firstLeaf(b), 1) + "'";
         }},
        {"the unique flag set and a leaf's key count lowered by one",
         [](std::string& b) {
             // Header byte 278 marks the index unique. With one key dropped from a leaf, the check
             // must report the missing key rather than a record count.
             b[278] = 1;
             put16(b, firstLeaf(b), std::uint16_t(keyCount(b, firstLeaf(b)) - 1));
         },
         [](const std::string& b) {
             // After the count drops, the dropped key is the original leaf's last one.
             const std::size_t last = keyCount(b, firstLeaf(b)) - 1;
             return "the unique index leaves out key '" + keyAt(b, firstLeaf(b), last) + "' of record "
                    + std::to_string(recAt(b, firstLeaf(b), last));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        TempFolder dir;
        makeTreeTable(dir);
        const std::string original = readBytes(dir / "TREE.NTX");
        ASSERT_GE(keyCount(original, treeRoot(original)), 2u) << "the index is a root over leaves";
        {
            auto t = Table::open(dir.path(), "TREE.DBF");
            ASSERT_TRUE(t->setIndex("TREE")) << "the undamaged index loads";
        }
        std::string bytes = original;
        c.damage(bytes);
        writeBytes(dir / "TREE.NTX", bytes);
        auto t = Table::open(dir.path(), "TREE.DBF");
        try {
            t->setIndex("TREE");
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), "TREE.NTX") << e.what();
            EXPECT_EQ(e.problem(), c.problem(original));
        }
    }
}

// Random damage to every file: the layer answers with an Error or with data, nothing else.
TEST(CorruptFiles, RandomDamageNeverCrashes)
{
    // One folder serves all 900 rounds, because each round restores the file it damaged.
    TempFolder dir;
    {
        TableWriter w(dir / "R.DBF", {{"K", FieldType::Numeric, 5, 0}, {"NAME", FieldType::Character, 20, 0},
                                      {"NOTE", FieldType::Memo, 10, 0}});
        // 7919 shares no factor with 1000, so i * 7919 % 1000 gives 600 distinct keys in scattered
        // order. For example, i = 1 gives 919 and i = 2 gives 838.
        for (int i = 0; i < 600; ++i)
            w.appendRecord({double((i * 7919) % 1000), "name " + std::to_string(i), "memo " + std::to_string(i)});
    }
    buildIndex(dir / "R.DBF", dir / "R.NTX", "K");
    // The pristine bytes, kept in the same order as `names`, to damage afresh and to restore after
    // each round.
    const std::string originals[] = {readBytes(dir / "R.DBF"), readBytes(dir / "R.DBT"), readBytes(dir / "R.NTX")};
    const char* names[] = {"R.DBF", "R.DBT", "R.NTX"};
    // A fixed seed makes every run apply the same damage.
    std::mt19937 random(1234);
    int errors = 0;
    for (int round = 0; round < 900; ++round) {
        // The three files take turns, 300 rounds each.
        const int which = round % 3;
        std::string bytes = originals[which];
        // Each round changes 1 to 4 bytes.
        const int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i) {
            // Headers and page starts hold most of the structure: aim there half the time.
            const std::size_t span = random() % 2 == 0 ? std::min<std::size_t>(bytes.size(), which == 2 ? 300 : 200)
                                                       : bytes.size();
            // Half the time the change falls in the first 300 bytes of the index or the first 200
            // of the other files, or anywhere if the file is shorter.
            std::size_t at = random() % span;
            // For the index, half the time the change moves into the first 160 bytes of a random
            // page, the header page included. bytes.size() / 1024 is the number of whole pages.
            if (which == 2 && random() % 2 == 0)
                at = (random() % (bytes.size() / 1024)) * 1024 + random() % 160;
            // The new byte may equal the old one.
            bytes[at] = char(random());
        }
        // One round in eight also cuts the file to a random shorter length, possibly 0, after the
        // changes.
        if (random() % 8 == 0)
            bytes.resize(random() % bytes.size());
        writeBytes(dir / names[which], bytes);
        try {
            auto t = Table::open(dir.path(), "R.DBF", {true, true});
            t->setIndex("R");
            // Walks in index order and reads all three fields, the memo included, so every file is
            // read.
            for (t->goTop(); !t->eof(); t->skip()) {
                t->fieldGet(1);
                t->fieldGet(2);
                t->fieldGet(3);
            }
            // Also exercises a seek through the damaged tree.
            t->seek(500.0);
        } catch (const Error&) {
            ++errors;
        }
        // Restored, so damage never builds up over rounds.
        writeBytes(dir / names[which], originals[which]);
    }
    // More than 100 of the 900 rounds must end in an Error, showing that damage is detected and
    // not merely survived.
    EXPECT_GT(errors, 100) << "the damage was noticed";
}

} // namespace
} // namespace xbase::test
