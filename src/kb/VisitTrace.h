#pragma once
// The visit and bookmark trace OVRIM.DBT: one row per web site or article opened, page filed
// for the visit wizards, or link added by hand. BOOK_URL holds the title-and-URL text, WHEN the
// date on visit rows, LEVEL the kind of row. Every append is committed at once; removals pack
// the table at once, so nothing committed is lost.

#include "platform/xbase/Table.h"

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

enum class UrlTraceLevel : int {
    VISITED_SITE = 1,    // a web site opened in the browser window (dated)
    FREQUENT_SITE = 2,   // a page filed for the frequent-visit wizard
    FUTURE_SITE = 3,     // a page tagged for a possible future visit
    VISITED_ARTICLE = 4, // an e-journal article opened in the browser window (dated)
    ADDED_SITE = 5,      // a web link the reader added by hand
};

struct UrlTraceRow {
    std::int64_t recNo = 0;
    std::string title; // as split from BOOK_URL (see TitleUrl.h)
    std::string url;
    std::string when;  // WHEN as stored: the date text, or blanks
    int level = 0;
};

// Appends a row and commits it: title and URL composed for the 256 characters of BOOK_URL,
// today's date in WHEN on levels 1 and 4 (blank on the others), the level. Rows of levels 2, 3
// and 5 leave the table on its first record, rows of levels 1 and 4 on the new row. Answers
// false, and stores nothing, when the URL alone does not fit the field.
bool appendUrlTrace(xbase::Table& trace, std::string_view title, std::string_view url,
                    UrlTraceLevel level, std::chrono::year_month_day today);

// Every row of one of LEVELS, in record order (oldest first).
std::vector<UrlTraceRow> scanUrlTrace(xbase::Table& trace, std::initializer_list<UrlTraceLevel> levels);
// Whether a row of one of LEVELS exists; the scan stops at the first.
bool urlTraceHas(xbase::Table& trace, std::initializer_list<UrlTraceLevel> levels);

// Removes every row of LEVEL (the others keep their order), then packs and commits.
void purgeUrlTrace(xbase::Table& trace, UrlTraceLevel level);
// Removes the rows of those record numbers (numbers from one scan, before any pack), then
// packs and commits. Numbers that name no record are passed over.
void removeUrlTraceRecords(xbase::Table& trace, const std::vector<std::int64_t>& recNos);

} // namespace kb
