#pragma once
// Records of the topic table KORAL.DBF, the e-journal term table TOLVEN.DBF and its article
// chains in TOLVEN.DBT, and the one write to the settings store KORAL.DBT.

#include "platform/xbase/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kb {

// A topic: its text (46 characters as stored), its number and the keys of its focused and
// fuzzy element chains in MASTEN.DBF.
struct Topic {
    std::string text;
    std::int32_t matrix = 0;
    std::int32_t sigmoid = 0;
    std::int32_t heap = 0;
};
Topic readTopic(const xbase::Table& koral); // the current record

// An e-journal probe term: its text (46 characters as stored), its number (the key of its
// article chain) and its list flag, 0 for the focused list and any other value for the fuzzy.
struct JournalTerm {
    std::string text;
    std::int32_t key = 0;
    std::int32_t listFlag = 0;
    bool fuzzy() const { return listFlag != 0; }
};
JournalTerm readJournalTerm(const xbase::Table& tolven); // the current record

// The article numbers of a term's chain in TOLVEN.DBT (fifty-one slots to a block).
std::vector<std::int32_t> termArticles(xbase::Table& tolvenDbt, std::int32_t termKey);

// The settings store: record 5 holds the first-run marker once a run has started.
inline constexpr const char* kFirstRunMarker = "Reader Ready";
inline constexpr std::int64_t kFirstRunRecord = 5;
// Puts the marker into record 5 and commits. A store of fewer than five records is left as it
// is (no record is ever appended to it) and the answer is false.
bool writeFirstRunMarker(xbase::Table& koralDbt);

} // namespace kb
