/*
 * Character-counted helpers over UTF-8 bytes. charBytes decides how many bytes form one character,
 * and charStarts turns a text into the byte offset of each character plus a closing end offset.
 * The 1-based positions of at and substr map to byte ranges by indexing that table. left and right
 * are built on substr, ascan and entriesFrom work on whole entries, and val reads a leading
 * decimal number.
 */
#include "platform/rtl/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace rtl {

namespace {

// Length in bytes of the character that starts at TEXT[POS]: a valid UTF-8 sequence counts
// as one character, any other byte as a character of its own.
std::size_t charBytes(std::string_view text, std::size_t pos)
{
    // Bytes below 0x80 are one character. Lead bytes outside the ranges checked below (stray
    // continuation bytes, C0, C1, F5 and up) fall through to a one-byte character.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t need = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        need = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
        need = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
        need = 3;
    else
        return 1;
    // The last continuation byte sits at pos + need, so it must lie below the size. For example, a
    // two-byte lead that is the text's final byte gives 1.
    if (pos + need >= text.size())
        return 1; // the sequence is cut short
    for (std::size_t i = 1; i <= need; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80)
            return 1;
    }
    return need + 1;
}

// Byte offsets of the start of every character, followed by the text's size.
std::vector<std::size_t> charStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    starts.reserve(text.size() + 1);
    for (std::size_t pos = 0; pos < text.size(); pos += charBytes(text, pos))
        starts.push_back(pos);
    // The closing size lets starts[n] serve as the end of a range that ends at character n.
    starts.push_back(text.size());
    return starts;
}

bool isBlank(char c) { return c == ' '; }

} // namespace

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += charBytes(text, pos))
        ++count;
    return count;
}

std::size_t at(std::string_view needle, std::string_view text)
{
    if (needle.empty())
        return 0;
    const auto starts = charStarts(text);
    for (std::size_t from = 0;;) {
        const auto found = text.find(needle, from);
        if (found == std::string_view::npos)
            return 0;
        // starts is ascending, so a binary search tells whether the match's byte offset begins a
        // character; its index is the 0-based character position.
        const auto it = std::lower_bound(starts.begin(), starts.end(), found);
        if (it != starts.end() && *it == found)
            return static_cast<std::size_t>(it - starts.begin()) + 1;
        from = found + 1; // a match that begins inside a character is no match
    }
}

std::string substr(std::string_view text, long long start, long long count)
{
    if (count <= 0)
        return {};
    const auto starts = charStarts(text);
    const auto chars = static_cast<long long>(starts.size()) - 1;
    const long long first = std::max(start, 1LL);
    // Last position of the range, computed without overflow for huge counts.
    const long long last = (count > chars - start + 1) ? chars : start + count - 1;
    // For example, with five characters, start 0 and count 3, last is 2 and first is 1, so the cut
    // is characters 1..2. Start 7 gives first > chars and the empty text.
    if (first > chars || last < first)
        return {};
    // first - 1 is the 0-based index of the first character, and starts[last] is the byte just
    // past the last one.
    const auto from = starts[static_cast<std::size_t>(first - 1)];
    const auto to = starts[static_cast<std::size_t>(last)];
    return std::string(text.substr(from, to - from));
}

std::string substr(std::string_view text, long long start)
{
    const auto starts = charStarts(text);
    const auto chars = static_cast<long long>(starts.size()) - 1;
    const long long first = std::max(start, 1LL);
    if (first > chars)
        return {};
    return std::string(text.substr(starts[static_cast<std::size_t>(first - 1)]));
}

std::string left(std::string_view text, long long count)
{
    return substr(text, 1, count);
}

std::string right(std::string_view text, long long count)
{
    if (count <= 0)
        return {};
    const auto chars = static_cast<long long>(length(text));
    // For example, "abcde" with count 2 gives 5 - 2 + 1 = 4, so the text from position 4, "de".
    if (count >= chars)
        return std::string(text);
    return substr(text, chars - count + 1);
}

std::string rtrim(std::string_view text)
{
    auto end = text.size();
    // Only spaces are trimmed; tabs and line breaks stay.
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::string ltrim(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    return std::string(text.substr(begin));
}

std::string alltrim(std::string_view text)
{
    return ltrim(rtrim(text));
}

bool beginsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps to the text's size, so a prefix longer than the text is compared with a
    // shorter piece and fails.
    return text.substr(0, prefix.size()) == prefix;
}

std::size_t ascan(const std::vector<std::string>& entries, std::string_view needle)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (beginsWith(entries[i], needle))
            return i + 1;
    }
    return 0;
}

std::vector<std::string> entriesFrom(const std::vector<std::string>& entries, std::size_t first, std::size_t count)
{
    if (first == 0 || first > entries.size())
        return {};
    const std::size_t from = first - 1;
    // count is limited to the entries left from first. For example, five entries with first 4 and
    // count 10 give entries 4 and 5.
    const std::size_t to = from + std::min(count, entries.size() - from);
    return {entries.begin() + static_cast<std::ptrdiff_t>(from), entries.begin() + static_cast<std::ptrdiff_t>(to)};
}

double val(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    const std::size_t begin = pos;
    // begin is set before the sign, so the sign goes into the number handed to from_chars.
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    const auto isDigit = [&](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    };
    bool digits = false;
    for (; isDigit(pos); ++pos)
        digits = true;
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; isDigit(pos); ++pos)
            digits = true;
    }
    // A lone sign or point, as in "-" or ".", has no digit and reads as 0.
    if (!digits)
        return 0;
    // from_chars takes no '+' and is independent of the C locale's decimal point.
    std::string number(text.substr(begin, pos - begin));
    if (number.front() == '+')
        number.erase(0, 1);
    // A trailing point, as in "5.", is dropped before conversion, leaving "5".
    if (number.back() == '.')
        number.pop_back();
    double value = 0;
    // If from_chars converts nothing, value keeps its 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace rtl
