#pragma once
// The URL history of the browser windows: one list of addresses and one position for the
// whole program. Index 1 is the front, reached by going forward; higher indices lie further
// back. The position is the current entry (1 when the list is empty). Texts are compared
// exactly: case and blanks count.

#include <QString>
#include <QStringList>

#include <optional>

namespace sources {

inline constexpr int kUrlHistoryMax = 33;

// Enters TEXT into the history (UPDATEHISTORY): nothing changes when it is the current entry;
// the entry just in front becomes current when it equals TEXT; otherwise TEXT becomes a new
// entry in front of the current one (dropping the front entry, or the last when the current
// one is the front, once the list holds 33).
void updateUrlHistory(QStringList& history, int& position, const QString& text);

// What the history box lists: the entries from the current one to the end.
QStringList listedUrlHistory(const QStringList& history, int position);

// BACK: one entry further back, when there is one; answers the address to go to.
std::optional<QString> stepUrlHistoryBack(const QStringList& history, int& position);
// FORWARD: one entry towards the front, when there is one.
std::optional<QString> stepUrlHistoryForward(const QStringList& history, int& position);

} // namespace sources
