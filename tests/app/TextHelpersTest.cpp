// The markup-to-RTF rendering, its way back to plain text, the clipboard trace's matching rule,
// SEND2CLIP and CLIPMESSAGE.

#include "AppTestSupport.h"

#include "app/TextHelpers.h"
#include "platform/gui/RtfReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>

namespace {

using namespace apptest;

// The header that rtfStuffText puts before every rendered body; RendersEachTagAndFramesTheDocument
// compares it byte for byte, so any change to the font table or font size must be made here too.
const std::string kHeader = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
                            "{\\f1\\froman\\fcharset2 SYMBOL;}}\r\n\\deflang1033\\pard\\plain\\f0 \\fs16";
// The trailer closes the last paragraph and the outer group; every ClearCase expects rtfClearText
// to turn it into kPlainEnd.
const std::string kTrailer = "\r\n\\par }\r\n";
// What RTFCLEAR makes of the trailer.
const std::string kPlainEnd = "\r\n\r\n \r\n";

// One markup sample and the exact RTF body it must render to; meaning is shown by SCOPED_TRACE
// when the case fails.
struct StuffCase {
    const char* meaning;
    const char* markup;
    const char* body; // the RTF between header and trailer
};

// Tags are matched with their exact spelling and case, so "<P>" and "<Bx>" stay literal text.
// Backslashes and braces are escaped: the C++ literal "a\\b{c}" is a\b{c}, which renders as
// a\\b\{c\}. The empty passage gives just header plus trailer.
const std::vector<StuffCase> kStuffCases = {
    {"plain text", "Text", "Text"},
    {"bullet list start", "<BLT>x",
     "\r\n\\par {\\pntext\\pard\\plain\\f1\\fs16 \\'b7\\tab}\\pard \\fi-360\\li360{\\*\\pn \\pnlvlblt\\pnf1"
     "\\pnstart1\\pnindent360\\pnhang{\\pntxtb \\'b7}}x"},
    {"further bullet", "<blt>x",
     "\r\n\\par {\\pntext\\pard\\plain\\f1\\fs16 \\'b7\\tab}{\\*\\pn \\pnlvlblt\\pnf1\\pnstart1\\pnindent360"
     "\\pnhang{\\pntxtb\\'b7}}x"},
    {"hanging indent", "<H>x", "\r\n\\par \\pard \\fi-720\\li720x"},
    {"paragraph break keeping format", "<h>x", "\r\n\\parx"},
    {"underline on and off", "<U>u<u>", " \\plain\\f0\\fs16\\ul u \\plain\\f0\\fs16 "},
    {"italic on and off", "<I>i<i>", " \\plain\\f0\\fs16\\i i \\plain\\f0\\fs16 "},
    {"bold group", "<B>T<b>", "{\\b T}"},
    {"two paragraph breaks", "<pp>", "\r\n\\par \\pard\r\n\\par \\pard"},
    {"one paragraph break, no blank before the next letter", "a<p>b", "a\r\n\\par \\pardb"},
    {"indent 720", "<O>x", "\r\n\\par \\pard \\li720x"},
    {"indent 1440", "<OO>x", "\r\n\\par \\pard \\li1440x"},
    {"end of indent", "<o>x", "\r\n\\par \\pardx"},
    {"end of double indent", "<oo>x", "\r\n\\par \\pardx"},
    {"every occurrence of a tag", "<B>a<b><B>b<b>", "{\\b a}{\\b b}"},
    {"tags are matched with their case", "<Bx><b >", "<Bx><b >"},
    {"a misspelt tag stays text", "<P>", "<P>"},
    {"backslash and braces are escaped", "a\\b{c}", "a\\\\b\\{c\\}"},
    {"empty passage", "", ""},
};

TEST(RtfStuff, RendersEachTagAndFramesTheDocument)
{
    for (const StuffCase& c : kStuffCases) {
        SCOPED_TRACE(c.meaning);
        // The whole document is compared, so header, body and trailer are all checked at once.
        EXPECT_EQ(app::rtfStuffText(c.markup), kHeader + c.body + kTrailer);
    }
}

TEST(RtfStuff, ARichEditShowsThePassagesBackslashesAndBracesAsText)
{
    QTextDocument document;
    // Reading the output back through gui::readRtf checks that the escaped characters come back as
    // literal text and that <p> becomes a line break.
    gui::readRtf(QString::fromStdString(app::rtfStuffText("<B>Sets {a, b}<b> and C:\\temp<p>Next")), document);
    EXPECT_EQ(document.toPlainText().trimmed(), QStringLiteral("Sets {a, b} and C:\\temp\nNext"));
}

// One markup sample and the plain text rtfClearText must give for its rendering; plain is followed
// by kPlainEnd.
struct ClearCase {
    const char* meaning;
    const char* markup;
    const char* plain; // before the trailer's own line breaks
};

// These cases fix the exact number of line breaks each tag leaves behind. For example, "T1<p>T2"
// renders as T1\r\n\par \pardT2 and clears to T1\r\nT2, so any change to how control words map to
// line breaks shows up here.
const std::vector<ClearCase> kClearCases = {
    {"plain text", "T", "T"},
    {"a paragraph alone", "<p>", "\r\n"},
    {"two texts around a paragraph", "T1<p>T2", "T1\r\nT2"},
    {"bold", "<B>T<b>", "T"},
    {"underline and italic", "a<U>b<u>c<I>d<i>e", "abcde"},
    {"indent before a capital A to I loses that letter", "<O>Abc", "\r\n bc"},
    {"indent before I", "<O>Ipsum", "\r\n psum"},
    {"indent before another letter keeps it", "<O>Xyz", "\r\n Xyz"},
    {"indent before a small letter keeps it", "<O>abc", "\r\n abc"},
    {"double indent", "<OO>Abc", "\r\nAbc"},
    {"bullet list start", "<BLT>T", "\r\n\r\n\r\n\r\nT"},
    {"further bullet", "<blt>T", "\r\n\r\n\r\nT"},
    {"hanging indent", "<H>T", "\r\nT"},
    {"paragraph break keeping format: the break and the par each give a line", "<h>T", "\r\n\r\nT"},
    {"two paragraph breaks", "a<pp>b", "a\r\n\r\nb"},
    {"end of indent", "<O>Xa<o>b", "\r\n Xa\r\nb"},
    {"an escaped backslash before par stays text", "C:\\par", "C:\\par"},
    {"escaped braces come back as themselves", "{x} and \\y", "{x} and \\y"},
    {"escaped characters inside bold", "<B>{a}<b>", "{a}"},
};

TEST(RtfClear, TurnsRenderedMarkupBackIntoPlainText)
{
    for (const ClearCase& c : kClearCases) {
        SCOPED_TRACE(c.meaning);
        // Each markup sample goes through rtfStuffText first, so these cases test the pair
        // together rather than rtfClearText on hand-written RTF.
        EXPECT_EQ(app::rtfClearText(app::rtfStuffText(c.markup)), std::string(c.plain) + kPlainEnd);
    }
}

TEST(RtfClear, WorksOnDocumentsJoinedWithPlainText)
{
    // Two full documents with plain text between them: each header is dropped, each trailer
    // becomes kPlainEnd, and "Heading\r\n" passes through unchanged.
    const std::string joined =
        app::rtfStuffText("First") + "Heading\r\n" + app::rtfStuffText("<B>Second<b>");
    EXPECT_EQ(app::rtfClearText(joined), "First" + kPlainEnd + "Heading\r\nSecond" + kPlainEnd);
}

TEST(RtfClear, LeavesMarkupThatWasNeverRenderedAlone)
{
    // A string without the RTF header is returned unchanged, tags included.
    EXPECT_EQ(app::rtfClearText("<B>bold<b> text"), "<B>bold<b> text");
}

// RTFSTUFF rewrites cRtfStuffText and RTFCLEAR rewrites cTransferText, each in place. resetState
// runs at both ends so this global state cannot reach other tests.
TEST(TextBuffers, RtfStuffAndRtfClearWorkInPlaceOnTheirBuffers)
{
    app::resetState();
    app::State& s = app::state();
    s.cRtfStuffText = "<B>T<b>";
    app::RTFSTUFF();
    EXPECT_EQ(s.cRtfStuffText, kHeader + "{\\b T}" + kTrailer);
    s.cTransferText = s.cRtfStuffText;
    app::RTFCLEAR();
    EXPECT_EQ(s.cTransferText, "T" + kPlainEnd);
    app::resetState();
}

// trace is the starting list, and isNew is the expected answer for both the pure check and the
// appending call.
struct TraceCase {
    const char* meaning;
    std::vector<std::string> trace;
    const char* text;
    bool isNew;
};

// A text is new unless some entry begins with it, compared case by case. For example, "thr" is the
// beginning of "three", so it is not new. An empty text is the beginning of every entry, so it is
// new only while the list is empty.
const std::vector<TraceCase> kTraceCases = {
    {"anything is new to an empty list", {}, "a text", true},
    {"an empty text is new only while the list is empty", {}, "", true},
    {"an empty text matches every entry", {"x"}, "", false},
    {"the same text again", {"a text"}, "a text", false},
    {"the beginning of an entry", {"a text and more"}, "a text", false},
    {"a longer text that begins with an entry", {"a text"}, "a text and more", true},
    {"another text", {"one", "two"}, "three", true},
    {"the match is case-sensitive", {"A Text"}, "a text", true},
    {"any entry may match", {"one", "two", "three"}, "thr", false},
};

// isNewToClipboardTrace is checked on a plain vector, then addToClipboardTrace on the global state
// must give the same answer and grow the list by exactly one only when the text is new. resetState
// gives each case a fresh trace.
TEST(ClipboardTrace, ATextIsNewWhenNoEntryBeginsWithIt)
{
    for (const TraceCase& c : kTraceCases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(app::isNewToClipboardTrace(c.trace, c.text), c.isNew);
        app::resetState();
        app::state().aClipboardTrace = c.trace;
        EXPECT_EQ(app::addToClipboardTrace(c.text), c.isNew);
        EXPECT_EQ(app::state().aClipboardTrace.size(), c.trace.size() + (c.isNew ? 1 : 0));
        if (c.isNew) {
            EXPECT_EQ(app::state().aClipboardTrace.back(), c.text); // appended at the end
        }
    }
    app::resetState();
}

using Clipboard = FrameTest;

// SEND2CLIP records the clipboard's current text, then sets cTransferText on the clipboard and
// records that too, both by the prefix rule. "Contents" begins an existing entry, so the trace
// stays at two entries while the clipboard still takes the text.
TEST_F(Clipboard, Send2ClipRecordsThePreviousAndTheNewText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));
    app::State& s = app::state();
    s.cTransferText = "Contents of a Fetchlet";
    app::SEND2CLIP();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Contents of a Fetchlet"));
    EXPECT_EQ(s.aClipboardTrace, (std::vector<std::string>{"another program's text", "Contents of a Fetchlet"}));

    app::SEND2CLIP(); // the same text again adds nothing
    EXPECT_EQ(s.aClipboardTrace.size(), 2u);

    s.cTransferText = "Contents";
    app::SEND2CLIP(); // the beginning of an entry is not added
    EXPECT_EQ(s.aClipboardTrace.size(), 2u);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Contents"));
}

// An empty clipboard is recorded as "", which the prefix rule adds only to an empty trace. After
// resetState, oMainShell is set to the fixture's frame again before the second call.
TEST_F(Clipboard, Send2ClipWithAnEmptyClipboardRecordsItOnlyInAnEmptyTrace)
{
    QGuiApplication::clipboard()->clear();
    app::State& s = app::state();
    s.cTransferText = "first";
    app::SEND2CLIP();
    EXPECT_EQ(s.aClipboardTrace, (std::vector<std::string>{"", "first"}));

    app::resetState();
    app::state().oMainShell = frame;
    QGuiApplication::clipboard()->clear();
    app::state().aClipboardTrace = {"earlier"};
    app::state().cTransferText = "second";
    app::SEND2CLIP();
    EXPECT_EQ(app::state().aClipboardTrace, (std::vector<std::string>{"earlier", "second"}));
}

// CLIPMESSAGE must show exactly one box owned by the frame, with the message as its caption, a
// single blank as its text, only an OK button and no icon, and must keep the box in
// oClipMessageBox.
TEST_F(Clipboard, ClipMessageConfirmsTheCopyAboveTheFrame)
{
    app::CLIPMESSAGE();
    ASSERT_EQ(driver.boxes().size(), 1u);
    const gui::testing::ShownBox& box = driver.boxes().front();
    EXPECT_EQ(box.owner, frame);
    EXPECT_EQ(box.caption, QStringLiteral("Contents copied to the Clipboard."));
    EXPECT_EQ(box.text, QStringLiteral(" "));
    EXPECT_EQ(box.buttons, gui::BoxButtons::Ok);
    EXPECT_EQ(box.icon, gui::BoxIcon::None);
    EXPECT_NE(app::state().oClipMessageBox, nullptr);
}

} // namespace
