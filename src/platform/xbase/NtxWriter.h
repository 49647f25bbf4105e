#pragma once
// Writes an NTX index from keys already in key order: the leaves filled evenly, one key between
// neighbouring pages lifted to the level above, until one page (the root) holds the rest.

#include "platform/xbase/NtxFormat.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace xbase::detail {

struct NtxKeys {
    std::size_t keyLength = 0;
    std::vector<char> keys;              // keys back to back, in key order
    std::vector<std::uint32_t> recNos;   // the record of each key
};

// Writes KEYS under HEADER (keyLength, decimals, expression and unique set; the page capacity
// and root are filled in) to PATH.
void writeNtx(const std::filesystem::path& path, NtxHeader header, const NtxKeys& keys);

} // namespace xbase::detail
