/*
 * Checks texts against what a Windows-1252 table field can hold, and checks citations against the
 * layout the article loader cuts apart.
 */
#include "TextRules.h"

#include "platform/xbase/Windows1252.h"

namespace kbtool {

namespace {

// The first character of TEXT that Windows-1252 cannot hold, as UTF-8; empty when none.
std::string firstUnrepresentable(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length is taken from the lead byte alone, which relies on the text already being
        // valid UTF-8, as parseSource ensures.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view one = text.substr(i, length);
        // A character is unrepresentable when converting it to Windows-1252 and back does not give
        // the same bytes.
        if (xbase::fromWindows1252(xbase::toWindows1252(one)) != one)
            return std::string(one);
        i += length;
    }
    return {};
}

} // namespace

std::size_t storedLength(std::string_view utf8)
{
    return xbase::toWindows1252(utf8).size();
}

std::optional<std::string> textProblem(std::string_view text, int width, bool passage)
{
    // Checks run in a fixed order: control bytes, including tab and newline, first, then
    // representability, then passage syntax, then length. Only the first problem is reported.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20)
            return std::string("holds a control character");
    }
    if (const std::string bad = firstUnrepresentable(text); !bad.empty())
        return "holds '" + bad + "', which Windows-1252 cannot represent";
    if (passage && text.find_first_of("{}\\") != std::string_view::npos)
        return std::string("holds a brace or a backslash, which the rich text would take as its own syntax");
    const std::size_t length = storedLength(text);
    // A width of 0 or less means no limit. The length is counted after conversion, so "Müller" is
    // 7 UTF-8 bytes but 6 stored characters.
    if (width > 0 && length > std::size_t(width)) {
        return "is " + std::to_string(length) + " characters long; the field holds "
               + std::to_string(width);
    }
    return std::nullopt;
}

std::optional<std::string> citationProblem(std::string_view citation, CitationParts* parts)
{
    const auto year = citation.find(").");
    if (year == std::string_view::npos)
        return std::string("has no \").\" after the year in brackets");
    const auto titleStart = year + 4;
    if (citation.size() <= titleStart || citation[year + 2] != ' ' || citation[year + 3] != '"')
        return std::string("the year's \").\" must be followed by a blank and the opening quote of the title");
    const auto titleEnd = citation.find("\".");
    if (titleEnd == std::string_view::npos || titleEnd <= titleStart)
        return std::string("the title must end with a double quote followed by a full stop");
    const auto http = citation.find("htt");
    if (http == std::string_view::npos || http < titleEnd)
        return std::string("has no URL (beginning with \"htt\") after the title");
    const std::string_view rest = citation.substr(http);
    const auto note = rest.find('[');
    if (note == std::string_view::npos || note < 2 || rest[note - 1] != ' ')
        return std::string("the URL must be followed by a blank and a bracketed note (\" [\")");
    const std::string_view url = rest.substr(0, note - 1);
    if (url.find(' ') != std::string_view::npos)
        return std::string("the URL holds a blank");
    if (parts != nullptr) {
        parts->title = std::string(citation.substr(titleStart, titleEnd - titleStart));
        parts->url = std::string(url);
    }
    return std::nullopt;
}

} // namespace kbtool
