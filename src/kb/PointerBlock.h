#pragma once
// Walks along POINTER_BLOCK chains: field 1 the key, field 2 the record number of the block
// that continues the list (0 for none), field 3 a map value, fields 4 to 54 the slots 1 to 51.
// A list ends at the first slot below 1; a full block leads on through its continuation, by
// record number. Every walk stops at a block it has already read, so a loop in the data ends.

#include "platform/xbase/Table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

struct ChainShape {
    int slots = 50;                // slots a reader takes from a block before the continuation
    std::string continuationField; // field 2, read by name
    // After a full block of `slots` whose continuation is below 1, slot `slots + 1` is read as
    // the list's last item (the pattern-chain walk of MIRVA.DBF).
    bool lastSlotEndsList = false;
};

namespace chains {
// Fifty-one slots, then the continuation (e-journal term → articles).
inline const ChainShape tolvenDbt{51, "GREEXT", false};
// Fifty-one slots, then the continuation (chain key → elements).
inline const ChainShape mastenDbf{51, "HEURMAX", false};
// Fifty slots, then the continuation; slot 51 only when there is none (pattern → articles).
inline const ChainShape mirvaDbf{50, "RUMEXT", true};
// Fifty slots, then the continuation (connotation → web-source records).
inline const ChainShape soldexDbf{50, "CONNMAX", false};
// Fifty slots, then the continuation (topic code → web-source records).
inline const ChainShape trenavoDbf{50, "MINMAX", false};
} // namespace chains

// Slot n of a block is field n + 3.
constexpr int slotField(int slot) { return slot + 3; }

// The list that starts at the current record of TABLE (at end of file: the empty list).
std::vector<std::int32_t> walkChain(xbase::Table& table, const ChainShape& shape);

// Seeks KEY on the table's index and walks the list found; the empty list when no block has
// the key.
std::vector<std::int32_t> seekChain(xbase::Table& table, std::int32_t key, const ChainShape& shape);
std::vector<std::int32_t> seekChain(xbase::Table& table, std::string_view key,
                                    const ChainShape& shape);

} // namespace kb
