#pragma once
// Text helpers of the run-time library. Texts are UTF-8; every position, length and cut counts
// characters (code points), as the tables count the characters of their stored text. A byte
// that is not part of a valid UTF-8 sequence counts as one character of its own.
//
// Positions are 1-based. Cuts clamp: a start below 1 or a count of zero or less never faults,
// it yields the part of the text that the requested range covers (possibly the empty text).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// Number of characters in TEXT.
std::size_t length(std::string_view text);

// Position (1-based, in characters) of the first NEEDLE in TEXT; 0 when absent or when
// NEEDLE is empty.
std::size_t at(std::string_view needle, std::string_view text);

// The characters of TEXT at positions START .. START + COUNT - 1, limited to the text: a start
// below 1 drops the positions before 1 from the range, a count of zero or less gives "".
std::string substr(std::string_view text, long long start, long long count);
// The characters of TEXT from position START to its end (a start below 1 counts as 1).
std::string substr(std::string_view text, long long start);
// The first COUNT characters (all of them when COUNT is larger; "" when COUNT <= 0).
std::string left(std::string_view text, long long count);
// The last COUNT characters (all of them when COUNT is larger; "" when COUNT <= 0).
std::string right(std::string_view text, long long count);

// Blank removal; a blank is the space character.
std::string rtrim(std::string_view text);
std::string ltrim(std::string_view text);
std::string alltrim(std::string_view text);

// Leading match: TEXT begins with PREFIX; an empty PREFIX matches any text.
bool beginsWith(std::string_view text, std::string_view prefix);

// The array scan with leading match: the 1-based index of the first entry that begins with
// NEEDLE, 0 when none does.
std::size_t ascan(const std::vector<std::string>& entries, std::string_view needle);
// The entries from position FIRST (1-based) on, at most COUNT of them: a seek list's window
// from the entry ascan found. None when FIRST is 0 or past the end.
std::vector<std::string> entriesFrom(const std::vector<std::string>& entries, std::size_t first, std::size_t count);

// The leading number of TEXT: leading blanks are skipped, then an optional sign, digits and
// an optional decimal part are read; 0 when the text does not begin with a number.
double val(std::string_view text);

} // namespace rtl
