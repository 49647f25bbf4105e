#pragma once
// The article numbers the e-journal probe pages collect: the chain of an activity pattern in
// MIRVA.DBF or of an e-journal term in TOLVEN.DBT, each number once, in the order the chain
// first names it. A table that is not open holds no chain.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace xbase {
class Table;
}

namespace sources {

// NUMBERS without repeats, each kept where it first stands.
std::vector<std::int32_t> firstOccurrences(const std::vector<std::int32_t>& numbers);

// The articles of pattern KEY (empty when MIRVA.DBF holds no block for it).
std::vector<std::int32_t> patternArticleList(const std::unique_ptr<xbase::Table>& mirva, std::int32_t key);

// The articles of term KEY; nothing when TOLVEN.DBT holds no block for it.
std::optional<std::vector<std::int32_t>> termArticleList(const std::unique_ptr<xbase::Table>& tolven,
                                                         std::int32_t key);

} // namespace sources
