// Writing: FieldPut, Append, Delete, Commit, Pack, and the writes refused to keep data sound.

#include "Fixtures.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xbase::test {
namespace {

// TRACE.DBF: BOOK_URL C256, WHEN C10, LEVEL N1, like the visit trace.
void makeTrace(const TempFolder& dir, int rows)
{
    // The field names are given in mixed case. The tests reach them in upper and lower case, so
    // name matching ignores case.
    TableWriter w(dir / "TRACE.DBF", {{"Book_URL", FieldType::Character, 256, 0},
                                      {"When", FieldType::Character, 10, 0},
                                      {"Level", FieldType::Numeric, 1, 0}});
    // Each row's label "row N" comes before " |" and titles() reads it back. LEVEL is i % 5 + 1,
    // which is 1 to 5, so it fits the one-digit field.
    for (int i = 1; i <= rows; ++i)
        w.appendRecord({"row " + std::to_string(i) + " | https://example.org/" + std::to_string(i),
                        std::string("2024-01-0") + char('0' + i % 10), double(i % 5 + 1)});
}

// Walks the table in order and keeps the part of BOOK_URL before " |". If a record has no " |",
// its whole text is kept.
std::vector<std::string> titles(Table& t)
{
    std::vector<std::string> out;
    for (t.goTop(); !t.eof(); t.skip()) {
        const std::string text = t.text("BOOK_URL");
        out.push_back(text.substr(0, text.find(" |")));
    }
    return out;
}

// Pack must replace the file rather than rewrite it in place, and the inode tells whether the file
// at this path is a new one.
ino_t inodeOf(const std::filesystem::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_ino;
}

TEST(TableWrite, FieldPutCutsPadsAndConvertsText)
{
    TempFolder dir;
    makeTrace(dir, 1);
    {
        auto t = Table::open(dir.path(), "trace.dbf");
        t->goTo(1);
        // The text is longer than WHEN's 10 characters and is cut to the width, not refused.
        t->fieldPut("when", std::string("2024-12-31 and more"));
        t->fieldPut("Book_URL", std::string("Gr\u00FC\u00DFe \u2013 \u4E2D | https://x.example"));
        t->fieldPut(3, 4.0);
        EXPECT_EQ(t->text("WHEN"), "2024-12-31") << "cut to the width";
        // The new values reach the file only at commit, so the bytes below reflect the three
        // fieldPut calls.
        t->commit();
    }
    const std::string bytes = readBytes(dir / "TRACE.DBF");
    // 32-byte header + 3 descriptors of 32 bytes + terminator = 129. The record's first byte is
    // the deletion flag, so BOOK_URL starts at +1, WHEN at +1 + 256 = +257, and LEVEL at +267.
    const std::size_t record = 32 + 3 * 32 + 1;
    // The stored form is cp1252, one byte per character, with '?' for a character the code page
    // lacks.
    const std::string stored = "Gr\xFC\xDF" "e \x96 ? | https://x.example";
    EXPECT_EQ(bytes.substr(record + 1, stored.size()), stored);
    EXPECT_EQ(bytes.substr(record + 1 + stored.size(), 256 - stored.size()), std::string(256 - stored.size(), ' '))
        << "padded with blanks";
    EXPECT_EQ(bytes.substr(record + 257, 10), "2024-12-31");
    EXPECT_EQ(bytes[record + 267], '4');
}

TEST(TableWrite, RefusedWritesChangeNothing)
{
    TempFolder dir;
    makeTrace(dir, 2);
    makeKeysTable(dir);
    // After every refused write and the close, the file must equal these bytes, so a refused write
    // cannot leave a partial change behind.
    const std::string before = readBytes(dir / "TRACE.DBF");
    {
        auto t = Table::open(dir.path(), "TRACE.DBF");
        t->goTo(1);
        EXPECT_THROW(t->fieldPut("LEVEL", 12.0), Error) << "a number too wide";
        EXPECT_THROW(t->fieldPut("LEVEL", std::string("1")), Error) << "text into a number";
        EXPECT_THROW(t->fieldPut("WHEN", 1.0), Error) << "a number into text";
        EXPECT_THROW(t->fieldPut("NOPE", 1.0), Error) << "no such field";
        t->goTo(0);
        EXPECT_THROW(t->fieldPut("LEVEL", 1.0), Error) << "no record at EOF";
        EXPECT_THROW(t->deleteRecord(), Error) << "no record at EOF";
        t->close();
    }
    EXPECT_EQ(readBytes(dir / "TRACE.DBF"), before);

    auto keys = Table::open(dir.path(), "KEYS.DBF");
    keys->goTo(1);
    // Memo fields cannot be written by fieldPut.
    EXPECT_THROW(keys->fieldPut("NOTE", std::string("x")), Error) << "memo fields are read-only";
    ASSERT_TRUE(keys->setIndex("KEYS"));
    keys->goTo(1);
    // With an index attached, writes that would leave it wrong are refused: changing its key
    // field, appending and packing. Other fields stay writable.
    EXPECT_THROW(keys->fieldPut("ANN_NO", 11.0), Error) << "the key of the attached index";
    EXPECT_THROW(keys->append(), Error) << "an append would leave the index stale";
    EXPECT_THROW(keys->pack(), Error) << "a pack would leave the index stale";
    keys->fieldPut("NAME", std::string("renamed"));
    EXPECT_EQ(keys->text("NAME"), "renamed     ") << "other fields may change";
}

TEST(TableWrite, ReadOnlyAndSharedTablesRefuseWrites)
{
    TempFolder dir;
    makeTrace(dir, 1);
    // Both option sets must refuse every kind of write.
    for (const OpenOptions options : {OpenOptions{false, true}, OpenOptions{true, false}}) {
        auto t = Table::open(dir.path(), "TRACE.DBF", options);
        EXPECT_THROW(t->fieldPut("LEVEL", 1.0), Error);
        EXPECT_THROW(t->append(), Error);
        EXPECT_THROW(t->deleteRecord(), Error);
        EXPECT_THROW(t->pack(), Error);
    }
}

TEST(TableWrite, NothingReachesTheFileBeforeCommitAndCommitWritesTheCount)
{
    TempFolder dir;
    makeTrace(dir, 2);
    const std::string before = readBytes(dir / "TRACE.DBF");
    auto t = Table::open(dir.path(), "TRACE.DBF");
    // append moves to the new record, number 3, and counts it at once. The record starts blank, so
    // LEVEL reads "0".
    t->append();
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_EQ(t->recCount(), 3);
    EXPECT_EQ(t->text("LEVEL"), "0") << "a blank record";
    t->fieldPut("BOOK_URL", std::string("new | https://new.example"));
    t->fieldPut("LEVEL", 5.0);
    t->goTo(1);
    t->fieldPut("WHEN", std::string("changed"));
    // Neither the appended record nor the change to record 1 reaches the file before commit.
    EXPECT_EQ(readBytes(dir / "TRACE.DBF"), before);

    t->commit();
    const std::string after = readBytes(dir / "TRACE.DBF");
    // Commit writes the new record count into the header at byte 4.
    EXPECT_EQ(get32(after, 4), 3u);
    // Each record is 1 + 256 + 10 + 1 = 268 bytes, so three records end at 129 + 804 = 933. One
    // more byte, the 0x1A end-of-file marker, makes 934.
    const std::size_t end = 32 + 3 * 32 + 1 + 3 * 268;
    ASSERT_EQ(after.size(), end + 1);
    EXPECT_EQ(after[end], '\x1A');

    // While t still holds the table open, a second open with these options raises.
    EXPECT_THROW(Table::open(dir.path(), "TRACE.DBF", {true, true}), Error) << "held exclusively";
}

TEST(TableWrite, ACommittedRecordSurvivesAKilledProcess)
{
    TempFolder dir;
    makeTrace(dir, 2);
    // The child writes, then dies by SIGKILL with no chance to clean up, so only what commit
    // already put in the file can survive.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            auto t = Table::open(dir.path(), "TRACE.DBF");
            t->append();
            t->fieldPut("BOOK_URL", std::string("kept | https://kept.example"));
            t->fieldPut("LEVEL", 1.0);
            t->commit();
            t->append(); // pending, never committed
            t->fieldPut("BOOK_URL", std::string("lost | https://lost.example"));
            ::raise(SIGKILL);
        } catch (...) {
            ::_exit(3);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before it was killed";
    auto t = Table::open(dir.path(), "TRACE.DBF");
    // The committed "kept" row survives, and the uncommitted "lost" row does not.
    EXPECT_EQ(titles(*t), (std::vector<std::string>{"row 1", "row 2", "kept"}));
}

TEST(TableWrite, CloseWritesPendingChanges)
{
    TempFolder dir;
    makeTrace(dir, 1);
    {
        auto t = Table::open(dir.path(), "TRACE.DBF");
        t->append();
        t->fieldPut("BOOK_URL", std::string("closed | https://c.example"));
        // close commits pending changes. After it the table refuses further calls such as goTop.
        t->close();
        EXPECT_FALSE(t->isOpen());
        EXPECT_THROW(t->goTop(), Error);
    }
    auto t = Table::open(dir.path(), "TRACE.DBF");
    EXPECT_EQ(titles(*t), (std::vector<std::string>{"row 1", "closed"}));
}

TEST(TableWrite, DeleteAndPackKeepTheOthersInOrder)
{
    TempFolder dir;
    makeTrace(dir, 5);
    const ino_t oldInode = inodeOf(dir / "TRACE.DBF");
    auto t = Table::open(dir.path(), "TRACE.DBF");
    t->goTo(2);
    t->deleteRecord();
    t->goTo(4);
    t->deleteRecord();
    t->goTo(5);
    t->deleteRecord();
    // recall clears the mark on the current record, record 5, so only records 2 and 4 stay
    // deleted.
    t->recall();
    EXPECT_EQ(t->recCount(), 5) << "marked records count until the pack";
    EXPECT_EQ(titles(*t).size(), 5u) << "and are walked";
    t->goTo(1);
    t->fieldPut("WHEN", std::string("pending"));
    // pack drops the marked records, renumbers the rest in their old order, and stands on record
    // 1. The uncommitted change to WHEN goes into the packed file too.
    t->pack();
    EXPECT_EQ(t->recCount(), 3);
    EXPECT_EQ(t->recNo(), 1);
    EXPECT_EQ(titles(*t), (std::vector<std::string>{"row 1", "row 3", "row 5"}));
    t->goTo(3);
    EXPECT_FALSE(t->deleted());
    // Destroying the table closes the file before the checks on the directory.
    t.reset();

    EXPECT_NE(inodeOf(dir / "TRACE.DBF"), oldInode) << "a new file renamed over the old";
    // The folder must hold only TRACE.DBF, so pack leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no file left behind";
    auto again = Table::open(dir.path(), "TRACE.DBF");
    EXPECT_EQ(titles(*again), (std::vector<std::string>{"row 1", "row 3", "row 5"}));
    again->goTop();
    EXPECT_EQ(again->text("WHEN"), "pending   ") << "pending changes are packed too";
    // After a pack the table still accepts appends, and the committed row follows the packed ones.
    again->append();
    again->fieldPut("BOOK_URL", std::string("after | https://after.example"));
    again->commit();
    again.reset();
    auto last = Table::open(dir.path(), "TRACE.DBF");
    EXPECT_EQ(titles(*last), (std::vector<std::string>{"row 1", "row 3", "row 5", "after"}));
}

TEST(TableWrite, PackKeepsMemosAndCanEmptyATable)
{
    TempFolder dir;
    makeKeysTable(dir);
    auto t = Table::open(dir.path(), "KEYS.DBF");
    t->goTo(1);
    t->deleteRecord();
    t->pack();
    // KEYS.DBF started with five records, and record 5 was already marked deleted, so packing
    // after deleting record 1 leaves 3.
    EXPECT_EQ(t->recCount(), 3) << "record 5 was deleted already";
    t->goBottom();
    // The last record left is the old record 4. Its memo still reads after the pack, so the memo
    // links survive renumbering.
    EXPECT_EQ(t->text("NOTE"), "second ten");
    // Deleted records are still walked, so this loop marks every record.
    for (t->goTop(); !t->eof(); t->skip())
        t->deleteRecord();
    t->pack();
    // Packing away every record leaves an empty table standing at EOF, and the empty count is what
    // a later open reads.
    EXPECT_EQ(t->recCount(), 0);
    EXPECT_TRUE(t->eof());
    t.reset();
    EXPECT_EQ(Table::open(dir.path(), "KEYS.DBF")->recCount(), 0);
}

} // namespace
} // namespace xbase::test
