/*
 * Turns the knowledge base's tag markup into RTF, and RTF back into plain text, purely by ordered
 * literal replacement, with replaceAll as the one substitution step. rtfStuffText escapes RTF's
 * special characters, replaces each tag until none is left and wraps the result in the fixed
 * header and trailer. rtfClearText sets those escapes aside, runs the removal list over the text
 * between them and puts them back. The upper-case entry points rewrite state buffers in place, and
 * every clipboard trace entry passes through addToClipboardTrace.
 */
#include "app/TextHelpers.h"

#include "app/State.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/Text.h"

#include <QString>

#include <utility>

namespace app {

namespace {

// Every occurrence of FROM in TEXT replaced by TO, left to right, once (the replacements are
// not searched again). Answers whether anything was replaced.
bool replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty pattern would match at every position without advancing, so it replaces nothing.
    if (from.empty())
        return false;
    std::string result;
    std::size_t start = 0;
    bool replaced = false;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        // Matches never overlap: TEXT "aaa", FROM "aa", TO "b" gives "b" for the match at 0,
        // resumes at 2, finds none, and appends the tail for "ba".
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
        replaced = true;
    }
    if (!replaced)
        return false;
    result.append(text, start, std::string::npos);
    text = std::move(result);
    return true;
}

const std::string kCrLf = "\r\n";

// The document frame around a rendered passage.
const std::string kHeader = std::string(R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss MS Sans Serif;})"
                                        R"({\f1\froman\fcharset2 SYMBOL;}})")
    + kCrLf + R"(\deflang1033\pard\plain\f0 \fs16)";
const std::string kTrailer = kCrLf + R"(\par })" + kCrLf;

struct Replacement {
    std::string from;
    std::string to;
};

// The sixteen tags and their RTF, in the order they are replaced.
const std::vector<Replacement>& markupTags()
{
    // Matching is case-sensitive, so <B> and <b> are distinct tags: the first opens a bold group,
    // the second closes it.
    static const std::vector<Replacement> tags = {
        {"<BLT>", kCrLf + R"(\par {\pntext\pard\plain\f1\fs16 \'b7\tab})"
                      + R"(\pard \fi-360\li360{\*\pn \pnlvlblt\pnf1\pnstart1\pnindent360\pnhang)"
                      + R"({\pntxtb \'b7}})"},
        {"<blt>", kCrLf + R"(\par {\pntext\pard\plain\f1\fs16 \'b7\tab})"
                      + R"({\*\pn \pnlvlblt\pnf1\pnstart1\pnindent360\pnhang{\pntxtb\'b7}})"},
        {"<H>", kCrLf + R"(\par \pard \fi-720\li720)"},
        {"<h>", kCrLf + R"(\par)"},
        {"<U>", R"( \plain\f0\fs16\ul )"},
        {"<u>", R"( \plain\f0\fs16 )"},
        {"<I>", R"( \plain\f0\fs16\i )"},
        {"<i>", R"( \plain\f0\fs16 )"},
        {"<B>", R"({\b )"},
        {"<b>", "}"},
        {"<pp>", kCrLf + R"(\par \pard)" + kCrLf + R"(\par \pard)"},
        {"<p>", kCrLf + R"(\par \pard)"},
        {"<O>", kCrLf + R"(\par \pard \li720)"},
        {"<OO>", kCrLf + R"(\par \pard \li1440)"},
        {"<o>", kCrLf + R"(\par \pard)"},
        {"<oo>", kCrLf + R"(\par \pard)"},
    };
    return tags;
}

// The twenty-six removals that turn the RTF back into plain text, in order.
const std::vector<Replacement>& rtfRemovals()
{
    // Order matters because removals are literal: the header must go before "}" strips its braces,
    // and the longer paragraph and indent forms must go before "\par" and "\li720", which would
    // otherwise cut them apart.
    static const std::vector<Replacement> steps = [] {
        std::vector<Replacement> list = {
            {kHeader, ""},
            {kCrLf + R"(\par \pard \fi-720\li720)", kCrLf},
            {kCrLf + R"(\par \pard \li1440)", kCrLf},
            {kCrLf + R"(\par \pard)", kCrLf},
            {R"(\pnlvlblt\pnf1\pnstart1\pnindent360\pnhang{\pntxtb\'b7)", ""},
            {R"(d \fi-360\li360{\*\pn \pnlvlblt\pnf1\pnstart1\pnindent360\pnhang{\pntxtb \'b7)", ""},
            {R"(d\plain\f1\fs16 \'b7\tab{\*\pn)", ""},
            {R"(d\plain\f1\fs16 \'b7\tab)", ""},
            {R"( \plain\f0\fs16\ul )", ""},
            {R"( \plain\f0\fs16\i )", ""},
            {R"( \plain\f0\fs16 )", ""},
            {R"( {\pntext)", ""},
            {R"({\*\pn )", ""},
        };
        // "\li720" directly followed by a capital A to I goes with that letter.
        for (char letter = 'A'; letter <= 'I'; ++letter)
            list.push_back({std::string(R"(\li720)") + letter, ""});
        list.push_back({R"(\li720)", ""});
        list.push_back({R"(\par)", kCrLf});
        list.push_back({R"({\b )", ""});
        list.push_back({"}", ""});
        return list;
    }();
    return steps;
}

bool isEscapedCharacter(char c)
{
    return c == '\\' || c == '{' || c == '}';
}

} // namespace

std::string rtfEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (isEscapedCharacter(c))
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string rtfDocument(std::string_view body)
{
    std::string document = kHeader;
    document.append(body);
    document.append(kTrailer);
    return document;
}

std::string rtfStuffText(std::string_view passage)
{
    // The passage's own backslashes and braces are text, not RTF.
    std::string text = rtfEscaped(passage);
    // Escaping first leaves the tags untouched, since no tag holds a backslash or brace.
    for (const Replacement& tag : markupTags())
        while (replaceAll(text, tag.from, tag.to)) {
            // A replacement holds no angle bracket, so each pass leaves fewer tags behind.
        }
    return rtfDocument(text);
}

std::string rtfClearText(std::string_view rtf)
{
    // The escapes (\\, \{, \}) stand apart: no removal reaches into one, and each comes back
    // as its character. Between them lie the runs the removals work on.
    std::vector<std::string> runs(1);
    // escaped[i] lies between runs[i] and runs[i + 1], so there is always one run more than
    // escapes.
    std::vector<char> escaped;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        // Any other backslash, including a lone one at the end, is RTF control text and stays in
        // its run.
        if (rtf[i] == '\\' && i + 1 < rtf.size() && isEscapedCharacter(rtf[i + 1])) {
            escaped.push_back(rtf[i + 1]);
            runs.emplace_back();
            ++i;
            continue;
        }
        runs.back().push_back(rtf[i]);
    }
    // Each removal runs over all runs before the next starts. Example: passage "a{b" stuffs to
    // header, "a\{b" and trailer; the runs are header plus "a" and "b" plus trailer, the header
    // goes, the trailer's "\par" becomes CR LF and its "}" goes, and the result is "a{b" then CR
    // LF, CR LF, a blank and CR LF.
    for (const Replacement& step : rtfRemovals())
        for (std::string& run : runs)
            replaceAll(run, step.from, step.to);
    std::string plain = runs.front();
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        plain.push_back(escaped[i]);
        plain += runs[i + 1];
    }
    return plain;
}

bool isNewToClipboardTrace(const std::vector<std::string>& trace, std::string_view text)
{
    return rtl::ascan(trace, text) == 0;
}

bool addToClipboardTrace(std::string_view text)
{
    std::vector<std::string>& trace = state().aClipboardTrace;
    // A text already traced is not added again, so it keeps its first position.
    if (!isNewToClipboardTrace(trace, text))
        return false;
    trace.emplace_back(text);
    return true;
}

void RTFSTUFF()
{
    State& s = state();
    // Works in place, so calling twice would escape the first result's own backslashes and braces.
    s.cRtfStuffText = rtfStuffText(s.cRtfStuffText);
}

void RTFCLEAR()
{
    State& s = state();
    s.cTransferText = rtfClearText(s.cTransferText);
}

void SEND2CLIP()
{
    State& s = state();
    // The clipboard's existing text is traced before it is cleared, so text copied from elsewhere
    // is kept in the trace too.
    addToClipboardTrace(s.oAppClipboard.retrieveString().toStdString());
    s.oAppClipboard.clear();
    s.oAppClipboard.insert(QString::fromStdString(s.cTransferText));
    addToClipboardTrace(s.cTransferText);
}

void CLIPMESSAGE()
{
    State& s = state();
    // Reassigning destroys any box shown before, so only the latest one is kept.
    s.oClipMessageBox = std::make_unique<gui::TextBox>(s.oMainShell.data(),
                                                       QStringLiteral("Contents copied to the Clipboard."),
                                                       QStringLiteral(" "));
    s.oClipMessageBox->setButtons(gui::BoxButtons::Ok);
    s.oClipMessageBox->setIcon(gui::BoxIcon::None);
    s.oClipMessageBox->show();
}

} // namespace app
