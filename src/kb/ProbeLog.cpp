/*
 * Writes, lists, tests and purges probe-log rows, and builds and splits the "term | date" text
 * they hold. Every scan starts at goTop and moves with skip, reading LEVEL through levelOf.
 * listProbeLog and probeLogLevels leave the log at end of file, while probeLogHasRows returns it
 * to the top.
 */
#include "kb/ProbeLog.h"

#include "kb/TitleUrl.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"

#include <algorithm>

namespace kb {

namespace {

constexpr const char* kSeparator = " | ";

int levelOf(const xbase::Table& log) { return log.integer("Level"); }

} // namespace

std::string probeLogTermPart(std::string_view term)
{
    return rtl::rtrim(rtl::left(rtl::rtrim(term), kProbeLogTermWidth));
}

std::string citationTermPart(std::string_view probeTerm)
{
    // For "Gravity (physics)" at gives 9, left keeps 8 characters, "Gravity ", and rtrim gives
    // "Gravity". A paren at position 1, or no paren (0), keeps the whole term.
    const auto paren = rtl::at("(", probeTerm);
    if (paren > 1)
        return rtl::rtrim(rtl::left(probeTerm, static_cast<long long>(paren) - 1));
    return rtl::rtrim(probeTerm);
}

std::string probeLogRowText(std::string_view term, std::chrono::year_month_day date)
{
    return probeLogTermPart(term) + kSeparator + rtl::dateText(date);
}

std::string probeLogRowTerm(std::string_view row)
{
    return splitTitleUrl(row).title;
}

void appendProbeLogRow(xbase::Table& log, std::string_view term, TermTraceLevel level,
                       std::chrono::year_month_day date)
{
    log.append();
    log.fieldPut("Numble", probeLogRowText(term, date));
    log.fieldPut("Level", static_cast<double>(level));
    log.commit();
}

std::vector<std::string> listProbeLog(xbase::Table& log, TermTraceLevel level)
{
    std::vector<std::string> rows;
    for (log.goTop(); !log.eof(); log.skip()) {
        if (levelOf(log) == static_cast<int>(level))
            rows.push_back(log.text("Numble"));
    }
    // Rows are appended, so file order runs oldest first, and reversing it gives newest first.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

bool probeLogHasRows(xbase::Table& log)
{
    bool found = false;
    for (log.goTop(); !log.eof() && !found; log.skip()) {
        const int level = levelOf(log);
        found = level == 1 || level == 2;
    }
    log.goTop();
    return found;
}

ProbeLogLevels probeLogLevels(xbase::Table& log)
{
    ProbeLogLevels levels;
    for (log.goTop(); !log.eof(); log.skip()) {
        const int level = levelOf(log);
        levels.nextWizardTerms = levels.nextWizardTerms || level == 1;
        levels.citationTerms = levels.citationTerms || level == 2;
    }
    return levels;
}

void purgeProbeLog(xbase::Table& log, TermTraceLevel level)
{
    for (log.goTop(); !log.eof(); log.skip()) {
        if (levelOf(log) == static_cast<int>(level))
            log.deleteRecord();
    }
    // pack runs once, after the whole scan, not once per row.
    log.pack();
    log.commit();
}

} // namespace kb
