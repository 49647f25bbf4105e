#include "sources/UrlHistory.h"

#include <algorithm>

namespace sources {

namespace {

// The entry at a 1-based index, or nothing when the index lies outside the list.
std::optional<QString> entryAt(const QStringList& history, int index)
{
    if (index < 1 || index > history.size())
        return std::nullopt;
    return history.at(index - 1);
}

} // namespace

void updateUrlHistory(QStringList& history, int& position, const QString& text)
{
    // A position the list cannot hold (never left so by these functions) is brought back in.
    position = std::clamp(position, 1, std::max(1, static_cast<int>(history.size())));

    if (!history.isEmpty() && entryAt(history, position) == text)
        return;
    if (position > 1 && entryAt(history, position - 1) == text) {
        --position;
        return;
    }
    if (history.size() >= kUrlHistoryMax) {
        if (position > 1) {
            history.removeFirst();
            --position;
        } else {
            history.removeLast();
        }
    }
    history.insert(position - 1, text);
}

QStringList listedUrlHistory(const QStringList& history, int position)
{
    if (position < 1)
        position = 1;
    return history.mid(position - 1);
}

std::optional<QString> stepUrlHistoryBack(const QStringList& history, int& position)
{
    if (position >= history.size())
        return std::nullopt;
    ++position;
    return entryAt(history, position);
}

std::optional<QString> stepUrlHistoryForward(const QStringList& history, int& position)
{
    if (position <= 1 || position > history.size())
        return std::nullopt;
    --position;
    return entryAt(history, position);
}

} // namespace sources
