#pragma once
// The two pointer tables that lead to records of the web-source catalogue OVRIM.DBF: the
// connotation table SOLDEX.DBF (key: a connotation term) and the topic-code table TRENAVO.DBF
// (key: a topic code). Each reader takes fifty slots from a block before its continuation.

#include "platform/xbase/Table.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kb {

// The catalogue record numbers of a connotation's chain; nothing when the index finds no
// block for the term (a found term with an empty chain gives an empty list). A term is found
// when a key begins with it, as the table layer seeks text.
std::optional<std::vector<std::int32_t>> connotationSites(xbase::Table& soldex,
                                                          std::string_view term);
// The catalogue record numbers of a topic code's chain (the code without surrounding blanks);
// nothing when no block has the code.
std::optional<std::vector<std::int32_t>> topicCodeSites(xbase::Table& trenavo,
                                                        std::string_view topicCode);

} // namespace kb
