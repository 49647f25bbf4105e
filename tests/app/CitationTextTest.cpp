// The values taken from an article's reference, and the RTF of references and descriptions.

#include "app/CitationText.h"

#include "platform/gui/RtfReader.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

namespace {

using namespace app;

// A text of LENGTH characters of filler with PIECES put at the given positions (from 1).
std::string textWith(std::size_t length, std::initializer_list<std::pair<std::size_t, std::string>> pieces)
{
    // Filler 'x' everywhere. Each piece overwrites text from its 1-based position, so a later
    // piece in the list wins where two overlap.
    std::string text(length, 'x');
    for (const auto& [position, piece] : pieces)
        text.replace(position - 1, piece.size(), piece);
    return text;
}

TEST(CitationText, TitleRunsFromFourAfterTheFirstBracketStopToTheFirstClosingQuote)
{
    // ")." at 20, so the extract starts at 24; the closing quote sequence at 61.
    std::string text = textWith(120, {{20, ")."}, {22, " \""}, {61, "\"."}});
    // Positions 24 to 27 become two blanks and "ab", giving the extract leading blanks for title()
    // to drop. The opening quote at 23 lies before the start.
    text.replace(23, 4, "  ab");
    // Trace: ")." starts at 20, so the extract starts at 20 + 4 = 24 (index 23). It stops before
    // the closing quote at 61, which gives 61 - 24 = 37 characters.
    EXPECT_EQ(citation::titleExtract(text), text.substr(23, 37));
    EXPECT_EQ(citation::titleExtract(text).size(), 37u);
    // 37 - 2 = 35 characters are left, starting at index 25.
    EXPECT_EQ(citation::title(text), text.substr(25, 35)); // the two leading blanks go
}

TEST(CitationText, UrlRunsFromTheFirstHttToTwoBeforeTheNextBracket)
{
    // "htt" at 150, "[" the 40th character counted from there.
    std::string text = textWith(250, {{150, "https://example.org/"}, {188, " ["}, {20, "["}});
    // The URL fills positions 150 to 169, and the bracket is at 189 after a blank at 188, so the
    // URL ends at 187, two before the bracket: 187 - 150 + 1 = 38 characters. The "[" at 20 comes
    // before "htt" and is not the bracket sought.
    EXPECT_EQ(citation::url(text), text.substr(149, 38));
}

TEST(CitationText, EdgesOfTheRules)
{
    struct Case {
        const char* meaning;
        std::string text;
        std::string title;
        std::string url;
    };
    // With no ")." the start is position 4, so "abcTitle" gives "Title". A closing quote that is
    // missing, at the start, or before the start gives an empty title. No "htt" gives no URL. With
    // no bracket after it, the URL runs to the end less its trailing blanks. Tags inside the title
    // stay in it.
    const Case cases[] = {
        {"the usual reference", "Kuhn, T. (1962). \"The Structure\". <I>Press<i> https://e.org/k [note]   ",
         "The Structure", "https://e.org/k"},
        {"no \").\": the extract starts at position 4", "abcTitle\". https://e.org/ [n]", "Title", "https://e.org/"},
        {"the closing quote right at the start: an empty title", "(1). \"\". https://e.org/ [n]", "", "https://e.org/"},
        {"no closing quote: an empty title", "(1). \"Open https://e.org/ [n]", "", "https://e.org/"},
        {"the closing quote before the start: an empty title", "\". (1). \"T\". https://e.org/ [n]", "", "https://e.org/"},
        {"no htt: no URL", "(1). \"T\". no address [n]", "T", ""},
        {"no bracket after the URL: the rest without trailing blanks", "(1). \"T\". https://e.org/x   ", "T",
         "https://e.org/x"},
        {"a bracket before the URL does not count", "[a] (1). \"T\". https://e.org/y [n]", "T", "https://e.org/y"},
        {"tags inside the title stay in it", "(1). \"A <I>word<i> here\". https://e.org/ [n]", "A <I>word<i> here",
         "https://e.org/"},
        {"a bracket right after the URL: one character less", "(1). \"T\". https://e.org/a[n]", "T",
         "https://e.org/"},
        {"empty", "", "", ""},
        {"characters beyond ASCII count as one each", "Körper (1). \"Größe\". https://e.org/ö [n]", "Größe",
         "https://e.org/ö"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(citation::title(c.text), c.title) << c.meaning;
        EXPECT_EQ(citation::url(c.text), c.url) << c.meaning;
    }
}

TEST(CitationText, PlainFormDropsTheTagsAndTrailingBlanks)
{
    // Only <I>, <i>, <U> and <u> are dropped; <B> and <b> stay as text, and the trailing blanks
    // go.
    EXPECT_EQ(citation::plainForm("A <I>b<i> <U>c<u> d <B>e<b>   "), "A b c d <B>e<b>");
}

// The document a rich edit would show for RTF.
struct Shown {
    // The whole document as plain text, after the RTF is read.
    QString text;
    bool italic(const QString& word) const { return format(word).fontItalic(); }
    bool underlined(const QString& word) const { return format(word).fontUnderline(); }
    // QTextDocument::find selects the first match, and charFormat then reports the format of the
    // character just before the cursor position, which is the match's last character.
    QTextCharFormat format(const QString& word) const
    {
        QTextCursor found = doc->find(word);
        return found.charFormat();
    }
    // Shared, so the document outlives show() and every copy of a Shown.
    std::shared_ptr<QTextDocument> doc;
};

Shown show(const std::string& rtf)
{
    auto doc = std::make_shared<QTextDocument>();
    // The RTF is parsed into the document first, and the plain text is taken afterwards.
    gui::readRtf(QString::fromStdString(rtf), *doc);
    return {doc->toPlainText(), doc};
}

TEST(CitationText, RtfFormShowsTheEmphasis)
{
    const std::string rtf = citation::rtfForm("Plain <I>slanted<i> then <U>lined<u> end   ");
    // rfind from 0 can only match at the very start, so this checks that the RTF begins with this
    // header and font table.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}", 0), 0u);
    // Italic text is written as a plain run in font 0, size 16 half-points, with \i before the
    // word.
    EXPECT_NE(rtf.find("\\plain\\f0\\fs16\\i slanted"), std::string::npos);
    const Shown shown = show(rtf);
    EXPECT_TRUE(shown.italic("slanted"));
    EXPECT_FALSE(shown.italic("then"));
    EXPECT_TRUE(shown.underlined("lined"));
    EXPECT_FALSE(shown.underlined("end"));
}

TEST(CitationText, BracesAndBackslashesShowAsText)
{
    // Braces and backslashes in the input have to reach the RTF escaped, or the reader would take
    // them as groups and control words; the shown text keeps them as typed.
    const Shown shown = show(citation::rtfForm("Set {a} and C:\\path <I>x<i>"));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Set {a} and C:\\path")));
}

TEST(CitationText, DescriptionParagraphsAndEmphasis)
{
    // The <p> marks end the first paragraph, so the second block holds the rest. simplified()
    // removes any whitespace around the text before the comparison.
    const Shown shown = show(citation::descriptionRtf("Acts of <I>mutual<i> aid.<p><p>Second part"));
    EXPECT_TRUE(shown.italic("mutual"));
    EXPECT_FALSE(shown.italic("aid"));
    EXPECT_EQ(shown.doc->findBlockByNumber(0).text().simplified(), QStringLiteral("Acts of mutual aid."));
    EXPECT_EQ(shown.doc->findBlockByNumber(1).text().simplified(), QStringLiteral("Second part"));
}

} // namespace
