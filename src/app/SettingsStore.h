#pragma once
// The settings store KORAL.DBT as the program reads it: one text per record in aSettings, and
// the two lists derived from it, the metaphor list and the topic-code table.

#include <string>
#include <vector>

namespace xbase {
class Table;
}

namespace app {

// The settings records whose meaning the program fixes.
namespace settingsrecord {
inline constexpr int Contributors = 1;
inline constexpr int FirstRunMarker = 5;
inline constexpr int CaptionSuffix = 6;
inline constexpr int AboutLine4 = 7;
inline constexpr int AboutLine3 = 8;
inline constexpr int UpdateSite = 10;
inline constexpr int AboutLine1 = 12;
inline constexpr int AboutLine2 = 13;
inline constexpr int LastUpdate = 14;
inline constexpr int FirstMetaphor = 21;
inline constexpr int FirstTopic = 151;
} // namespace settingsrecord

// Field "Art" of every record from the table's top to its end, as stored (full width, trailing
// blanks kept): entry n-1 is record n. The table is left at end of file.
std::vector<std::string> readSettingsStore(xbase::Table& koralDbt);

// Whether the run is a first run: record 5, trailing blanks removed, is not exactly the
// first-run marker. A store without record 5 is an error naming the record.
bool isFirstRun(const std::vector<std::string>& settings);

// GETMETAPHORS: builds aMetaphors from aSettings records 21 to the last, in record order;
// "Reserved" lines give no entry.
void GETMETAPHORS();

// LOADTOPICS: builds aTopicCodes (columns 1 to 3 as stored) and aTopicNames (from column 5,
// trimmed) from aSettings records 151 to the last, one row per record.
void LOADTOPICS();

} // namespace app
