/*
 * Keeps the visit and bookmark trace. An append composes BOOK_URL through composeTitleUrl and
 * commits at once. The scans walk the table from its first record and filter on LEVEL. The
 * removals delete rows, then pack and commit. Scans move the current record, so a caller must not
 * rely on its position afterwards.
 */
#include "kb/VisitTrace.h"

#include "kb/TitleUrl.h"
#include "platform/rtl/DateText.h"

#include <algorithm>

namespace kb {

namespace {

constexpr int kBookUrlWidth = 256;

// A level matches when it equals one of LEVELS. An empty list matches nothing, so scanUrlTrace
// answers no rows and urlTraceHas answers false.
bool wanted(int level, std::initializer_list<UrlTraceLevel> levels)
{
    return std::any_of(levels.begin(), levels.end(),
                       [level](UrlTraceLevel l) { return static_cast<int>(l) == level; });
}

int levelOf(const xbase::Table& trace) { return trace.integer("Level"); }

} // namespace

bool appendUrlTrace(xbase::Table& trace, std::string_view title, std::string_view url,
                    UrlTraceLevel level, std::chrono::year_month_day today)
{
    const auto text = composeTitleUrl(title, url, kBookUrlWidth);
    // The check comes before append(), so a URL that cannot fit leaves no half-written row in the
    // table.
    if (!text)
        return false;
    const bool dated = level == UrlTraceLevel::VISITED_SITE || level == UrlTraceLevel::VISITED_ARTICLE;
    trace.append();
    trace.fieldPut("Book_URL", *text);
    if (dated)
        trace.fieldPut("When", rtl::dateText(today));
    // LEVEL is written as a number and read back with integer(): VISITED_ARTICLE goes in as 4.0
    // and comes out as 4.
    trace.fieldPut("Level", static_cast<double>(level));
    trace.commit();
    if (!dated)
        trace.goTop();
    return true;
}

std::vector<UrlTraceRow> scanUrlTrace(xbase::Table& trace, std::initializer_list<UrlTraceLevel> levels)
{
    std::vector<UrlTraceRow> rows;
    for (trace.goTop(); !trace.eof(); trace.skip()) {
        const int level = levelOf(trace);
        if (!wanted(level, levels))
            continue;
        auto link = splitTitleUrl(trace.text("Book_URL"));
        rows.push_back({trace.recNo(), std::move(link.title), std::move(link.url),
                        trace.text("When"), level});
    }
    return rows;
}

bool urlTraceHas(xbase::Table& trace, std::initializer_list<UrlTraceLevel> levels)
{
    for (trace.goTop(); !trace.eof(); trace.skip()) {
        if (wanted(levelOf(trace), levels))
            return true;
    }
    return false;
}

void purgeUrlTrace(xbase::Table& trace, UrlTraceLevel level)
{
    for (trace.goTop(); !trace.eof(); trace.skip()) {
        if (levelOf(trace) == static_cast<int>(level))
            trace.deleteRecord();
    }
    trace.pack();
    trace.commit();
}

void removeUrlTraceRecords(xbase::Table& trace, const std::vector<std::int64_t>& recNos)
{
    for (const auto recNo : recNos) {
        // A number below 1 or past recCount() is skipped, not moved to.
        if (recNo < 1 || recNo > trace.recCount())
            continue;
        trace.goTo(recNo);
        trace.deleteRecord();
    }
    // The one pack after all deletions keeps every number in RECNOS naming the record it named at
    // the scan; a pack between deletions could renumber the rest.
    trace.pack();
    trace.commit();
}

} // namespace kb
