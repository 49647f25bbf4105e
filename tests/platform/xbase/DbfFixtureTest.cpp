// Table, record and memo bytes written out by hand, read by the reader and reproduced by the
// writer byte for byte.

#include "TestFiles.h"

#include "platform/xbase/Table.h"

#include <ctime>
#include <gtest/gtest.h>

namespace xbase::test {
namespace {

// Builds one 32-byte field descriptor: the name NUL-padded from byte 0, the type letter at byte
// 11, the length at 16 and the decimal count at 17, every other byte zero. A name longer than
// eleven bytes would run into the type byte.
std::string descriptor(const std::string& name, char type, unsigned char length, unsigned char decimals)
{
    std::string d(32, '\0');
    name.copy(d.data(), name.size());
    d[11] = type;
    d[16] = char(length);
    d[17] = char(decimals);
    return d;
}

// NAME C10, QTY N6.2, OK L, WHEN D, NOTE M; two records, the second deleted.
std::string handWrittenTable()
{
    // The explicit length of 12 is needed because the literal holds NUL bytes, and without it the
    // string would end at the first one. Counts and lengths are little-endian, so 193 is written
    // C1 00.
    std::string bytes("\x83\x7D\x01\x0F"         // memo table, last updated 2025-01-15
                      "\x02\x00\x00\x00"         // 2 records
                      "\xC1\x00"                 // header length 193 = 32 + 5 * 32 + 1
                      "\x24\x00",                // record length 36 = 1 + 10 + 6 + 1 + 8 + 10
                      12);
    // Twelve bytes plus these 17 zeros reach offset 29, where the code page byte goes; two more
    // zeros bring the header to 32 bytes before the first descriptor.
    bytes.append(17, '\0');
    bytes.push_back('\x03'); // Windows-1252
    bytes.append(2, '\0');
    bytes += descriptor("NAME", 'C', 10, 0);
    bytes += descriptor("QTY", 'N', 6, 2);
    bytes += descriptor("OK", 'L', 1, 0);
    bytes += descriptor("WHEN", 'D', 8, 0);
    bytes += descriptor("NOTE", 'M', 10, 0);
    // Ends the descriptors, so the first record starts at 32 + 5 * 32 + 1 = 193, the header length
    // given above.
    bytes += '\x0D';
    // Each record opens with its deletion byte, a blank here. Then come the name padded with
    // blanks, the number right-aligned, T, the date as YYYYMMDD, and memo block 1 right-aligned in
    // ten bytes. E9 is e acute in the code page.
    bytes += " Caf\xE9      " "  3.50" "T" "20240131" "         1";
    // The star marks the record deleted; its date and memo reference are all blanks.
    bytes += "*Zw\xF6lf     " " 12.00" "F" "        " "          ";
    bytes += '\x1A';
    return bytes;
}

std::string handWrittenMemo()
{
    // Two 512-byte blocks. Block 0 is the header, whose first byte gives block 2 as the next free
    // one. The memo text sits in block 1 at offset 512, which the first record's reference 1
    // points at. Two 1A bytes end the text.
    std::string bytes(1024, '\0');
    bytes[0] = '\x02'; // next free block
    const std::string memo = "Line one\x8D\nline two \x80\x1A\x1A";
    memo.copy(bytes.data() + 512, memo.size());
    return bytes;
}

TEST(DbfFixture, ReaderReadsHandWrittenBytes)
{
    TempFolder dir;
    writeBytes(dir / "FIX.DBF", handWrittenTable());
    writeBytes(dir / "FIX.DBT", handWrittenMemo());

    // The lower-case name still finds FIX.DBF.
    auto t = Table::open(dir.path(), "fix.dbf");
    ASSERT_EQ(t->fieldCount(), 5);
    EXPECT_EQ(t->fields()[1].name, "QTY");
    EXPECT_EQ(t->fields()[1].type, FieldType::Numeric);
    EXPECT_EQ(t->fields()[1].length, 6);
    EXPECT_EQ(t->fields()[1].decimals, 2);
    EXPECT_EQ(t->recCount(), 2);

    EXPECT_EQ(t->recNo(), 1);
    EXPECT_FALSE(t->deleted());
    EXPECT_EQ(str(t->fieldGet("name")), "Caf\u00E9      ");
    EXPECT_EQ(std::get<double>(t->fieldGet(2)), 3.5);
    EXPECT_EQ(t->text("QTY"), "3.50");
    EXPECT_TRUE(t->logical("Ok"));
    EXPECT_EQ(str(t->fieldGet("WHEN")), "20240131");
    // The 8D and newline pair reads back as one blank, and 80 reads back as the euro sign.
    EXPECT_EQ(str(t->fieldGet("NOTE")), "Line one line two \u20AC");

    t->skip();
    EXPECT_EQ(t->recNo(), 2);
    EXPECT_TRUE(t->deleted());
    EXPECT_EQ(str(t->fieldGet(1)), "Zw\u00F6lf     ");
    EXPECT_EQ(t->number("QTY"), 12.0);
    EXPECT_FALSE(t->logical(3));
    EXPECT_EQ(str(t->fieldGet("WHEN")), "        ");
    EXPECT_EQ(str(t->fieldGet("NOTE")), "");
}

TEST(DbfFixture, WriterReproducesHandWrittenBytes)
{
    TempFolder dir;
    {
        TableWriter w(dir / "FIX.DBF", {{"name", FieldType::Character, 10, 0},
                                        {"QTY", FieldType::Numeric, 6, 2},
                                        {"OK", FieldType::Logical, 1, 0},
                                        {"WHEN", FieldType::Date, 8, 0},
                                        {"NOTE", FieldType::Memo, 10, 0}});
        w.appendRecord({std::string("Caf\u00E9"), 3.5, true, std::string("20240131"),
                        std::string("Line one\u008D\nline two \u20AC")});
        // Only three values are given for five fields, so the date and memo are written blank, as
        // the hand-written second record has them; true marks the record deleted.
        w.appendRecord({std::string("Zw\u00F6lf"), 12.0, false}, true);
        w.finish();
    }
    std::string written = readBytes(dir / "FIX.DBF");
    std::string expected = handWrittenTable();
    ASSERT_EQ(written.size(), expected.size());
    // The update date is today's.
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // The writer stamps today's local date, and the year byte is years since 1900 kept to one
    // byte.
    EXPECT_EQ(static_cast<unsigned char>(written[1]), local.tm_year % 256);
    EXPECT_EQ(static_cast<unsigned char>(written[2]), local.tm_mon + 1);
    EXPECT_EQ(static_cast<unsigned char>(written[3]), local.tm_mday);
    // With the date bytes copied from the hand-written header, every other byte must match
    // exactly.
    written.replace(1, 3, expected.substr(1, 3));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(readBytes(dir / "FIX.DBT"), handWrittenMemo());
}

TEST(DbfFixture, CharacterFieldWiderThan255KeepsItsHighByteInTheDecimals)
{
    std::string bytes("\x03\x7D\x01\x0F\x01\x00\x00\x00\x41\x00\x2D\x01", 12); // header 65, record 301
    bytes.append(17, '\0');
    bytes.push_back('\x03');
    bytes.append(2, '\0');
    bytes += descriptor("BOOK_URL", 'C', 0x2C, 0x01); // 0x2C + 256 * 1 = 300
    bytes += '\x0D';
    // A blank deletion byte, then 300 bytes whose last, E9, checks that the field is read and
    // written to its full width and not cut at 255.
    bytes += ' ' + std::string(299, 'x') + "\xE9";
    bytes += '\x1A';

    TempFolder dir;
    writeBytes(dir / "WIDE.DBF", bytes);
    {
        auto t = Table::open(dir.path(), "WIDE.DBF");
        EXPECT_EQ(t->fields()[0].length, 300);
        EXPECT_EQ(t->text("Book_URL"), std::string(299, 'x') + "\u00E9");
    }
    {
        // No finish call here: leaving the scope is enough for the written file to match.
        TableWriter w(dir / "OUT.DBF", {{"BOOK_URL", FieldType::Character, 300, 0}});
        w.appendRecord({std::string(299, 'x') + "\u00E9"});
    }
    std::string written = readBytes(dir / "OUT.DBF");
    written.replace(1, 3, bytes.substr(1, 3));
    EXPECT_EQ(written, bytes);
}

} // namespace
} // namespace xbase::test
