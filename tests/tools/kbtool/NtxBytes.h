#pragma once
// Files read and written whole, and the bytes of a built NTX index as far as the tests that
// damage one need them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kbtooltest {

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Applies DAMAGE to the bytes of the file at PATH.
inline void damageFile(const std::filesystem::path& path, const std::function<void(std::string&)>& damage)
{
    std::string bytes = readFile(path);
    damage(bytes);
    writeFile(path, bytes);
}

namespace ntx {

inline std::uint32_t get32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return v;
}

inline void put32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

inline std::uint32_t root(const std::string& ntx) { return get32(ntx, 4); }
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

// The items naming records A and B swap their record numbers: each key moves to the other record.
inline void swapRecords(std::string& ntx, std::uint32_t a, std::uint32_t b)
{
    const std::size_t itemA = itemNaming(ntx, a);
    const std::size_t itemB = itemNaming(ntx, b);
    put32(ntx, itemA + 4, b);
    put32(ntx, itemB + 4, a);
}

} // namespace ntx
} // namespace kbtooltest
