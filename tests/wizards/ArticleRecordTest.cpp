// The fields an article record takes from its citation text.

#include "wizards/AffiliationGathering.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pads to 300 characters, as a stored field would be, so the record maker sees trailing blanks.
// Text of 300 or more characters is returned unchanged.
std::string blankFilled(const std::string& text)
{
    return text + std::string(text.size() < 300 ? 300 - text.size() : 0, ' ');
}

// A citation and the title and URL expected from it; name becomes the test's suffix.
struct TitleCase {
    const char* name;
    std::string citation;
    std::string title;
    std::string url;
};

class Title : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Title, AndUrlComeFromTheirMarks)
{
    // The first argument, 7, is a record number; only the text fields are checked.
    const auto record = wizards::makeArticleRecord(7, blankFilled(GetParam().citation));
    EXPECT_EQ(record.titleItem, GetParam().title);
    EXPECT_EQ(record.url, GetParam().url);
}

// Seventy characters is the longest title kept whole. A title one character longer is cut back to
// these seventy and gets " . ." appended.
const std::string k70(70, 'x');

INSTANTIATE_TEST_SUITE_P(
    Citations, Title,
    ::testing::Values(
        TitleCase{"Plain", "Doe (1990). \"A title\". J. https://a.example/x [Web]", "A title", "https://a.example/x"},
        TitleCase{"SeventyCharactersStayWhole", "Doe (1990). \"" + k70 + "\". J.", k70, ""},
        TitleCase{"SeventyOneAreCut", "Doe (1990). \"" + k70 + "y\". J.", k70 + " . .", ""},
        TitleCase{"NoClosingQuoteGivesNoTitle", "Doe (1990). \"Open title. J. http://b.example [W]", "",
                  "http://b.example"},
        TitleCase{"WithoutABracketTheUrlRunsToTheEnd", "Doe (1990). \"T\". http://c.example/", "T",
                  "http://c.example/"},
        TitleCase{"NoHttpGivesNoUrl", "Doe (1990). \"T\". ftp.example [W]", "T", ""},
        TitleCase{"NoDateMarkStartsAtTheFourthCharacter", "Abcdef\". J.", "def", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The tags <I>, <i>, <U> and <u> vanish from the plain form and become italic and underline runs
// in the RTF, where the braces and the backslash are escaped. The RTF body keeps the 253 padding
// blanks: 300 less the 47 characters of the tagged citation.
TEST(ArticleRecord, PlainAndRtfFormsOfTheCitation)
{
    const auto record =
        wizards::makeArticleRecord(3, blankFilled("Doe (1990). \"<I>Big<i> {ideas} \\ <U>now<u>\". J."));
    EXPECT_EQ(record.plainCitation, "Doe (1990). \"Big {ideas} \\ now\". J.");
    EXPECT_EQ(record.rtfSource,
              "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 "
              "SYMBOL;}}\r\n\\deflang1033\\pard\\plain\\f0 \\fs16"
              "Doe (1990). \" \\plain\\f0\\fs16\\i Big \\plain\\f0\\fs16  \\{ideas\\} \\\\  \\plain\\f0\\fs16\\ul now"
              " \\plain\\f0\\fs16 \". J." +
                  std::string(300 - 47, ' ') + "\r\n\\par }\r\n");
}

} // namespace
