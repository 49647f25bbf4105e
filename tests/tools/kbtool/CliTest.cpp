// The command line: usage, check and dump.

#include "TestFolder.h"

#include "Cli.h"

#include "kb/Layouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result run(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = kbtool::runCommand(args, out, err);
    return {status, out.str(), err.str()};
}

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

TEST(Cli, CheckReportsTheCounts)
{
    const Result result = run({"check", kbtooltest::builtSample().string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr(": 18 tables, 1371 records"));
    EXPECT_THAT(result.out, HasSubstr("no problems"));
    EXPECT_EQ(run({"check", (kbtooltest::builtSample() / "none").string()}).status, 1);
}

TEST(Cli, DumpPrintsRecordsInRecordOrderOrInIndexOrder)
{
    const auto table = (kbtooltest::builtSample() / "DRAVELIN.DBF").string();
    const Result plain = run({"dump", table});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_THAT(plain.out, StartsWith("DRAVELIN.DBF: 300 records in record order; fields ANN_NO N5 AI N4 FCM M10"));
    EXPECT_THAT(plain.out, HasSubstr("\n57: ANN_NO=57 AI="));
    EXPECT_THAT(plain.out, HasSubstr("FARG_A29=T"));

    const auto masten = (kbtooltest::builtSample() / "MASTEN.DBF").string();
    const Result indexed = run({"dump", masten, "--index", kb::layouts::mastenDbf().indexFileName()});
    ASSERT_EQ(indexed.status, 0) << indexed.err;
    EXPECT_THAT(indexed.out, HasSubstr("in the order of Masten.NTX"));
    // Key 1 (the survey) has three blocks, records 1 to 3; the last key is a fuzzy chain's.
    EXPECT_THAT(indexed.out, HasSubstr("\n1: HEURISTIC=1 HEURMAX=2 ARTMAP=2 ANN1=51 "));
    EXPECT_THAT(indexed.out, HasSubstr("\n3: HEURISTIC=1 ARTMAP=2 ANN1=151 "));

    const Result missing = run({"dump", masten, "--index", "Nothing.ntx"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("Nothing.ntx"));
}

} // namespace
