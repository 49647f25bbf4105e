/*
 * Checks gui::readRtf, which fills a QTextDocument from RTF text, and gui::isRtf. render turns the
 * program's passage markup into RTF by plain string replacement framed by kHeader and kTrailer.
 * Read parses a string once and lets tests see its blocks, the block formats and the character
 * format of the first fragment that holds a given text. The tests cover each markup tag, control
 * words joined to passage text, nesting, escapes and Unicode, skipped destinations, font and
 * colour tables, hidden text, and input that is cut short or garbled.
 */
#include "platform/gui/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The passage markup and the RTF that the program renders it into.
const QString kCrLf = QStringLiteral("\r\n");
// Font 0 is MS Sans Serif and font 1 has charset 2. The default tab is 720 twips and \fs16 is in
// half-points, giving 8 pt. The header ends on \fs16 with no blank after it, so text that starts
// with a digit joins that word.
const QString kHeader = QStringLiteral(
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
    "{\\f1\\froman\\fcharset2 SYMBOL;}}\r\n\\deflang1033\\pard\\plain\\f0 \\fs16");
// The trailer ends with \par, so every expected block list ends with an empty block.
const QString kTrailer = QStringLiteral("\r\n\\par }\r\n");

QString render(QString markup)
{
    // Each tag is replaced everywhere in list order. QString::replace matches case by default, so
    // the upper- and lower-case tags are distinct, and no tag is a substring of another.
    const std::vector<std::pair<QString, QString>> tags = {
        {"<BLT>", "\r\n\\par {\\pntext\\pard\\plain\\f1\\fs16 \\'b7\\tab}\\pard \\fi-360\\li360"
                  "{\\*\\pn \\pnlvlblt\\pnf1\\pnstart1\\pnindent360\\pnhang{\\pntxtb \\'b7}}"},
        {"<blt>", "\r\n\\par {\\pntext\\pard\\plain\\f1\\fs16 \\'b7\\tab}"
                  "{\\*\\pn \\pnlvlblt\\pnf1\\pnstart1\\pnindent360\\pnhang{\\pntxtb\\'b7}}"},
        {"<H>", "\r\n\\par \\pard \\fi-720\\li720"},
        {"<h>", "\r\n\\par"},
        {"<U>", " \\plain\\f0\\fs16\\ul "},
        {"<u>", " \\plain\\f0\\fs16 "},
        {"<I>", " \\plain\\f0\\fs16\\i "},
        {"<i>", " \\plain\\f0\\fs16 "},
        {"<B>", "{\\b "},
        {"<b>", "}"},
        {"<pp>", "\r\n\\par \\pard\r\n\\par \\pard"},
        {"<p>", "\r\n\\par \\pard"},
        {"<O>", "\r\n\\par \\pard \\li720"},
        {"<OO>", "\r\n\\par \\pard \\li1440"},
        {"<o>", "\r\n\\par \\pard"},
        {"<oo>", "\r\n\\par \\pard"},
    };
    for (const auto& [tag, rtf] : tags)
        markup.replace(tag, rtf);
    return kHeader + markup + kTrailer;
}

struct Read {
    QTextDocument document;

    // Parses the RTF once in the constructor; every accessor reads the same document.
    explicit Read(const QString& rtf) { gui::readRtf(rtf, document); }

    QString plain() const { return document.toPlainText(); }

    QStringList blocks() const
    {
        QStringList out;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            out << b.text();
        return out;
    }

    QTextBlockFormat blockFormat(int index) const
    {
        return document.findBlockByNumber(index).blockFormat();
    }

    // The format of the first fragment that holds `text`.
    QTextCharFormat formatOf(const QString& text) const
    {
        // Returns the first fragment whose text contains the search text. For example, "plain"
        // matches the whole fragment "A plain passage." On no match, ADD_FAILURE records a
        // non-fatal failure and a default format is returned.
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(text))
                    return it.fragment().charFormat();
        ADD_FAILURE() << "no fragment holds " << text.toStdString();
        return {};
    }
};

// 720 twips / 15 gives 48 pixels, the unit the block margins and tab stops are compared in.
constexpr double kTwipsPerPixel = 15.0;

TEST(RtfReader, PlainPassageInTheProgramsFrameShowsInItsFontAndSize)
{
    Read r(render("A plain passage."));
    EXPECT_EQ(r.blocks(), QStringList({"A plain passage.", ""}));
    const QTextCharFormat f = r.formatOf("plain");
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"MS Sans Serif"});
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 8.0);
    EXPECT_NE(f.fontWeight(), QFont::Bold);
    // \deftab720 in the header is expected to become a tab distance of 48.
    EXPECT_DOUBLE_EQ(r.document.defaultTextOption().tabStopDistance(), 720 / kTwipsPerPixel);
}

// check may be null when the block texts alone are tested.
struct TagCase {
    const char* meaning;
    QString markup;
    QStringList blocks;
    std::function<void(const Read&)> check;
};

TEST(RtfReader, EveryTagOfTheProgramsSet)
{
    // The underline and italic tags start with a blank that lands in the text, which is why
    // "a<U>under" reads "a under".
    const std::vector<TagCase> cases = {
        {"bold group", "one <B>strong<b> two", {"one strong two", ""},
         [](const Read& r) {
             EXPECT_EQ(r.formatOf("strong").fontWeight(), QFont::Bold);
             EXPECT_NE(r.formatOf("two").fontWeight(), QFont::Bold);
         }},
        {"underline on and off (the tags carry blanks)", "a<U>under<u>after",
         {"a under after", ""},
         [](const Read& r) {
             EXPECT_TRUE(r.formatOf("under").fontUnderline());
             EXPECT_FALSE(r.formatOf("after").fontUnderline());
             // The tags repeat \fs16 after \plain, so underlined text keeps 8 pt.
             EXPECT_DOUBLE_EQ(r.formatOf("under").fontPointSize(), 8.0);
         }},
        {"italic on and off", "a<I>slanted<i>after", {"a slanted after", ""},
         [](const Read& r) {
             EXPECT_TRUE(r.formatOf("slanted").fontItalic());
             EXPECT_FALSE(r.formatOf("after").fontItalic());
         }},
        {"paragraph", "One<p>Two", {"One", "Two", ""}, nullptr},
        {"two paragraphs", "One<pp>Two", {"One", "", "Two", ""}, nullptr},
        {"paragraph break keeping the format", "One<h>Two", {"One", "Two", ""}, nullptr},
        {"hanging indent", "One<H>Two<p>Three", {"One", "Two", "Three", ""},
         [](const Read& r) {
             // <H> sets \fi-720\li720, giving margin 48 and first-line indent -48; the \pard in
             // <p> resets the next block to 0.
             EXPECT_DOUBLE_EQ(r.blockFormat(1).leftMargin(), 720 / kTwipsPerPixel);
             EXPECT_DOUBLE_EQ(r.blockFormat(1).textIndent(), -720 / kTwipsPerPixel);
             EXPECT_DOUBLE_EQ(r.blockFormat(2).leftMargin(), 0);
             EXPECT_DOUBLE_EQ(r.blockFormat(2).textIndent(), 0);
         }},
        {"indents and their ends", "One<O>Two<o>Three<OO>Four<oo>Five",
         {"One", "Two", "Three", "Four", "Five", ""},
         [](const Read& r) {
             EXPECT_DOUBLE_EQ(r.blockFormat(1).leftMargin(), 720 / kTwipsPerPixel);
             EXPECT_DOUBLE_EQ(r.blockFormat(2).leftMargin(), 0);
             EXPECT_DOUBLE_EQ(r.blockFormat(3).leftMargin(), 1440 / kTwipsPerPixel);
             EXPECT_DOUBLE_EQ(r.blockFormat(4).leftMargin(), 0);
         }},
        {"bullet list", "Intro<BLT>First item<blt>Second item<p>After",
         {"Intro", u"\u2022\tFirst item"_qs, u"\u2022\tSecond item"_qs, "After", ""},
         [](const Read& r) {
             // The \pntext group supplies a bullet and a tab as text at the start of each block.
             // <BLT> sets \fi-360\li360 (24 and -24 pixels), and <blt> has no \pard, so it keeps
             // that indent.
             for (int block : {1, 2}) {
                 EXPECT_DOUBLE_EQ(r.blockFormat(block).leftMargin(), 360 / kTwipsPerPixel);
                 EXPECT_DOUBLE_EQ(r.blockFormat(block).textIndent(), -360 / kTwipsPerPixel);
             }
             EXPECT_DOUBLE_EQ(r.blockFormat(3).leftMargin(), 0);
             // The \plain\f1 switch lies inside the \pntext group, so the item text after it is
             // back in font 0, not the symbol font.
             EXPECT_NE(r.formatOf("Second").fontFamilies().toStringList(),
                       QStringList{"SYMBOL"});
         }},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        Read r(render(c.markup));
        EXPECT_EQ(r.blocks(), c.blocks);
        if (c.check)
            c.check(r);
    }
}

TEST(RtfReader, PassageTextJoinedToTheProgramsControlWordsIsShownWhole)
{
    // In each case the passage text directly follows one of the program's words with no blank in
    // between. For example, "One<o>dog" yields "\parddog" and "One<O>1995" yields "\li7201995",
    // and the text must still show whole.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"One<p>the rest", {"One", "the rest", ""}},
        {"One<pp>dog", {"One", "", "dog", ""}},
        {"One<o>dog", {"One", "dog", ""}},
        {"One<oo>dog", {"One", "dog", ""}},
        {"One<h>dog", {"One", "dog", ""}},
        {"One<h><h>dog", {"One", "", "dog", ""}},
        {"One<p><h>dog", {"One", "", "dog", ""}},
        {"One<O>1995 was", {"One", "1995 was", ""}},
        {"One<OO>2. point", {"One", "2. point", ""}},
        {"One<H>3 items", {"One", "3 items", ""}},
        {"1995 opens the passage", {"1995 opens the passage", ""}},
    };
    for (const auto& [markup, blocks] : cases) {
        SCOPED_TRACE(markup.toStdString());
        Read r(render(markup));
        EXPECT_EQ(r.blocks(), blocks);
    }
    // "\li7201995" must read as \li720 followed by the text 1995: margin 48, not a huge parameter.
    Read r(render("One<O>1995"));
    EXPECT_DOUBLE_EQ(r.blockFormat(1).leftMargin(), 720 / kTwipsPerPixel);
    // The header's \fs16 runs straight into "1995", and the size must still come out as 8 pt.
    Read size(render("1995"));
    EXPECT_DOUBLE_EQ(size.formatOf("1995").fontPointSize(), 8.0);
}

TEST(RtfReader, OtherDocumentsFollowPlainRtfWhereWordsEndOnlyAtANonLetter)
{
    // Outside the program's words the plain RTF rule applies: \pardeftab720 and \pardthe are
    // single words, so "the" is swallowed as part of an unknown word and the text is "a\nbc".
    Read r(QStringLiteral("{\\rtf1 a\\par\\pardeftab720 b\\pardthe c}"));
    EXPECT_EQ(r.plain(), "a\nbc");
}

TEST(RtfReader, NestedGroupsRestoreTheirFormatting)
{
    // Bold and italic end with their groups. The centred \pard and its \par sit inside a group, so
    // the first block is centred and "g" starts a left-aligned block.
    Read r(QStringLiteral("{\\rtf1 a{\\b b{\\i c}d}e{\\pard\\qc f\\par}g}"));
    EXPECT_EQ(r.blocks(), QStringList({"abcdef", "g"}));
    EXPECT_NE(r.formatOf("a").fontWeight(), QFont::Bold);
    EXPECT_EQ(r.formatOf("b").fontWeight(), QFont::Bold);
    EXPECT_FALSE(r.formatOf("b").fontItalic());
    EXPECT_EQ(r.formatOf("c").fontWeight(), QFont::Bold);
    EXPECT_TRUE(r.formatOf("c").fontItalic());
    EXPECT_EQ(r.formatOf("d").fontWeight(), QFont::Bold);
    EXPECT_FALSE(r.formatOf("d").fontItalic());
    EXPECT_NE(r.formatOf("e").fontWeight(), QFont::Bold);
    EXPECT_EQ(r.blockFormat(0).alignment(), Qt::AlignHCenter);
    EXPECT_EQ(r.blockFormat(1).alignment(), Qt::AlignLeft);
}

TEST(RtfReader, EscapedAndSpecialCharacters)
{
    const std::vector<std::pair<const char*, QString>> cases = {
        {"{\\rtf1 a\\\\b\\{c\\}d}", "a\\b{c}d"},
        {"{\\rtf1 caf\\'e9 \\'80 \\'93q\\'94}", u"caf\u00e9 \u20ac \u201cq\u201d"_qs},
        {"{\\rtf1 x\\'b7y}", u"x\u00b7y"_qs},
        {"{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1\\'b7}}", u"\u2022"_qs},
        {"{\\rtf1 \\u8364?x}", u"\u20acx"_qs},
        {"{\\rtf1 \\uc2\\u8364\\'80\\'80x}", u"\u20acx"_qs},
        {"{\\rtf1 \\uc0\\u8364 x}", u"\u20acx"_qs},
        {"{\\rtf1 \\u-10179?\\u-8704?}", u"\U0001F600"_qs},
        {"{\\rtf1 a\\~b\\_c}", u"a\u00a0b\u2011c"_qs},
        {"{\\rtf1 a\\tab b\\line c\\emdash d\\bullet}", u"a\tb\nc\u2014d\u2022"_qs},
        {"{\\rtf1 \\lquote a\\rquote  \\ldblquote b\\rdblquote}", u"\u2018a\u2019 \u201cb\u201d"_qs},
        {"{\\rtf1 a\\-b}", "ab"},
        {"{\\rtf1 a\r\nb\\\nc}", "ab\nc"},
    };
    for (const auto& [rtf, plain] : cases) {
        SCOPED_TRACE(rtf);
        QTextDocument document;
        gui::readRtf(QString::fromUtf8(rtf), document);
        // The document gives no-break spaces back as blanks.
        EXPECT_EQ(document.toPlainText(), QString(plain).replace(QChar::Nbsp, u' '));
    }
}

TEST(RtfReader, UnknownWordsAndDestinationsAreSkipped)
{
    // Starred and info-like destinations, pictures and field instructions are dropped, while the
    // field result "shown" stays. \bin3 skips the three bytes "{}}" after its blank, so those
    // braces do not count as groups.
    Read r(QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\madeupword a{\\*\\madeupdest secret {\\b deeper}}b"
        "{\\stylesheet{\\s0 Normal;}}c{\\info{\\title Title}{\\author Who}}d\\unknown e"
        "{\\*\\generator Some writer;}{\\pict\\wmetafile8 0102abcd}f"
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}"
        "{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}g\\bin3 {}}h}"));
    EXPECT_EQ(r.plain(), "abcdefshowngh");
}

TEST(RtfReader, FontAndColourTablesGiveFamilyAndColours)
{
    // Colour-table entry 0 is empty, so \cf1 is red and \cb2 is blue. \fs36 gives 18 pt, and text
    // with no \fs is expected at 12 pt.
    Read r(QStringLiteral(
        "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern\\fprq1 Courier New;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "plain {\\f1\\cf1 code} {\\cb2 marked} {\\fs36 big}{\\super up}{\\strike gone}}"));
    EXPECT_EQ(r.formatOf("plain").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(r.formatOf("code").fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_EQ(r.formatOf("code").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(r.formatOf("marked").background().color(), QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(r.formatOf("big").fontPointSize(), 18.0);
    EXPECT_DOUBLE_EQ(r.formatOf("plain").fontPointSize(), 12.0);
    EXPECT_EQ(r.formatOf("up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_TRUE(r.formatOf("gone").fontStrikeOut());
}

TEST(RtfReader, HiddenTextIsNotShown)
{
    // Hidden text ends both with its group and with \v0. After \v0 the first blank ends the word
    // and the second is text.
    Read r(QStringLiteral("{\\rtf1 seen{\\v hidden}\\v also\\v0  again}"));
    EXPECT_EQ(r.plain(), "seen again");
}

TEST(RtfReader, StrayClosingBraceInAPassageLosesNoText)
{
    // The stray brace must not close the document early; the text after it still appears.
    Read r(render("before} after"));
    EXPECT_EQ(r.blocks(), QStringList({"before after", ""}));
}

TEST(RtfReader, TruncatedAndGarbledInputNeverFails)
{
    const QString full = render("Intro<BLT>First<blt>Second<p>the <B>end<b> \\'e9\\u8364?");
    // Every prefix, from empty to whole, is parsed; the only requirement is that parsing returns.
    for (qsizetype n = 0; n <= full.size(); ++n) {
        QTextDocument document;
        gui::readRtf(QStringView(full).first(n), document);
    }
    const std::vector<QString> garbled = {
        "{\\rtf1{{{{", "\\", "{\\rtf1 \\'", "{\\rtf1 \\'4", "{\\rtf1 \\u", "{\\rtf1 \\u-",
        "{\\rtf1 \\bin999999999 x", "{\\rtf1 \\fs99999999999999999999 x}",
        "{\\rtf1 \\li-99999999999 x\\par}", "}}}}x{", "{\\rtf1{\\fonttbl{\\f0 Arial",
        "{\\rtf1{\\colortbl\\red300;", "{\\rtf1 \\uc-5\\u65 x}", "{\\rtf1 \\cf99\\cb-3 x}",
        QString(100000, u'{') + "x" + QString(100000, u'}'),
    };
    for (const QString& input : garbled) {
        QTextDocument document;
        gui::readRtf(input, document);
    }
    QTextDocument big;
    // A nesting depth of 100000 groups must neither fail nor lose the text inside.
    gui::readRtf(QString(100000, u'{') + "deep" + QString(100000, u'}'), big);
    EXPECT_EQ(big.toPlainText(), "deep");

    // Pseudo-random garbage made of RTF's own characters.
    std::uint32_t seed = 12345;
    const QString alphabet = QStringLiteral("{}\\'*abfilpqrstu0123456789- ;\r\n");
    for (int round = 0; round < 200; ++round) {
        QString input;
        for (int i = 0; i < 200; ++i) {
            // A fixed seed makes the same 200 inputs on every run; bits from position 16 up pick
            // each character from the alphabet.
            seed = seed * 1103515245u + 12345u;
            input += alphabet[(seed >> 16) % alphabet.size()];
        }
        QTextDocument document;
        gui::readRtf(input, document);
    }
}

TEST(RtfReader, RecognisesRtfByItsOpening)
{
    EXPECT_TRUE(gui::isRtf(u"{\\rtf1 x}"));
    // Line breaks and blanks before the opening brace are allowed.
    EXPECT_TRUE(gui::isRtf(u"\r\n  {\\rtf1 x}"));
    EXPECT_FALSE(gui::isRtf(u"No citations available for the Focused Selection."));
    EXPECT_FALSE(gui::isRtf(u""));
    // A group that does not open with \rtf is not a document.
    EXPECT_FALSE(gui::isRtf(u"{\\b not a document}"));
}

} // namespace
