#pragma once
// Writes a knowledge base: the eighteen tables in their layouts, the memo files of the tables
// with memo fields, and the ten indexes that start-up attaches. Lists become chains of pointer
// blocks here: the builder numbers the records, writes continuation blocks and links them.

#include "KbData.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace kbtool {

class BuildError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The items of each block of a list, for a table whose readers take ITEMSPERBLOCK slots (51
// or 50) before they follow the continuation. SLOTWIDTH and LASTSLOTWIDTH are the digits of
// slots 1 to 50 and of slot 51. A list without items is one empty block. A list that must go
// on past a full block of 51 needs its 51st item to fit slot 51; BuildError otherwise.
std::vector<std::vector<std::int32_t>> splitIntoBlocks(const std::vector<std::int32_t>& items, int itemsPerBlock,
                                                       int slotWidth, int lastSlotWidth);

// Writes DATA into OUTDIR. Everything is written into a new folder beside OUTDIR first, which
// takes OUTDIR's place only once every file is complete; on any failure the new folder is
// removed and OUTDIR is left as it was.
void writeKnowledgeBase(const KbData& data, const std::filesystem::path& outDir);

} // namespace kbtool
