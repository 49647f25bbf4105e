#pragma once
// The list rules the next wizard and the affiliations navigator share.
//
// Look-up: an entry matches a searched text when it begins with the whole text, letter case
// included (trailing blanks of the text take part; an empty text matches every entry); a
// number matches an entry of equal value. A look-up answers the position (from 1) of the first
// matching entry at or after FROM, or 0. "Add unless present" appends only when the look-up
// of the text finds nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wizards {

std::size_t lookUp(const std::vector<std::string>& list, std::string_view text, std::size_t from = 1);
std::size_t lookUp(const std::vector<std::int32_t>& list, std::int32_t value, std::size_t from = 1);

// Appends TEXT (or VALUE) unless the look-up finds it; answers whether it was appended.
bool addUnlessPresent(std::vector<std::string>& list, std::string_view text);
bool addUnlessPresent(std::vector<std::int32_t>& list, std::int32_t value);

// Letter case of UTF-8 text: every letter upper-cased, every letter lower-cased, and the first
// character upper-cased followed by the rest lower-cased.
std::string upperText(std::string_view text);
std::string lowerText(std::string_view text);
std::string properText(std::string_view text);

// Sorts ascending by the upper-cased texts (texts equal when upper-cased keep their order).
void sortCaseless(std::vector<std::string>& texts);

} // namespace wizards
