/*
 * Takes values out of a stored citation and builds small RTF documents from tagged text. The text
 * helpers count positions from 1 and return 0 for "not found", which the zero tests below rely on.
 * The RTF builders keep a fixed order: escape the text, then turn tags into control words, then
 * wrap the result in the header and trailer, so the inserted control words are never escaped.
 */
#include "sources/CitationText.h"

#include "platform/rtl/Text.h"

#include <utility>

namespace sources::citation {

namespace {

const char* const kRtfHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 SYMBOL;}}"
    "\r\n\\deflang1033\\pard\\plain\\f0 \\fs16";
const char* const kRtfTrailer = "\r\n\\par }\r\n";

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::string::size_type at = 0;
    // The search resumes after the inserted text, so a replacement that contains FROM is not
    // replaced again.
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// Backslashes and braces would be read as RTF syntax: they are written as RTF escapes.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
    return out;
}

// The emphasis tags: an upper-case tag switches its emphasis on, a lower-case one returns to
// plain text.
void convertEmphasis(std::string& body)
{
    // \plain resets all character formatting before the new emphasis, so emphases never combine:
    // <U> after <I> gives underlining alone.
    replaceAll(body, "<I>", " \\plain\\f0\\fs16\\i ");
    replaceAll(body, "<U>", " \\plain\\f0\\fs16\\ul ");
    replaceAll(body, "<i>", " \\plain\\f0\\fs16 ");
    replaceAll(body, "<u>", " \\plain\\f0\\fs16 ");
}

std::string document(std::string body) { return kRtfHeader + std::move(body) + kRtfTrailer; }

} // namespace

std::string titleExtract(std::string_view citation)
{
    // Example: with ")." at position 10 and the closing sequence at position 20, the extract
    // starts at 14 and is 6 characters long.
    const auto start = static_cast<long long>(rtl::at(").", citation)) + 4;
    const auto closing = static_cast<long long>(rtl::at("\".", citation));
    return rtl::substr(citation, start, closing - start);
}

std::string title(std::string_view citation) { return rtl::alltrim(titleExtract(citation)); }

std::string url(std::string_view citation)
{
    const std::size_t h = rtl::at("htt", citation);
    if (h == 0)
        return {};
    const std::string rest = rtl::substr(citation, static_cast<long long>(h));
    const std::size_t bracket = rtl::at("[", rest);
    if (bracket == 0)
        return rtl::rtrim(rest);
    // Keeps the characters before the one just ahead of "[": with "[" at position 20 of REST, 18
    // characters remain.
    return rtl::left(rest, static_cast<long long>(bracket) - 2);
}

std::string plainForm(std::string_view citation)
{
    std::string plain = rtl::rtrim(citation);
    for (const char* tag : {"<I>", "<i>", "<U>", "<u>"})
        replaceAll(plain, tag, "");
    return plain;
}

std::string rtfForm(std::string_view citation)
{
    // Escaping comes first because the tags hold no backslash or brace; the control words that
    // convertEmphasis inserts therefore stay unescaped.
    std::string body = escaped(citation);
    convertEmphasis(body);
    return document(std::move(body));
}

std::string descriptionRtf(std::string_view description)
{
    std::string body = escaped(description);
    convertEmphasis(body);
    // Only a doubled tag becomes a paragraph end; a single <p> stays in the text as it is.
    replaceAll(body, "<p><p>", "\r\n\\par \\pard\r\n");
    return document(std::move(body));
}

} // namespace sources::citation
