// The command line: usage, help, check and dump.

#include "../../support/FileBytes.h"
#include "TestFolder.h"

#include "Cli.h"
#include "Builder.h"
#include "Synth.h"

#include "kb/Layouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The exit status and both output streams of one command run in process.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the command with string streams in place of standard output and error, so each test sees
// exactly what was written to each stream.
Result run(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = kbtool::runCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// Six malformed command lines are tried: no arguments, an unknown command, build with one folder,
// a zero scale, a scale that is not a number, and a dump order of X. Each must exit with status 2
// and print the usage on the error stream.
TEST(Cli, MalformedCommandLinesGetTheUsage)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"build", "only-one"}, {"synth", "--scale", "0", "out"}, {"synth", "--scale", "x1", "out"},
             {"dump", "T.DBF", "--order", "X"}}) {
        const Result result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr("usage: kbtool build SOURCE_DIR OUT_DIR"));
    }
}

// Both spellings of help must give status 0, print the usage including the synth line on standard
// output, and leave the error stream empty.
TEST(Cli, HelpPrintsTheUsageToStandardOutput)
{
    for (const std::string option : {"--help", "-h"}) {
        const Result result = run({option});
        EXPECT_EQ(result.status, 0) << option;
        EXPECT_THAT(result.out, StartsWith("usage: kbtool build SOURCE_DIR OUT_DIR")) << option;
        EXPECT_THAT(result.out, HasSubstr("kbtool synth --scale N OUT_DIR")) << option;
        EXPECT_EQ(result.err, "") << option;
    }
}

TEST(Cli, CheckReportsTheCounts)
{
    const Result result = run({"check", kbtooltest::builtSample().string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr(": 18 tables, 1371 records"));
    EXPECT_THAT(result.out, HasSubstr("no problems"));
    // A folder that does not exist makes check exit with status 1.
    EXPECT_EQ(run({"check", (kbtooltest::builtSample() / "none").string()}).status, 1);
}

TEST(Cli, DumpPrintsRecordsInRecordOrderOrInIndexOrder)
{
    const auto table = (kbtooltest::builtSample() / "DRAVELIN.DBF").string();
    // Without --index the dump lists records in record order, after a first line naming the table,
    // its record count, and each field's type and width.
    const Result plain = run({"dump", table});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_THAT(plain.out, StartsWith("DRAVELIN.DBF: 300 records in record order; fields ANN_NO N5 AI N4 FCM M10"));
    EXPECT_THAT(plain.out, HasSubstr("\n57: ANN_NO=57 AI="));
    EXPECT_THAT(plain.out, HasSubstr("FARG_A29=T"));

    const auto masten = (kbtooltest::builtSample() / "MASTEN.DBF").string();
    // With --index the same table is listed in the order of the named NTX file.
    const Result indexed = run({"dump", masten, "--index", kb::layouts::mastenDbf().indexFileName()});
    ASSERT_EQ(indexed.status, 0) << indexed.err;
    EXPECT_THAT(indexed.out, HasSubstr("in the order of Masten.NTX"));
    // Key 1 (the survey) has three blocks, records 1 to 3; the last key is a fuzzy chain's.
    EXPECT_THAT(indexed.out, HasSubstr("\n1: HEURISTIC=1 HEURMAX=2 ARTMAP=2 ANN1=51 "));
    EXPECT_THAT(indexed.out, HasSubstr("\n3: HEURISTIC=1 ARTMAP=2 ANN1=151 "));

    // A missing index file gives status 1 and an error that names the file.
    const Result missing = run({"dump", masten, "--index", "Nothing.ntx"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("Nothing.ntx"));
}

namespace fs = std::filesystem;
using namespace testsupport::ntx;
using testsupport::get32;
using testsupport::put32;

// Every index of the sample and of generated bases (whose larger indexes are a level or two
// deeper) leads to every record; small damage to one that would hide records, or show them
// under another key, is refused, naming the file and the fault.
TEST(Cli, DumpLeadsToEveryRecordThroughAnIndexAndRefusesOneThatHidesRecords)
{
    kbtooltest::TestFolder folder;
    const fs::path synth = folder / "synth";
    // Generated bases at scales 10 and 40 are written into the test folder beside the sample, so
    // deeper indexes are covered too.
    kbtool::writeKnowledgeBase(kbtool::synthesize(10), synth);
    const fs::path synth40 = folder / "synth40";
    kbtool::writeKnowledgeBase(kbtool::synthesize(40), synth40);
    for (const fs::path& base : {kbtooltest::builtSample(), synth, synth40}) {
        for (const kb::TableLayout* layout : kb::layouts::all()) {
            // Layouts without an index are skipped, since only indexed tables have a second order
            // to compare.
            if (layout->indexName.empty())
                continue;
            SCOPED_TRACE(base.string() + " " + layout->indexFileName());
            const Result plain = run({"dump", (base / layout->fileName).string()});
            const Result indexed = run({"dump", (base / layout->fileName).string(), "--index", layout->indexFileName()});
            ASSERT_EQ(indexed.status, 0) << indexed.err;
            // Equal line counts in the plain and the indexed dump show that the index reached as
            // many records as record order lists.
            EXPECT_EQ(std::count(indexed.out.begin(), indexed.out.end(), '\n'),
                      std::count(plain.out.begin(), plain.out.end(), '\n'));
        }
    }

    struct Case {
        const char* meaning;
        fs::path base;
        const kb::TableLayout& layout;
        std::function<void(std::string&)> damage;
        const char* fault;
    };
    const Case cases[] = {
        {"the root's key count lowered by one", kbtooltest::builtSample(), kb::layouts::dravelinDbf(),
         [](std::string& b) { b[root(b)] = char(keyCount(b, root(b)) - 1); }, "the index names 240 of the 300 records"},
        {"the header's root pointed at a leaf", kbtooltest::builtSample(), kb::layouts::dravelinDbf(),
         [](std::string& b) { put32(b, 4, firstLeaf(b)); }, "the index names 60 of the 300 records"},
        {"every child of the root set to 0", kbtooltest::builtSample(), kb::layouts::dravelinDbf(),
         [](std::string& b) {
             // The loop runs to keyCount inclusive, so the root's pointer after its last key is
             // cleared as well. Only the root's own keys remain, and the expected text counts them
             // as 4.
             for (std::size_t i = 0; i <= keyCount(b, root(b)); ++i)
                 put32(b, item(b, root(b), i), 0);
         },
         "the index names 4 of the 300 records"},
        {"a leaf key naming its neighbour's record", kbtooltest::builtSample(), kb::layouts::dravelinDbf(),
         [](std::string& b) { put32(b, item(b, firstLeaf(b), 1) + 4, get32(b, item(b, firstLeaf(b), 0) + 4)); },
         "twice"},
        {"a deep index's leaf key count lowered by one", synth, kb::layouts::soldexDbf(),
         [](std::string& b) { b[firstLeaf(b)] = char(keyCount(b, firstLeaf(b)) - 1); }, "is the first it leaves out"},
        {"a deep index's root pointing past a level to a leaf", synth, kb::layouts::soldexDbf(),
         [](std::string& b) { put32(b, item(b, root(b), 0), firstLeaf(b)); }, "the leaves lie at different depths"},
        {"a key's last byte one lower, the keys still in order", kbtooltest::builtSample(), kb::layouts::mastenDbf(),
         [](std::string& b) { --b[keyAt(itemNaming(b, 5)) + 4]; },
         "the index holds key '00002' for record 5, whose key is '00003'"},
        {"two keys' record numbers swapped", kbtooltest::builtSample(), kb::layouts::dravelinDbf(),
         [](std::string& b) { swapRecords(b, 60, 61); }, "the index holds key '00060' for record 61, whose key is '00061'"},
        {"the unique flag set and the root's key count lowered by one", kbtooltest::builtSample(),
         kb::layouts::dravelinDbf(),
         [](std::string& b) {
             b[278] = 1;
             b[root(b)] = char(keyCount(b, root(b)) - 1);
         },
         "the unique index leaves out key '00241' of record 241"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        // Every case starts from a fresh copy. The old copy is removed first, because copying onto
        // files that already exist fails.
        const fs::path copy = folder / "damaged";
        fs::remove_all(copy);
        fs::copy(c.base, copy);
        const fs::path index = copy / c.layout.indexFileName();
        // Only the index file is damaged and the table is left intact, so whatever is refused
        // comes from the index.
        testsupport::damageFile(index, c.damage);
        const Result dumped = run({"dump", (copy / c.layout.fileName).string(), "--index", c.layout.indexFileName()});
        // Status 1 with an empty standard output shows that the index is refused before any record
        // is listed. The error begins with the index's full path and a colon.
        EXPECT_EQ(dumped.status, 1);
        EXPECT_TRUE(dumped.out.empty()) << "nothing is listed";
        EXPECT_THAT(dumped.err, HasSubstr(index.string() + ": "));
        EXPECT_THAT(dumped.err, HasSubstr(c.fault));
    }
}

} // namespace
