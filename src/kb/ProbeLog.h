#pragma once
// The probe log MASTEN.DBT: one row per term the reader probed, "term | date" in NUMBLE (58
// characters) and the row's level in LEVEL. Rows are appended and committed at once, listed
// newest first, and removed a whole level at a time.

#include "platform/xbase/Table.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

enum class TermTraceLevel : int {
    NEXT_WIZARD_TERM = 1, // a term taken further in the next wizard or the affiliations tree
    CITATION_TERM = 2,    // the probe term of a compare view
};

// The term part is cut to this many characters, so that " | " and the whole date text always
// fit in the 58 characters of NUMBLE.
inline constexpr int kProbeLogTermWidth = 45;

// The term part of a row for TERM: trailing blanks removed, cut to 45 characters, trailing
// blanks removed again. The trace pages match a term by this same cut.
std::string probeLogTermPart(std::string_view term);
// The term a compare view logs for its probe term: the text before the first "(", without
// trailing blanks. A probe term that begins with "(" is logged whole.
std::string citationTermPart(std::string_view probeTerm);
// The row text: term part, " | ", the date as text.
std::string probeLogRowText(std::string_view term, std::chrono::year_month_day date);
// The term of a stored row: the text before its last " | " (a date holds no bar, so a term that
// holds " | ", as a site title may, stays whole), as stored; a row without " | " is all term,
// without trailing blanks. The split is the one of a title-and-URL text (kb::splitTitleUrl).
// Every reader of the probe log reads its rows' terms so.
std::string probeLogRowTerm(std::string_view row);

// Appends a row of TERM at LEVEL dated DATE and commits it.
void appendProbeLogRow(xbase::Table& log, std::string_view term, TermTraceLevel level,
                       std::chrono::year_month_day date);
// NUMBLE of every row of LEVEL, as stored (blank-padded), newest first.
std::vector<std::string> listProbeLog(xbase::Table& log, TermTraceLevel level);
// Whether any row has level 1 or 2; the log is left on its first record.
bool probeLogHasRows(xbase::Table& log);
struct ProbeLogLevels {
    bool nextWizardTerms = false;
    bool citationTerms = false;
};
ProbeLogLevels probeLogLevels(xbase::Table& log);
// Removes every row of LEVEL; the others keep their order. Packs and commits.
void purgeProbeLog(xbase::Table& log, TermTraceLevel level);

} // namespace kb
