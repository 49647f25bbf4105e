/*
 * Converts field values between their record text and numbers. parseNumber reads a field and
 * formatNumber writes one right-aligned in its width. numberText, numericKey and numericFieldKey
 * all build on formatNumber. numericFieldKey copies a field already in the written form, and
 * otherwise parses the field and formats it again.
 */
#include "platform/xbase/FieldFormat.h"

#include "platform/xbase/DbfHeader.h"

#include <charconv>
#include <cmath>

namespace xbase::detail {
namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when TEXT is blank or a plain decimal number, as a numeric field holds it.
bool isNumberText(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return true;
    const auto last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    // After the sign there must be at least one digit and at most one point: '12.' and '.5' pass,
    // while '.', '1e5' and '1 2' do not.
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace

double parseNumber(std::string_view text)
{
    // The usual form first, read without a branch a character: blanks, digits, blanks.
    if (text.size() <= 18) {
        std::uint64_t digits = 0;
        bool seen = false;  // a digit so far
        bool ended = false; // a blank after a digit
        bool plain = true;
        for (const char c : text) {
            // The unsigned subtraction wraps every character below '0' to a large value, so d < 10
            // holds for digits alone.
            const unsigned d = static_cast<unsigned char>(c) - unsigned('0');
            const bool digit = d < 10;
            // A digit keeps the text plain only before any blank that follows a digit, and any
            // other character must be a blank. '  42  ' gives 42. ' 4 2' and '-5' fall through to
            // the general reading below.
            plain &= digit ? !ended : c == ' ';
            ended |= seen & !digit;
            seen |= digit;
            digits = digit ? digits * 10 + d : digits;
        }
        if (plain)
            return static_cast<double>(digits);
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && *p == ' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    const char* const start = p;
    std::uint64_t digits = 0;
    while (p < end && isDigit(*p))
        digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    std::size_t count = static_cast<std::size_t>(p - start);
    std::size_t decimals = 0;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        while (p < end && isDigit(*p))
            digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
        decimals = static_cast<std::size_t>(p - fraction);
        count += decimals;
    }
    // A text with no digits, such as '-' or '.', reads 0.
    if (count == 0)
        return 0.0;
    double value = 0.0;
    // Up to 18 digits are exact in 64 bits; longer numbers go to from_chars.
    if (count <= 18) {
        // For example, '-12.5' gives digits 125 and decimals 1, so the value is 12.5, negated on
        // return.
        value = static_cast<double>(digits);
        if (decimals > 0)
            value /= kPowersOfTen[decimals];
    } else if (std::from_chars(start, p, value, std::chars_format::fixed).ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::optional<std::string> formatNumber(double value, int width, int decimals)
{
    if (!std::isfinite(value) || width <= 0)
        return std::nullopt;
    // When the fixed form of the value with its decimals does not fit these 400 bytes, to_chars
    // reports an error and nothing is answered.
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return std::nullopt;
    std::string_view digits(buf, static_cast<std::size_t>(result.ptr - buf));
    // A value that rounds to zero is written without its sign.
    if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos)
        digits.remove_prefix(1);
    if (digits.size() > static_cast<std::size_t>(width))
        return std::nullopt;
    std::string out(static_cast<std::size_t>(width) - digits.size(), ' ');
    out.append(digits);
    return out;
}

std::string numberText(double value, int decimals)
{
    // A width of 399 lets nearly any finite value fit, and the padding is then cut away. A value
    // that is not finite, or is too long, reads '0'.
    auto text = formatNumber(value, 399, decimals);
    if (!text)
        return "0";
    const auto first = text->find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text->substr(first);
}

std::optional<std::string> numericKey(double value, int width, int decimals)
{
    if (value < 0)
        return std::nullopt;
    auto text = formatNumber(value, width, decimals);
    if (!text)
        return std::nullopt;
    if (text->find('-') != std::string::npos)
        return std::nullopt;
    for (char& c : *text) {
        if (c != ' ')
            break;
        c = '0';
    }
    return text;
}

bool numericFieldKey(std::string_view field, int decimals, char* out)
{
    // The form the writer gives a field, copied with its leading blanks made '0': blanks, then
    // digits with the point where the decimals put it. Up to 15 digits a double holds exactly,
    // so the number formatted again would give these same digits.
    const std::size_t width = field.size();
    if (width <= 15 && std::size_t(decimals) < width) {
        // The point goes where the decimals put it, or one past the end when there are none. For
        // example, width 6 with 2 decimals puts the point at 3, so ' 12.50' is copied as '012.50'.
        const std::size_t point = decimals > 0 ? width - std::size_t(decimals) - 1 : width;
        std::size_t i = 0;
        for (; i < point && field[i] == ' '; ++i)
            out[i] = '0';
        bool plain = true;
        for (; i < width && plain; ++i) {
            // Every remaining byte must be a digit, or the point at exactly its place. A sign or
            // an inner blank ends the copy.
            plain = i == point ? field[i] == '.' : isDigit(field[i]);
            out[i] = field[i];
        }
        if (plain)
            return true;
    }
    // Any other form: the number it holds, formatted.
    if (!isNumberText(field))
        return false;
    // For example, a blank six-wide field with 2 decimals fails the copy at the point and reads 0.
    // It formats as '  0.00' and gives '000.00'. A negative number ends here with false.
    const auto key = numericKey(parseNumber(field), static_cast<int>(width), decimals);
    if (!key)
        return false;
    key->copy(out, width);
    return true;
}

std::optional<std::uint32_t> parseMemoBlock(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\0'))
        ++i;
    std::uint64_t block = 0;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        block = block * 10 + static_cast<unsigned>(text[i] - '0');
        // The check runs after each digit, so the 64-bit value stays far from overflow.
        if (block > 0xFFFFFFFFu)
            return std::nullopt;
    }
    while (i < text.size() && (text[i] == ' ' || text[i] == '\0'))
        ++i;
    if (i != text.size())
        return std::nullopt;
    return static_cast<std::uint32_t>(block);
}

std::string memoFieldText(std::uint32_t block)
{
    if (block == 0)
        return std::string(dbf::kMemoWidth, ' ');
    // A 32-bit block has at most ten digits, so it always fits the width. For example, block 37
    // becomes eight blanks and '37'.
    return *formatNumber(block, dbf::kMemoWidth, 0);
}

} // namespace xbase::detail
