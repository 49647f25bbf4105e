#pragma once
// The text forms of field values inside a record: numbers right-aligned in their width,
// logicals as one letter, memo references as a block number in ten characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xbase::detail {

// The number a numeric field holds: blanks around it, an optional sign, digits, an optional
// point and decimals. A blank field reads 0; reading stops where the number does.
double parseNumber(std::string_view text);

// VALUE right-aligned in WIDTH with DECIMALS places (rounded), or nothing when it does not fit
// or is not a finite number.
std::optional<std::string> formatNumber(double value, int width, int decimals);

// VALUE as it is printed for a reader: DECIMALS places, no padding.
std::string numberText(double value, int decimals);

// The index key of a number: formatNumber with the leading blanks made '0'. Nothing for a
// negative number or one that does not fit.
std::optional<std::string> numericKey(double value, int width, int decimals);

// The index key of a numeric field whose text is FIELD (the key is as wide as the field), put
// into OUT: numericKey of the number the field holds. False, with OUT left undefined, when the
// field holds no number (a blank field holds 0) or a negative one.
bool numericFieldKey(std::string_view field, int decimals, char* out);

// T, t, Y and y read TRUE; anything else FALSE.
inline bool isTrueLetter(char c)
{
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

// The memo block a memo field names: 0 when blank or zero, nothing when the text is not a
// block number.
std::optional<std::uint32_t> parseMemoBlock(std::string_view text);

// A memo field naming BLOCK (0: no memo).
std::string memoFieldText(std::uint32_t block);

} // namespace xbase::detail
