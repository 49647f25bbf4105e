#pragma once
// The probe table MASTEN.DBF: every topic's focused and fuzzy element chains, and per chain the
// relata indicator ARTMAP.

#include "platform/xbase/Table.h"

#include <cstdint>
#include <vector>

namespace kb {

// The element numbers of the chain of KEY: fifty-one slots to a block, then the block named by
// HEURMAX. A key below 1 has no chain and the table is not touched.
std::vector<std::int32_t> elementChain(xbase::Table& masten, std::int32_t key);

// Whether the chain of KEY offers relata: its head block's ARTMAP is 2 or more. A key below 1,
// or one that no block holds, offers none.
bool offersRelata(xbase::Table& masten, std::int32_t key);

} // namespace kb
