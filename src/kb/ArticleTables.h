#pragma once
// Records of the article tables: the article citations of VARNOLT.DBF, the activity patterns
// of VARNOLT.DBT with their article chains in MIRVA.DBF and their descriptions in PROXELL.DBF,
// and the e-journal re-fetch trace MIRVA.DBT.

#include "platform/xbase/Table.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

struct Article {
    std::int32_t number = 0;    // RUMEK
    std::string topicCodes[3];  // MIRVA7 .. MIRVA9, as stored
    std::string citation;       // PRELT, as stored
};
Article readArticle(const xbase::Table& varnolt); // the current record
// The article of NUMBER on the index "Varnolt"; nothing when none bears it.
std::optional<Article> lookUpArticle(xbase::Table& varnolt, std::int32_t number);

struct Pattern {
    std::int32_t number = 0; // RUMEK
    std::string name;        // KELVANDRIS, 95 characters as stored
};
Pattern readPattern(const xbase::Table& varnoltDbt); // the current record

// The article numbers of a pattern's chain in MIRVA.DBF, in chain order (repeats kept): fifty
// slots to a block, then the block RUMEXT names; when RUMEXT is 0, AHA51 ends the list.
std::vector<std::int32_t> patternArticles(xbase::Table& mirva, std::int32_t pattern);
// Whether MIRVA.DBF holds a chain for the pattern.
bool hasPatternChain(xbase::Table& mirva, std::int32_t pattern);
// The description of a pattern (ENIGMA without trailing blanks); nothing when PROXELL.DBF
// holds no record for it.
std::optional<std::string> patternDescription(xbase::Table& proxell, std::int32_t pattern);

// Appends a re-fetch row ("title | URL", and the date in WHEN) and commits it. Answers false,
// and stores nothing, when the URL alone does not fit BOOK_URL.
bool appendArticleRefetch(xbase::Table& refetches, std::string_view title, std::string_view url,
                          std::chrono::year_month_day today);
// Whether the re-fetch trace holds any row.
bool hasArticleRefetches(xbase::Table& refetches);

} // namespace kb
