// Exclusive use holds between processes, and holds across a Pack.

#include "Fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xbase::test {
namespace {

// Exit codes of the child. If a signal ends the child, the parent answers -1, which matches none
// of them.
enum Outcome { Opened = 10, Refused = 11, OtherFault = 12 };

// Tries to open the table from another process.
int openFromAnotherProcess(const TempFolder& dir, OpenOptions options)
{
    // The child tries the open and reports through its exit code while the parent waits. So each
    // call is a fresh process holding no lock of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        int outcome = OtherFault;
        try {
            auto t = Table::open(dir.path(), "TRACE.DBF", options);
            outcome = t->recCount() >= 0 ? Opened : OtherFault;
        } catch (const Error& e) {
            // Only an error whose problem text mentions "already" counts as a refusal.
            outcome = std::string(e.problem()).find("already") != std::string::npos ? Refused : OtherFault;
        } catch (...) {
        }
        ::_exit(outcome);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void makeTrace(const TempFolder& dir)
{
    TableWriter w(dir / "TRACE.DBF", {{"LEVEL", FieldType::Numeric, 1, 0}});
    for (int i = 1; i <= 4; ++i)
        w.appendRecord({double(i)});
}

// OpenOptions is built from two flags: a first flag of false is an exclusive open, and {true,
// true} is a shared one.
constexpr OpenOptions kExclusive{false, false};
constexpr OpenOptions kShared{true, true};

TEST(TableLock, ExclusiveUseHoldsAcrossAPack)
{
    TempFolder dir;
    makeTrace(dir);
    auto t = Table::open(dir.path(), "TRACE.DBF", kExclusive);
    EXPECT_EQ(openFromAnotherProcess(dir, kExclusive), Refused);
    EXPECT_EQ(openFromAnotherProcess(dir, kShared), Refused);
    EXPECT_EQ(openFromAnotherProcess(dir, {false, true}), Refused) << "read-only exclusive is exclusive too";

    t->goTo(2);
    t->deleteRecord();
    // Pack rewrites the table, and the checks after it show the exclusive hold still covers the
    // packed file.
    t->pack();
    EXPECT_EQ(openFromAnotherProcess(dir, kExclusive), Refused) << "the packed file is held too";
    EXPECT_EQ(openFromAnotherProcess(dir, kShared), Refused);
    t->pack();
    EXPECT_EQ(openFromAnotherProcess(dir, kExclusive), Refused) << "and after a second pack";

    t->close();
    EXPECT_EQ(openFromAnotherProcess(dir, kExclusive), Opened);
}

TEST(TableLock, SharedOpenersShareAndKeepExclusiveOut)
{
    TempFolder dir;
    makeTrace(dir);
    auto t = Table::open(dir.path(), "TRACE.DBF", kShared);
    EXPECT_EQ(openFromAnotherProcess(dir, kShared), Opened);
    EXPECT_EQ(openFromAnotherProcess(dir, kExclusive), Refused);
    // Destroying the only shared opener releases its hold, so an exclusive open succeeds.
    t.reset();
    EXPECT_EQ(openFromAnotherProcess(dir, kExclusive), Opened);
}

TEST(TableLock, ASecondExclusiveOpenInTheSameProcessIsRefused)
{
    TempFolder dir;
    makeTrace(dir);
    auto t = Table::open(dir.path(), "TRACE.DBF");
    try {
        // The lower-case name reaches the same file, and the error names it as it is on disk.
        Table::open(dir.path(), "trace.dbf");
        ADD_FAILURE() << "opened twice";
    } catch (const Error& e) {
        EXPECT_EQ(std::filesystem::path(e.file()).filename(), "TRACE.DBF");
        EXPECT_EQ(e.problem(), "the table is already in use");
    }
}

} // namespace
} // namespace xbase::test
