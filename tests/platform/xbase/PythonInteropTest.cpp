// The independent readers and writers: dbfread reads what the writer wrote, and the reader
// reads what python3-dbf wrote (its 'clp' table type, which stores character fields over 255).
// Python's unicodedata is the measure of the composition that comes before encoding.

#include "TestFiles.h"

#include "platform/xbase/Nfc.h"
#include "platform/xbase/Utf8.h"
#include "platform/xbase/Windows1252.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace xbase::test {
namespace {

// Every script runs under this fixed interpreter path, not whatever python3 is first on PATH, so
// the host must have python3 there with the dbfread and dbf packages and unicodedata available.
const char* const kPython = "/usr/bin/python3";

// Runs SCRIPT with ARG; answers its standard output, or fails the test.
std::string runPython(const TempFolder& dir, const std::string& script, const std::string& arg)
{
    // The script is written into the test's own temporary folder, so each run leaves nothing
    // outside it and a second call in the same test simply overwrites the file.
    const auto path = dir / "script.py";
    writeBytes(path, script);
    // Both the script path and ARG are wrapped in single quotes so spaces in the temporary path
    // survive the shell. Adding 2>&1 folds a Python traceback into the captured text, so a failing
    // script shows its error in the EXPECT message below.
    const std::string command = std::string(kPython) + " '" + path.string() + "' '" + arg + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    // When popen cannot start a shell, the test is marked failed and the empty string returned
    // lets the caller carry on and fail its own comparison.
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << kPython;
        return {};
    }
    std::string out;
    std::array<char, 4096> buf {};
    std::size_t n = 0;
    // The output is read in 4096-byte chunks until fread returns 0, which covers both end of
    // output and a read error. Only the first n bytes of each chunk are appended.
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
        out.append(buf.data(), n);
    // pclose waits for the interpreter and returns its wait status, so 0 means Python exited
    // normally with code 0. The output is still returned after a failure, for the caller's
    // comparison.
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << out;
    return out;
}

// Turns each byte into two lowercase hex digits, high nibble first, the form Python's bytes.hex()
// prints; for example the byte 0x41 becomes "41". Comparing hex instead of raw text makes every
// byte, blanks and line breaks included, visible in a failure message.
std::string hex(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Prints every record, deleted ones last, one line each: name=kind:value, tab-separated,
// strings as UTF-8 hex so the comparison sees every byte.
const char* const kDbfreadDump = R"(
import sys, datetime, dbfread
def show(v):
    if v is None: return 'none'
    if isinstance(v, bool): return 'bool:' + str(v)
    if isinstance(v, int): return 'int:' + str(v)
    if isinstance(v, float): return 'float:' + repr(v)
    if isinstance(v, datetime.date): return 'date:' + v.isoformat()
    return 'str:' + v.encode('utf-8').hex()
table = dbfread.DBF(sys.argv[1], load=True)
print('encoding', table.encoding)
for kind, records in (('live', table.records), ('deleted', table.deleted)):
    for r in records:
        print(kind + '\t' + '\t'.join(k + '=' + show(v) for k, v in r.items()))
)";

// The writer's file must read back in dbfread exactly: a 300-wide character field, numbers,
// logical, date and two memos, one of them over a thousand characters.
TEST(PythonInterop, DbfreadReadsWhatTheWriterWrote)
{
    TempFolder dir;
    // The 300 characters fill the field exactly. The text holds characters outside ASCII, so it
    // proves the field width counts characters stored in cp1252, not UTF-8 bytes.
    const std::string wide = "Gr\u00FC\u00DFe \u201Cquoted\u201D " + std::string(279, 'w') + " \u20AC end"; // 300 characters
    const std::string longMemo = std::string(1500, 'm') + " \u00E9t\u00E9";
    {
        TableWriter w(dir / "OUT.DBF", {{"BOOK_URL", FieldType::Character, 300, 0},
                                        {"LEVEL", FieldType::Numeric, 3, 0},
                                        {"PRICE", FieldType::Numeric, 8, 2},
                                        {"OK", FieldType::Logical, 1, 0},
                                        {"WHEN", FieldType::Date, 8, 0},
                                        {"BODY", FieldType::Memo, 10, 0},
                                        {"SOWHAT", FieldType::Memo, 10, 0}});
        w.appendRecord({wide, 7.0, 3.25, true, std::string("20240229"), std::string("Memo \u2013 one\r\nline two"),
                        longMemo});
        // An empty date and an empty memo must come back from dbfread as None, while the memo
        // after the long one must still be found at its own block.
        w.appendRecord({std::string("plain"), 0.0, 1234.5, false, std::string(""), std::string(""),
                        std::string("after a long memo")});
        // Only two of the seven values are given and the record is appended deleted. dbfread must
        // list it under deleted, with every value that was not given reading as None.
        w.appendRecord({std::string("gone"), 1.0}, true);
    }
    const std::string out = runPython(dir, kDbfreadDump, (dir / "OUT.DBF").string());
    std::ostringstream expected;
    expected << "encoding cp1252\n"
             << "live\tBOOK_URL=str:" << hex(wide) << "\tLEVEL=int:7\tPRICE=float:3.25\tOK=bool:True"
             << "\tWHEN=date:2024-02-29\tBODY=str:" << hex("Memo \u2013 one\r\nline two") << "\tSOWHAT=str:"
             << hex(longMemo) << "\n"
             << "live\tBOOK_URL=str:" << hex("plain") << "\tLEVEL=int:0\tPRICE=float:1234.5\tOK=bool:False"
             << "\tWHEN=none\tBODY=none\tSOWHAT=str:" << hex("after a long memo") << "\n"
             << "deleted\tBOOK_URL=str:" << hex("gone") << "\tLEVEL=int:1\tPRICE=none\tOK=none"
             << "\tWHEN=none\tBODY=none\tSOWHAT=none\n";
    // The whole dump is compared at once, so the record order, the order of the fields within a
    // record, and the encoding line cp1252 all count.
    EXPECT_EQ(out, expected.str());
}

const char* const kDbfWrite = R"(
import sys, datetime, dbf
folder = sys.argv[1]
t = dbf.Table(folder + '/CLIP.DBF', 'BOOK_URL C(300); LEVEL N(3,0); PRICE N(8,2); OK L; WHEN D; BODY M',
              dbf_type='clp', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Caf\u00e9 ' + 'x' * 280 + ' \u20ac', 7, 3.25, True, datetime.date(2024, 2, 29), 'Memo \u2013 one\r\nline two'))
t.append(('second', 0, 0, False, None, ''))
t.append(('third', 999, 99999.99, False, datetime.date(1999, 12, 31), 'y' * 1500))
with t[1] as r:
    dbf.delete(r)
t.close()
d3 = dbf.Table(folder + '/DB3.DBF', 'NAME C(20); NOTE M', dbf_type='db3', codepage='cp1252')
d3.open(dbf.READ_WRITE)
d3.append(('hello', 'a dBASE III memo'))
d3.close()
print('written')
)";

// python3-dbf writes a 'clp' table with a 300-wide character field and deletes its second record,
// then writes a plain dBASE III table with a memo. The reader must open both.
TEST(PythonInterop, ReaderReadsWhatPythonDbfWrote)
{
    TempFolder dir;
    // The script prints only "written" when every append and close succeeded, so any other output
    // means Python failed and the test stops here.
    ASSERT_EQ(runPython(dir, kDbfWrite, dir.path().string()), "written\n");

    // Python created CLIP.DBF, so opening it as "clip.dbf" only works if the name is matched
    // regardless of case.
    auto t = Table::open(dir.path(), "clip.dbf");
    ASSERT_EQ(t->fieldCount(), 6);
    EXPECT_EQ(t->fields()[0].length, 300);
    EXPECT_EQ(t->recCount(), 3);
    // text pads to the field width in characters: 5 + 280 + 2 = 287 characters of content, plus 13
    // blanks, makes 300.
    EXPECT_EQ(t->text("BOOK_URL"), "Caf\u00E9 " + std::string(280, 'x') + " \u20AC" + std::string(13, ' '));
    EXPECT_EQ(t->integer("LEVEL"), 7);
    EXPECT_DOUBLE_EQ(t->number("PRICE"), 3.25);
    EXPECT_TRUE(t->logical("OK"));
    // A date field read as text gives its stored YYYYMMDD digits, not a formatted date.
    EXPECT_EQ(t->text("WHEN"), "20240229");
    EXPECT_EQ(t->text("BODY"), "Memo \u2013 one\r\nline two");
    EXPECT_FALSE(t->deleted());
    t->skip();
    // Python's second record (index 1) was deleted, and skip still lands on it, because a walk
    // does not pass over deleted records.
    EXPECT_TRUE(t->deleted());
    EXPECT_EQ(t->text("BOOK_URL").substr(0, 7), "second ");
    EXPECT_EQ(t->integer("LEVEL"), 0);
    EXPECT_FALSE(t->logical("OK"));
    // An empty date reads as its eight stored blanks.
    EXPECT_EQ(t->text("WHEN"), "        ");
    EXPECT_EQ(t->text("BODY"), "");
    t->skip();
    EXPECT_EQ(t->integer("LEVEL"), 999);
    EXPECT_DOUBLE_EQ(t->number("PRICE"), 99999.99);
    EXPECT_EQ(t->text("BODY"), std::string(1500, 'y'));

    auto d3 = Table::open(dir.path(), "DB3.DBF");
    // NAME is C(20), so "hello" comes back with 15 blanks of padding. The lowercase names show
    // that field lookup ignores case.
    EXPECT_EQ(d3->text("name"), "hello" + std::string(15, ' '));
    EXPECT_EQ(d3->text("note"), "a dBASE III memo");
}

// For each line of hex UTF-8 in the file: the text in NFC as hex UTF-8, and as cp1252 hex.
const char* const kComposition = R"(
import sys, unicodedata
for line in open(sys.argv[1]):
    text = unicodedata.normalize('NFC', bytes.fromhex(line.strip()).decode('utf-8'))
    print(text.encode('utf-8').hex(), text.encode('cp1252', errors='replace').hex())
)";

// Random texts of letters, combining marks of many classes (in and out of order), precomposed
// letters in and outside the code page, characters that decompose to a single other one, and
// Hangul jamo and syllables: composed as Python's unicodedata composes them (NFC), and stored as
// its cp1252 codec stores that, with '?' for each character the code page lacks.
TEST(PythonInterop, TextIsComposedAsUnicodedataComposesIt)
{
    // Each entry is one code point. Random strings drawn from this set exercise composition and
    // code-page conversion together.
    const char32_t alphabet[] = {
        U'a', U'e', U'o', U'u', U'n', U'c', U'A', U'S', U'Y', U'Z', U' ',
        0x0300, 0x0301, 0x0302, 0x0303, 0x0308, 0x030A, 0x030C, 0x0327, 0x0328, 0x0323, 0x031B, 0x0345,
        0x05B0, 0x0340, 0x0341, 0x0344, 0x0315, 0x0334,
        0x00E9, 0x00FC, 0x00C5, 0x0160, 0x1EB9, 0x01D8, 0x0229, 0x2126, 0x212B, 0x212A, 0x0387, 0x037E,
        0x03B1, 0x03C9, 0x1100, 0x1161, 0x11A8, 0xAC00, 0xF900, 0x20AC, 0x2019,
    };
    // A fixed seed makes the 3000 texts the same on every run, so a failure can be reproduced.
    std::mt19937 random(30);
    std::vector<std::string> texts;
    std::string input;
    for (int n = 0; n < 3000; ++n) {
        std::u32string text;
        // random() % 6 is 0 to 5, so every text holds 1 to 6 characters.
        const std::size_t length = 1 + random() % 6;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(alphabet[random() % std::size(alphabet)]);
        texts.push_back(detail::toUtf8(text));
        // Each text goes to Python as one line of hex, so no byte is lost or changed by file or
        // console encodings on the way.
        input += hex(texts.back()) + "\n";
    }
    TempFolder dir;
    writeBytes(dir / "texts.txt", input);
    // Python answers each input line with one output line of two words, NFC as UTF-8 hex and
    // cp1252 hex, in the same order as the texts.
    std::istringstream answers(runPython(dir, kComposition, (dir / "texts.txt").string()));
    int wrong = 0;
    for (const std::string& text : texts) {
        std::string nfc;
        std::string cp1252;
        answers >> nfc >> cp1252;
        // Both the composition and the stored cp1252 bytes must match Python's. A text that fails
        // either check is reported with all four hex strings.
        if (hex(composed(text)) != nfc || hex(toWindows1252(text)) != cp1252) {
            ADD_FAILURE() << "text " << hex(text) << ": composed " << hex(composed(text)) << ", unicodedata " << nfc
                          << "; stored " << hex(toWindows1252(text)) << ", cp1252 " << cp1252;
            // Reporting stops after ten wrong texts, to keep a systematic error from flooding the
            // log.
            if (++wrong == 10)
                break;
        }
    }
    // The stream is still good only if every extraction succeeded, so this fails when Python
    // printed fewer answer pairs than there were texts.
    EXPECT_TRUE(answers) << "an answer for every text";
}

} // namespace
} // namespace xbase::test
