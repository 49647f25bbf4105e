#pragma once
// The dBASE III memo file (DBT): 512-byte blocks; block 0 holds the number of the next free
// block; a memo starts at the first byte of its block and ends at the first 0x1A.

#include "platform/xbase/PosixFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace xbase::detail {

namespace dbt {
inline constexpr std::size_t kBlockSize = 512;
inline constexpr std::size_t kNextFree = 0; // uint32
inline constexpr char kEnd = 0x1A;
} // namespace dbt

// Reads memos through a window of the file: a memo inside the window costs no read, so a walk
// through the table reads the memo file in large pieces, and a single memo costs one small read.
class MemoReader final {
public:
    explicit MemoReader(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return m_file.path(); }
    // The bytes of the memo at BLOCK, without its end mark, valid until the next call. A block
    // outside the file, or a memo that runs to the end of the file without its end mark,
    // raises xbase::Error.
    std::string_view memo(std::uint32_t block);

private:
    void load(std::uint64_t at, std::size_t length);

    PosixFile m_file;
    std::uint64_t m_size = 0;
    std::vector<char> m_window;
    std::uint64_t m_windowStart = 0;
    std::size_t m_windowLength = 0;
};

// Writes a new memo file: each memo in whole blocks, ended by 0x1A 0x1A.
class MemoWriter final {
public:
    explicit MemoWriter(const std::filesystem::path& path);
    // Stores BYTES (Windows-1252, without 0x1A) and answers its block.
    std::uint32_t write(std::string_view bytes);
    // Writes the next free block into the header and closes the file.
    void finish();

private:
    PosixFile m_file;
    std::uint32_t m_nextFree = 1;
    std::string m_pending; // whole blocks not yet written
    std::uint64_t m_pendingAt = dbt::kBlockSize;
    void flush();
};

} // namespace xbase::detail
