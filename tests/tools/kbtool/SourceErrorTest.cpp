// Bad source input: the build names the file, the line and the field, and writes nothing: an
// earlier build in the output folder stays as it was, and no half-built folder is left.

#include "TestFolder.h"

#include "Cli.h"
#include "SourceFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kbtooltest::TestFolder;
using testing::HasSubstr;

// Reads the whole file as bytes, with no newline translation, so offsets and counted lines match
// the file on disk; a path that cannot be opened gives an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes in binary so the edited text keeps its line endings; the temporary stream closes at the
// end of the statement, so the file is complete before anything reads it.
void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A copy of the sample source with one text of one file replaced.
void copySampleWithEdit(const fs::path& to, const std::string& file, const std::string& from, const std::string& replacement)
{
    // The copy creates the folder `to`, so the edit changes the copy and leaves the sample
    // untouched.
    fs::copy(kbtooltest::sampleSource(), to);
    std::string text = readFile(to / file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << "the sample no longer holds: " << from;
    // The replaced text must occur exactly once, so the edit lands on one known line; the second
    // search starts one byte past the first hit, so an overlapping repeat also counts.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << "the text to replace is not unique: " << from;
    text.replace(at, from.size(), replacement);
    writeFile(to / file, text);
}

int lineOf(const fs::path& path, const std::string& marker)
{
    const std::string text = readFile(path);
    const auto at = text.find(marker);
    return at == std::string::npos ? -1 : 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// One bad-source case: the unique text `from` in `file` becomes `to`, and the build error must
// name `file`, the line holding `lineMarker`, `field` and `problem`.
struct BadSource {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* field;      // the field the message names
    const char* lineMarker; // text on the line the message names
    const char* problem;    // part of the message
};

// The named field need not be the edited one: in TitleAndUrlTooLong, lengthening the @web title is
// reported on that record's url line.
const BadSource kCases[] = {
    {"UnknownField", "elements-1-method.txt", "@element 57\nsource: popper-logic\n",
     "@element 57\nsource: popper-logic\ncolour: blue\n", "colour", "colour: blue", "has no such field"},
    {"TopicTooLong", "topics.txt", "@topic Scientific method\n", "@topic Scientific method and the long road to its modern forms\n",
     "@topic", "@topic Scientific method and", "the field holds 46"},
    {"NotWindows1252", "elements-2-knowledge.txt", "<B>problem of induction<b>", "<B>problem of induction<b> (α)", "text",
     "text: David Hume asked what justifies", "Windows-1252 cannot represent"},
    {"UnknownTopic", "elements-3-earth-cosmos.txt", "relata: Ecology and ecosystems; Energy and thermodynamics",
     "relata: Ecology and ecosystems; Alchemy", "relata", "relata: Ecology and ecosystems; Alchemy", "no @topic 'Alchemy'"},
    {"UnparsableCitation", "articles.txt", "\"Deterministic Nonperiodic Flow\". ", "\"Deterministic Nonperiodic Flow\" ", "cite",
     "cite: Lorenz, E. N. (1963)", "the title must end"},
    {"UnknownTopicCode", "articles.txt", "@article 7\ncodes: ecn eco", "@article 7\ncodes: ecn xyz", "codes", "codes: ecn xyz",
     "topic code 'xyz'"},
    {"DuplicateElement", "elements-5-society-knowledge.txt", "@element 251\n", "@element 250\n", "@element", "@element 250",
     "element 250 is given twice"},
    {"ReservedMetaphor", "elements-1-method.txt", "metaphors: Induction; Classification\nrelata: The problem of induction",
     "metaphors: Induction; 48\nrelata: The problem of induction", "metaphors", "metaphors: Induction; 48", "48 is reserved"},
    {"ProbeChainWide51stMember", "topics.txt", "elements: 51-100 1 101-150 2 151-168", "elements: 51-101 1 102-150 2 151-168",
     "elements", "elements: 51-101", "51st slot"},
    {"TermChainWide51stMember", "journal-terms.txt", "articles: 10-59 1 60-100 2-9", "articles: 10-60 1 61-100 2-9", "articles",
     "articles: 10-60", "51st slot"},
    {"UrlWithBlank", "web.txt", "url: https://en.wikipedia.org/wiki/Entropy\n", "url: https://en.wikipedia.org/wiki/Entropy and more\n",
     "url", "Entropy and more", "without blanks"},
    {"TitleAndUrlTooLong", "web.txt", "@web Classical mechanics\n",
     "@web Classical mechanics: a description far too long for the field, going on and on about bodies and forces, "
     "about Newton and Lagrange and Hamilton, about planets and pendulums, springs and projectiles, until it overflows\n",
     "url", "url: https://en.wikipedia.org/wiki/Classical_mechanics", "BOOK_URL holds 256"},
    {"BraceInPassage", "sources.txt", "Francis Bacon, <I>Novum Organum<i> (1620).", "Francis Bacon, <I>Novum Organum<i> {1620}.",
     "text", "text: Francis Bacon", "brace"},
};

// googletest prints a parameter with PrintTo, so a failing case shows its name instead of the raw
// bytes of the struct.
void PrintTo(const BadSource& bad, std::ostream* out)
{
    *out << bad.name;
}

class SourceErrors : public testing::TestWithParam<BadSource> {};

TEST_P(SourceErrors, NameFileLineAndFieldAndWriteNothing)
{
    const BadSource& bad = GetParam();
    TestFolder folder;
    copySampleWithEdit(folder / "src", bad.file, bad.from, bad.to);
    // The build reads the edited copy in src; kb stands for an earlier build whose one file must
    // survive the failed run.
    fs::create_directory(folder / "kb");
    writeFile(folder / "kb" / "earlier-build.txt", "kept");

    std::ostringstream out;
    std::ostringstream err;
    // Runs the build command with its two folders as arguments, capturing standard and error
    // output in the two streams.
    const int status = kbtool::runCommand({"build", (folder / "src").string(), (folder / "kb").string()}, out, err);

    EXPECT_EQ(status, 1);
    // The line is looked up in the edited file, so it counts any lines the edit added; the ASSERT
    // stops the case before a -1 can reach the expected message.
    const int line = lineOf(folder / "src" / bad.file, bad.lineMarker);
    ASSERT_GT(line, 0);
    // The message starts with the location, for example "topics.txt:N: field '@topic'", where N is
    // the line found above.
    EXPECT_THAT(err.str(), HasSubstr(std::string(bad.file) + ":" + std::to_string(line) + ": field '" + bad.field + "'"));
    EXPECT_THAT(err.str(), HasSubstr(bad.problem));
    EXPECT_THAT(err.str(), HasSubstr("nothing was written"));
    // Lists the test folder itself: only kb and src may be there, so any folder the build staged
    // beside kb must be gone; sorting removes the iterator's unspecified order.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_THAT(left, testing::ElementsAre("kb", "src")) << "no half-built folder is left beside the output";
    // kb still holds exactly one entry, the earlier build's file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "kb"), fs::directory_iterator()), 1);
    EXPECT_EQ(readFile(folder / "kb" / "earlier-build.txt"), "kept");
}

// Each case is named by its `name`, which must therefore be a valid test-name identifier.
INSTANTIATE_TEST_SUITE_P(Kbtool, SourceErrors, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BadSource>& info) { return std::string(info.param.name); });

TEST(SourceErrorsOfWholeFiles, NameTheFile)
{
    // A null `from` removes the whole file; otherwise that text is cut out of the file.
    const struct {
        const char* file;
        const char* from;
        const char* expected;
    } cases[] = {
        {"metaphors.txt", "@reserved 48\n", "metaphors.txt: metaphor or mode 48 is missing"},
        {"patterns.txt", nullptr, "patterns.txt: is missing from the source folder"},
    };
    for (const auto& c : cases) {
        TestFolder folder;
        fs::copy(kbtooltest::sampleSource(), folder / "src");
        if (c.from == nullptr) {
            fs::remove(folder / "src" / c.file);
        } else {
            std::string text = readFile(folder / "src" / c.file);
            text.erase(text.find(c.from), std::string(c.from).size());
            writeFile(folder / "src" / c.file, text);
        }
        std::ostringstream out;
        std::ostringstream err;
        // The output folder "new" does not exist before the build and must not exist after it.
        EXPECT_EQ(kbtool::runCommand({"build", (folder / "src").string(), (folder / "new").string()}, out, err), 1);
        EXPECT_THAT(err.str(), HasSubstr(c.expected));
        EXPECT_FALSE(fs::exists(folder / "new")) << "a failed build makes no output folder";
    }
}

TEST(SourceSyntax, RefusesMalformedLines)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"@record 1\ntext: a\ntext: b\n", "x.txt:3: field 'text': the field is given twice"},
        {"text: orphan\n", "x.txt:1: field 'text': a field must belong to a record"},
        {"@record 1\n  continued\n", "x.txt:2: a continuation line must follow a field"},
        {"@record 1\nText: capital\n", "x.txt:2: expected a field"},
        {"@record 1\ntext: \xC3(\n", "x.txt:2: the line is not valid UTF-8 text"},
    };
    // parseSource must throw SourceError for each malformed text; reaching ADD_FAILURE means it
    // accepted one.
    for (const auto& c : cases) {
        try {
            kbtool::parseSource(c.text, "x.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const kbtool::SourceError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.expected));
        }
    }
    // A well-formed text: the comment line is skipped, a CRLF line end is accepted, the indented
    // line continues url, and the blank line separates the two records.
    const auto records = kbtool::parseSource("# comment\n@web A title\r\nurl: https://a\n  /b\n\n@web B\n", "x.txt");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].header, "A title");
    EXPECT_EQ(records[0].find("url")->value, "https://a /b") << "continuations join with one blank";
    EXPECT_EQ(records[0].find("url")->line, 3);
}

} // namespace
