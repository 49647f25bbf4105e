// An independent reader, dbfread, reads the built sample: the headers, the character fields
// over 255, the memo file and the Windows-1252 text.

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

struct PythonRun {
    // Stays -1 when the pipe cannot be opened.
    int status = -1;
    std::string output;
};

// Writes SCRIPT into a scratch folder and runs it with python3 from FOLDER, so the script can open
// tables by bare name. Standard error is merged into the pipe, so a traceback appears in the
// failure message.
PythonRun runPython(const std::string& script, const std::filesystem::path& folder)
{
    const kbtooltest::TestFolder scratch;
    const auto path = scratch / "read.py";
    std::ofstream(path) << script;
    const std::string command = "cd '" + folder.string() + "' && /usr/bin/python3 '" + path.string() + "' 2>&1";
    PythonRun run;
    // pclose as the deleter closes the pipe on any early return.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe.get()) != nullptr)
        run.output += buffer.data();
    // Released before closing so that pclose runs only once and its wait status, 0 on a clean
    // exit, is kept.
    run.status = pclose(pipe.release());
    return run;
}

TEST(Dbfread, ReadsTheSampleTablesAsWritten)
{
    // char_decode_errors='strict' makes any byte outside Windows-1252 stop the script with an
    // error instead of being replaced.
    const std::string script = R"(
import dbfread
def table(name):
    return list(dbfread.DBF(name, encoding='cp1252', char_decode_errors='strict'))
topics = table('KORAL.DBF')
print('topics', len(topics), topics[0]['SORITES'], topics[0]['SIGMOID'])
settings = table('KORAL.DBT')
print('settings', len(settings), settings[20]['ART'], '/', settings[5]['ART'])
elements = {r['ANN_NO']: r for r in table('DRAVELIN.DBF')}
e = elements[57]
print('element', len(elements), e['FARG_A29'], e['FARG_A1'], e['MIN1'], e['FCM'][:26])
print('memo', elements[297]['FCM'][:50])
articles = {r['RUMEK']: r for r in table('VARNOLT.DBF')}
print('article', len(articles), len(articles[77]['PRELT']), articles[28]['PRELT'][:26])
web = table('OVRIM.DBF')
print('web', len(web), max(len(r['BOOK_URL']) for r in web), sum(1 for r in web if r['FLT'] == 0))
passages = table('PROXELL.DBF')
print('passage', passages[13]['PALREF'], passages[13]['ENIGMA'])
)";
    const PythonRun run = runPython(script, kbtooltest::builtSample());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string expected =
        "topics 54 How science knows: a survey of the whole field 1\n"
        "settings 179 Analogy | 1 / How Science Knows — sample knowledge base\n"
        "element 300 True False phs A theory is <B>falsifiable\n"
        "memo In November 1895 Wilhelm Conrad Röntgen, experimen\n"
        "article 100 300 Luria, S. E., & Delbrück, \n"
        "web 241 256 175\n"
        "passage 14.0 pending\n";
    // The whole output is compared, so a change in any printed value fails the test.
    EXPECT_EQ(run.output, expected);
}

} // namespace
