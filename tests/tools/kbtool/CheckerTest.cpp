// kbtool check on a damaged copy of the sample: each kind of broken pointer is reported with
// its table and record.

#include "../../support/FileBytes.h"
#include "TestFolder.h"

#include "Checker.h"

#include "kb/Layouts.h"
#include "platform/xbase/Table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;
using kbtooltest::TestFolder;
using testing::HasSubstr;
namespace L = kb::layouts;
namespace ntx = testsupport::ntx;

// Opens the table named by the layout in DIR, moves to RECORD, stores VALUE in FIELD and commits,
// so the changed number is on disk before the checker opens the same file; each call opens the
// table afresh.
void put(const fs::path& dir, const kb::TableLayout& layout, std::int64_t record, const std::string& field, double value)
{
    auto table = xbase::Table::open(dir, layout.fileName);
    table->goTo(record);
    table->fieldPut(field, value);
    table->commit();
}

using testsupport::readBytes;
using testsupport::writeBytes;

unsigned u16(const std::string& bytes, std::size_t at)
{
    // Reads a little-endian 16-bit value: the byte at AT is the low half and the next byte the
    // high half. The casts to unsigned char stop bytes above 0x7F from sign-extending, so bytes
    // 0x41 0x01 give 0x0141, which is 321.
    return unsigned(static_cast<unsigned char>(bytes[at])) | unsigned(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// Writes TEXT, right-aligned, into the bytes of a field of a record: the memo block numbers,
// which the table layer does not write.
void putBytes(const fs::path& dir, const kb::TableLayout& layout, std::int64_t record, const std::string& field,
              const std::string& text)
{
    // The table's bytes are edited directly and written back whole, bypassing the table layer.
    std::string bytes = readBytes(dir / layout.fileName);
    std::size_t offset = 1; // the deletion flag
    // Field descriptors are 32 bytes each, starting after the 32-byte header and ending at the
    // 0x0D terminator, and byte 16 of each is the field's length. A name matches only when a NUL
    // follows it, so ENIGMA would not match a longer name starting with those letters.
    for (std::size_t d = 32; bytes[d] != '\x0D'; d += 32) {
        const std::size_t length = static_cast<unsigned char>(bytes[d + 16]);
        if (bytes.compare(d, field.size(), field) == 0 && bytes[d + field.size()] == '\0') {
            // Header bytes 8 and 10 hold the header length and the record length, so the field
            // starts at header + (record - 1) × record length + offset. With a 321-byte header,
            // 50-byte records, record 3 and offset 6 that is 321 + 100 + 6 = 427.
            const std::size_t at = u16(bytes, 8) + std::size_t(record - 1) * u16(bytes, 10) + offset;
            // Pads TEXT on the left with blanks up to the field's length, so "12x" in a 10-byte
            // field is written as seven blanks followed by "12x".
            bytes.replace(at, length, std::string(length - text.size(), ' ') + text);
            writeBytes(dir / layout.fileName, bytes);
            return;
        }
        // Each field before the match adds its length, which builds up the wanted field's byte
        // offset within the record.
        offset += length;
    }
    // Reached only when the terminator comes before any descriptor with that name; the test then
    // fails, naming both the table and the field.
    FAIL() << layout.fileName << " has no field " << field;
}

// The memo file with every end mark turned into a blank: each memo runs on to the end.
void removeEndMarks(const fs::path& dir, const std::string& memoFile)
{
    std::string bytes = readBytes(dir / memoFile);
    // Starts past the first 512 bytes, the memo file's header block, so only memo contents lose
    // their 0x1A marks.
    std::replace(bytes.begin() + 512, bytes.end(), '\x1A', ' ');
    writeBytes(dir / memoFile, bytes);
}

// The record of MASTEN.DBF that heads the survey topic's focused chain (key 1): record 1,
// followed by its continuation blocks, records 2 and 3.
struct Damage {
    // Used as the test's name by INSTANTIATE_TEST_SUITE_P, so it must stay a valid identifier.
    const char* name;
    // Damages the copied knowledge base folder it is given.
    std::function<void(const fs::path&)> apply;
    // Text that the joined report must contain. It may be only the tail of a line: the NTX cases
    // leave out the folder in front of the index name, which differs on every run.
    const char* expected;
};

// A function-local static is built on its first call, so INSTANTIATE_TEST_SUITE_P can read its
// size during static initialisation, and every test indexes the same list.
const std::vector<Damage>& damages()
{
    static const std::vector<Damage> list{
        {"SlotNamesNoElement", [](const fs::path& d) { put(d, L::mastenDbf(), 4, "ANN2", 9998); },
         "MASTEN.DBF record 4 (key 2): slot 2 names element 9998, which does not exist"},
        {"ContinuationPastTheEnd", [](const fs::path& d) { put(d, L::mastenDbf(), 2, "HEURMAX", 999); },
         "MASTEN.DBF record 2 (key 1): HEURMAX names record 999, past the last record"},
        {"UnreachableContinuation", [](const fs::path& d) { put(d, L::mastenDbf(), 1, "ANN51", 0); },
         "MASTEN.DBF record 2 (key 1): no chain reaches this block"},
        {"ContinuationLoop", [](const fs::path& d) { put(d, L::mastenDbf(), 2, "HEURMAX", 1); },
         "MASTEN.DBF record 2 (key 1): HEURMAX leads back to record 1, already in this chain"},
        {"ItemAfterTheEnd", [](const fs::path& d) { put(d, L::mastenDbf(), 4, "ANN7", 60); },
         "MASTEN.DBF record 4 (key 2): slot 7 holds 60 after the list ended at slot 6"},
        {"TopicKeyWithoutChain", [](const fs::path& d) { put(d, L::koralDbf(), 2, "HEAP", 7777); },
         "KORAL.DBF record 2 (topic 'Scientific method'): HEAP 7777 names no chain"},
        {"ElementWithoutSource", [](const fs::path& d) { put(d, L::dravelinDbf(), 51, "AI", 9999); },
         "DRAVELIN.DBF record 51 (element 51): AI names source 9999"},
        {"RelatedTopicMissing", [](const fs::path& d) { put(d, L::dravelinDbf(), 51, "FARG_C5", 31000); },
         "FARG_C5 names topic 31000"},
        {"WebOwnerMissing", [](const fs::path& d) { put(d, L::ovrimDbf(), 241, "FLT", 8888); },
         "OVRIM.DBF record 241: FLT names element 8888"},
        {"ConnotationNamesNoWebSource", [](const fs::path& d) { put(d, L::soldexDbf(), 1, "ANN1", 4000); },
         "SOLDEX.DBF record 1 (key Bias): slot 1 names web-source record 4000, which does not exist"},
        {"ArticleMissing", [](const fs::path& d) { put(d, L::tolvenDbt(), 1, "AHA1", 555); },
         "TOLVEN.DBT record 1 (key 1): slot 1 names article 555"},
        {"PatternWithoutChain", [](const fs::path& d) { put(d, L::varnoltDbt(), 1, "RUMEK", 77); },
         "VARNOLT.DBT record 1 (pattern 77): MIRVA.DBF holds no chain"},
        {"MissingIndex", [](const fs::path& d) { fs::remove(d / L::galdurDbf().indexFileName()); },
         "GALDUR.DBF: its index Galdur.NTX is missing"},
        {"MemoWithoutEndMark", [](const fs::path& d) { removeEndMarks(d, "DRAVELIN.DBT"); },
         "DRAVELIN.DBF record 1: memo field FCM: DRAVELIN.DBT: the memo at block 1 runs to the end of the file "
         "without its end mark"},
        {"MemoBlockPastTheEnd", [](const fs::path& d) { putBytes(d, L::pelkDbf(), 3, "NORAND", "999999"); },
         "PELK.DBF record 3: memo field NORAND: PELK.DBT: memo block 999999 lies outside the memo file"},
        {"MemoBlockNotANumber", [](const fs::path& d) { putBytes(d, L::proxellDbf(), 2, "ENIGMA", "12x"); },
         "PROXELL.DBF record 2: memo field ENIGMA holds no block number"},
        {"MissingTable", [](const fs::path& d) { fs::remove(d / "PELK.DBF"); }, "PELK.DBF: cannot be opened"},
        {"IndexKeyNotItsRecords",
         [](const fs::path& d) {
             // Lowers the fifth character of the key naming record 5, turning '00003' into
             // '00002'. The keys stay in order, so the checker finds this only by comparing each
             // key with the record it names.
             testsupport::damageFile(d / "Masten.NTX", [](std::string& b) { --b[ntx::keyAt(ntx::itemNaming(b, 5)) + 4]; });
         },
         "/Masten.NTX: the index holds key '00002' for record 5, whose key is '00003'"},
        {"IndexKeysMovedToOtherRecords",
         [](const fs::path& d) {
             // The keys stay where they are while records 60 and 61 trade places, so key '00060'
             // now names record 61.
             testsupport::damageFile(d / "Dravelin.NTX", [](std::string& b) { ntx::swapRecords(b, 60, 61); });
         },
         "/Dravelin.NTX: the index holds key '00060' for record 61, whose key is '00061'"},
        // Keys out of order name both keys, their records and the pages they lie on: here the
        // last key of the first leaf and the root key after it, then two keys of one leaf.
        {"IndexKeysOutOfOrderAcrossPages",
         [](const fs::path& d) {
             testsupport::damageFile(d / "Dravelin.NTX", [](std::string& b) { ntx::swapKeys(b, 60, 61); });
         },
         "/Dravelin.NTX: the keys are out of order: key '00061' of record 60 on page 1024 comes before the lower "
         "key '00060' of record 61 on page 6144"},
        {"IndexKeyByteChangedOutOfOrder",
         [](const fs::path& d) {
             // Setting the first character of record 10's key to '9' makes '00010' read '90010',
             // which then sorts after its neighbour '00011' on the same page.
             testsupport::damageFile(d / "Dravelin.NTX",
                                     [](std::string& b) { b[ntx::keyAt(ntx::itemNaming(b, 10))] = '9'; });
         },
         "/Dravelin.NTX: the keys are out of order: key '90010' of record 10 on page 1024 comes before the lower "
         "key '00011' of record 11 on page 1024"},
        {"UniqueIndexLeavingOutKeys",
         [](const fs::path& d) {
             testsupport::damageFile(d / "Dravelin.NTX", [](std::string& b) {
                 // Byte 278 set to 1 is the unique flag, as the CLI test names it. Together with
                 // the root's key count lowered by one, this leaves record 241's key out, and the
                 // check reports it by name.
                 b[278] = 1;
                 b[ntx::root(b)] = char(ntx::keyCount(b, ntx::root(b)) - 1);
             });
         },
         "/Dravelin.NTX: the unique index leaves out key '00241' of record 241"},
    };
    return list;
}

class CheckDamage : public testing::TestWithParam<std::size_t> {};

TEST_P(CheckDamage, IsReported)
{
    // GetParam() is an index into damages(), so one list both names and drives every case.
    const Damage& damage = damages()[GetParam()];
    TestFolder folder;
    // Each case damages its own copy of the built sample, so no case sees another case's damage.
    fs::copy(kbtooltest::builtSample(), folder / "kb");
    damage.apply(folder / "kb");
    const kbtool::CheckReport report = kbtool::checkKnowledgeBase(folder / "kb");
    // Joining every problem into one string lets the expected text match within any single
    // reported line.
    std::string all;
    for (const auto& problem : report.problems)
        all += problem + "\n";
    EXPECT_THAT(all, HasSubstr(damage.expected));
}

// The range is half-open and covers indexes 0 to size - 1. The generator gives each case its
// Damage name in the test output.
INSTANTIATE_TEST_SUITE_P(Kbtool, CheckDamage, testing::Range<std::size_t>(0, damages().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) { return std::string(damages()[info.param].name); });

TEST(Check, TheUndamagedSampleHasNoProblems)
{
    // The undamaged sample is checked in place. The lower bounds on chains and links show that the
    // check actually walked the base, rather than passing because it found nothing to read.
    const kbtool::CheckReport report = kbtool::checkKnowledgeBase(kbtooltest::builtSample());
    EXPECT_TRUE(report.ok());
    EXPECT_GT(report.chains, 250u);
    EXPECT_GT(report.links, 3000u);
}

} // namespace
