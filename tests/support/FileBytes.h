#pragma once
// Files read and written whole, little-endian numbers in their bytes, and the page tree of an
// NTX index as far as tests that build or damage files byte by byte need them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace testsupport {

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Applies DAMAGE to the bytes of the file at PATH.
inline void damageFile(const std::filesystem::path& path, const std::function<void(std::string&)>& damage)
{
    std::string bytes = readBytes(path);
    damage(bytes);
    writeBytes(path, bytes);
}

inline void put16(std::string& bytes, std::size_t at, std::uint16_t v)
{
    bytes[at] = char(v & 0xFF);
    bytes[at + 1] = char(v >> 8);
}

inline void put32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

inline std::uint32_t get32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return v;
}

namespace ntx {

inline std::uint32_t root(const std::string& ntx) { return get32(ntx, 4); }
inline std::uint16_t keyLength(const std::string& ntx) { return get32(ntx, 14) & 0xFFFF; }
inline std::uint16_t keyCount(const std::string& ntx, std::uint32_t page) { return get32(ntx, page) & 0xFFFF; }
// Where item I of PAGE starts: its child pointer, then its record number, then its key.
inline std::size_t item(const std::string& ntx, std::uint32_t page, std::size_t i)
{
    return page + (get32(ntx, page + 2 + 2 * i) & 0xFFFF);
}
inline std::uint32_t child(const std::string& ntx, std::uint32_t page, std::size_t i) { return get32(ntx, item(ntx, page, i)); }
inline std::uint32_t recordOf(const std::string& ntx, std::size_t item) { return get32(ntx, item + 4); }
inline std::size_t keyAt(std::size_t item) { return item + 8; }

inline std::uint32_t firstLeaf(const std::string& ntx)
{
    std::uint32_t page = root(ntx);
    while (child(ntx, page, 0) != 0)
        page = child(ntx, page, 0);
    return page;
}

// The item that names record RECNO (the builder leaves no free pages, so every page is in the tree).
inline std::size_t itemNaming(const std::string& ntx, std::uint32_t recNo)
{
    for (std::uint32_t page = 1024; page + 1024 <= ntx.size(); page += 1024) {
        for (std::size_t i = 0; i < keyCount(ntx, page); ++i) {
            if (recordOf(ntx, item(ntx, page, i)) == recNo)
                return item(ntx, page, i);
        }
    }
    throw std::runtime_error("no key of the index names record " + std::to_string(recNo));
}

// Items A and B swap their record numbers: each key moves to the other's record.
inline void swapItemRecords(std::string& ntx, std::size_t a, std::size_t b)
{
    const std::uint32_t recordA = recordOf(ntx, a);
    put32(ntx, a + 4, recordOf(ntx, b));
    put32(ntx, b + 4, recordA);
}

// The items naming records A and B swap their record numbers.
inline void swapRecords(std::string& ntx, std::uint32_t a, std::uint32_t b)
{
    swapItemRecords(ntx, itemNaming(ntx, a), itemNaming(ntx, b));
}

// The items naming records A and B swap their keys: each record keeps its place in the tree
// under the other's key.
inline void swapKeys(std::string& ntx, std::uint32_t a, std::uint32_t b)
{
    const std::size_t keyA = keyAt(itemNaming(ntx, a));
    const std::size_t keyB = keyAt(itemNaming(ntx, b));
    for (std::size_t i = 0; i < keyLength(ntx); ++i)
        std::swap(ntx[keyA + i], ntx[keyB + i]);
}

} // namespace ntx
} // namespace testsupport
