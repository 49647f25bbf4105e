#pragma once
// The metaphors and modes, numbered 1 to 50: their names come from the settings store's
// metaphor lines, their descriptions are records 1 to 50 of the element table, an element's
// affiliations are its flags FARG_A1 .. FARG_A50, and their web links are the web sources
// whose FLT is the number (see webLinksOf in WebSources.h).

#include "platform/xbase/Table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

struct Metaphor {
    std::string name;
    std::int32_t number = 0;
};

// A settings line "name | number". A line that reads "Reserved" (trailing blanks aside) gives
// nothing. A line without a bar gives the line as its name and, as its number, the leading
// number of the text from its second character.
std::optional<Metaphor> parseMetaphorLine(std::string_view line);

// The first entry whose number is NUMBER; nullptr when none is.
const Metaphor* findMetaphor(const std::vector<Metaphor>& metaphors, std::int32_t number);

// The affiliations of ELEMENT in ascending number: one entry per set flag whose number the
// metaphor list names (a flag without a name is passed over). Empty when no record bears the
// element's number.
std::vector<Metaphor> affiliationList(xbase::Table& dravelin, std::int32_t elementNumber,
                                      const std::vector<Metaphor>& metaphors);

// What describes metaphor or mode N: its record's main text, its observations and the source
// text its AI names (nothing when no source row has it), all as stored.
struct MetaphorRecord {
    std::int32_t source = 0;
    std::string text;
    std::string soWhat;
    std::optional<std::string> sourceText;
};
// By record number N (the metaphor dialog); nothing for N below 1 or past the last record.
std::optional<MetaphorRecord> metaphorByRecord(xbase::Table& dravelin, xbase::Table& pelk,
                                               std::int32_t n);
// By element number N on the index (the metaphor transfer); nothing when no record bears it.
std::optional<MetaphorRecord> metaphorByKey(xbase::Table& dravelin, xbase::Table& pelk,
                                            std::int32_t n);

} // namespace kb
