/*
 * Keeps the browser history as a plain vector with a 1-based position, both held by the caller and
 * passed into each function.
 */
#include "sources/UrlHistory.h"

#include <algorithm>

namespace sources {

namespace {

std::int32_t size(const std::vector<std::string>& history)
{
    return static_cast<std::int32_t>(history.size());
}

// The entry at a 1-based index, or nothing when the index lies outside the list.
std::optional<std::string> entryAt(const std::vector<std::string>& history, std::int32_t index)
{
    if (index < 1 || index > size(history))
        return std::nullopt;
    return history[static_cast<std::size_t>(index - 1)];
}

} // namespace

void updateUrlHistory(std::vector<std::string>& history, std::int32_t& position, const std::string& text)
{
    // A position the list cannot hold (never left so by these functions) is brought back in.
    position = std::clamp(position, std::int32_t{1}, std::max(std::int32_t{1}, size(history)));

    if (!history.empty() && entryAt(history, position) == text)
        return;
    if (position > 1 && entryAt(history, position - 1) == text) {
        --position;
        return;
    }
    // When the list is full and the current entry is not the front, dropping the front shifts
    // every index down, so the position moves down with it; at the front, the last entry goes
    // instead.
    if (size(history) >= kUrlHistoryMax) {
        if (position > 1) {
            history.erase(history.begin());
            --position;
        } else {
            history.pop_back();
        }
    }
    // Inserting at the position pushes the old current entry one further back, and TEXT becomes
    // current. Example: [a,b,c] at 2 with x gives [a,x,b,c] at 2.
    history.insert(history.begin() + (position - 1), text);
}

std::vector<std::string> listedUrlHistory(const std::vector<std::string>& history, std::int32_t position)
{
    // Clamping to size + 1 lets a position past the end, or an empty list, give an empty result.
    const auto from = static_cast<std::size_t>(std::clamp(position, std::int32_t{1}, size(history) + 1) - 1);
    return {history.begin() + static_cast<std::ptrdiff_t>(from), history.end()};
}

std::optional<std::string> stepUrlHistoryBack(const std::vector<std::string>& history, std::int32_t& position)
{
    // Back stops at the last entry; forward stops at index 1.
    if (position >= size(history))
        return std::nullopt;
    ++position;
    return entryAt(history, position);
}

std::optional<std::string> stepUrlHistoryForward(const std::vector<std::string>& history,
                                                 std::int32_t& position)
{
    if (position <= 1 || position > size(history))
        return std::nullopt;
    --position;
    return entryAt(history, position);
}

} // namespace sources
