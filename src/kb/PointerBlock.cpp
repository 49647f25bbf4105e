/*
 * Follows pointer-block lists, from the current record or from the block that an index seek finds,
 * and gathers slot values. The walk ends at a slot below 1, a continuation below 1, end of file or
 * a record it has already read.
 */
#include "kb/PointerBlock.h"

#include <unordered_set>

namespace kb {

std::vector<std::int32_t> walkChain(xbase::Table& table, const ChainShape& shape)
{
    std::vector<std::int32_t> items;
    std::unordered_set<std::int64_t> visited;
    // insert fails on a record already read, so a block whose continuation names itself yields its
    // slots only once.
    while (!table.eof() && visited.insert(table.recNo()).second) {
        for (int slot = 1; slot <= shape.slots; ++slot) {
            const std::int32_t value = table.integer(slotField(slot));
            // A short block ends the list without its continuation being read.
            if (value < 1)
                return items;
            items.push_back(value);
        }
        const std::int32_t next = table.integer(shape.continuationField);
        if (next < 1) {
            if (shape.lastSlotEndsList) {
                const std::int32_t last = table.integer(slotField(shape.slots + 1));
                if (last >= 1)
                    items.push_back(last);
            }
            return items;
        }
        table.goTo(next); // past the last record: end of file, and the walk ends
    }
    return items;
}

std::vector<std::int32_t> seekChain(xbase::Table& table, std::int32_t key, const ChainShape& shape)
{
    // Key 0 is still sought.
    if (key < 0 || !table.seek(static_cast<double>(key))) // no key is negative
        return {};
    return walkChain(table, shape);
}

std::vector<std::int32_t> seekChain(xbase::Table& table, std::string_view key,
                                    const ChainShape& shape)
{
    if (!table.seek(key))
        return {};
    return walkChain(table, shape);
}

} // namespace kb
