#pragma once
// The URL history of the browser windows: one list of addresses and one position for the
// whole program (aUrlHistory, nUrlHistoryPos of the state object). Index 1 is the front,
// reached by going forward; higher indices lie further back. The position is the current
// entry (1 when the list is empty). Texts are compared exactly: case and blanks count.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sources {

inline constexpr int kUrlHistoryMax = 33;

// Enters TEXT into the history (UPDATEHISTORY): nothing changes when it is the current entry;
// the entry just in front becomes current when it equals TEXT; otherwise TEXT becomes a new
// entry in front of the current one (dropping the front entry, or the last when the current
// one is the front, once the list holds 33).
void updateUrlHistory(std::vector<std::string>& history, std::int32_t& position, const std::string& text);

// What the history box lists: the entries from the current one to the end.
std::vector<std::string> listedUrlHistory(const std::vector<std::string>& history, std::int32_t position);

// BACK: one entry further back, when there is one; answers the address to go to.
std::optional<std::string> stepUrlHistoryBack(const std::vector<std::string>& history, std::int32_t& position);
// FORWARD: one entry towards the front, when there is one.
std::optional<std::string> stepUrlHistoryForward(const std::vector<std::string>& history,
                                                 std::int32_t& position);

} // namespace sources
