#pragma once
// The NTX index file: 1024-byte pages. Page 0 is the header; every other page holds a count
// of keys, a table of item-slot offsets and the item slots, each a left-child page offset, a
// record number and the key bytes. Slot COUNT holds only the child to the right of the last key.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace xbase::detail {

namespace ntx {
inline constexpr std::size_t kPageSize = 1024;
inline constexpr std::uint16_t kSignature = 6;

// Header page.
inline constexpr std::size_t kSignatureAt = 0;   // uint16
inline constexpr std::size_t kVersionAt = 2;     // uint16, an update counter
inline constexpr std::size_t kRootAt = 4;        // uint32 file offset
inline constexpr std::size_t kFreeAt = 8;        // uint32 file offset, 0 for none
inline constexpr std::size_t kItemSizeAt = 12;   // uint16, key length + 8
inline constexpr std::size_t kKeyLengthAt = 14;  // uint16
inline constexpr std::size_t kDecimalsAt = 16;   // uint16
inline constexpr std::size_t kMaxItemsAt = 18;   // uint16
inline constexpr std::size_t kHalfItemsAt = 20;  // uint16
inline constexpr std::size_t kExpressionAt = 22; // NUL-terminated text
inline constexpr std::size_t kExpressionSize = 256;
inline constexpr std::size_t kUniqueAt = 278;    // 1 byte

// Other pages.
inline constexpr std::size_t kCountAt = 0;   // uint16
inline constexpr std::size_t kOffsetsAt = 2; // (maximum + 1) uint16
inline constexpr std::size_t kChildAt = 0;   // within an item: uint32
inline constexpr std::size_t kRecNoAt = 4;   // uint32
inline constexpr std::size_t kKeyAt = 8;
inline constexpr std::size_t kItemOverhead = 8;
} // namespace ntx

struct NtxHeader {
    std::uint16_t version = 1;
    std::uint32_t root = 0;
    std::uint32_t freePage = 0;
    std::uint16_t itemSize = 0;
    std::uint16_t keyLength = 0;
    std::uint16_t decimals = 0;
    std::uint16_t maxItems = 0;
    std::uint16_t halfItems = 0;
    std::string expression;
    bool unique = false;

    // Parses and checks the header page; faults raise xbase::Error naming FILE.
    static NtxHeader parse(const char* page, const std::string& file);
    // A header for keys of KEYLENGTH, with the page capacity that key length gives.
    static NtxHeader forKeys(std::uint16_t keyLength, std::uint16_t decimals);
    void encode(char* page) const;
};

// Keys a page holds at most for items of ITEMSIZE bytes: an even number where it can be.
int maxItemsFor(std::size_t itemSize);

// What is wrong with record RECNO whose numeric key field FIELD holds TEXT, a number no index
// key stands for.
std::string unfitKeyProblem(std::uint32_t recNo, const std::string& field, std::string_view text);

} // namespace xbase::detail
