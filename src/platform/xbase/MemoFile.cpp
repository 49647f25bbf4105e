/*
 * Reads and writes memo files. MemoReader keeps one window of the file and rereads it only when a
 * memo starts outside it or passes its end. MemoWriter writes a zeroed header block, then hands
 * out block numbers from 1 upward. It gathers the padded memos in memory and writes them at 1 MiB
 * or on finish. finish must come last: it stores the next free block in the header, syncs and
 * closes.
 */
#include "platform/xbase/MemoFile.h"

#include "platform/xbase/ByteOrder.h"
#include "platform/xbase/Table.h"

#include <algorithm>
#include <cstring>

namespace xbase::detail {

namespace {
constexpr std::size_t kWindowSize = 64 * 1024;
} // namespace

MemoReader::MemoReader(const std::filesystem::path& path) : m_file(PosixFile::openExisting(path, false))
{
    m_size = m_file.size();
    if (m_size < dbt::kBlockSize)
        throw Error(path.string(), "the memo file is shorter than its 512-byte header");
}

void MemoReader::load(std::uint64_t at, std::size_t length)
{
    // The window is clamped to the bytes left in the file. memo has already checked that at lies
    // inside the file.
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, m_size - at));
    if (m_window.size() < length)
        m_window.resize(length);
    m_windowStart = at;
    // The length is zeroed before the read, so a read that throws leaves an empty window rather
    // than one claiming bytes it never got.
    m_windowLength = 0;
    m_file.readExact(m_window.data(), length, at, "the memo file became shorter while it was read");
    m_windowLength = length;
}

std::string_view MemoReader::memo(std::uint32_t block)
{
    const std::uint64_t start = std::uint64_t(block) * dbt::kBlockSize;
    // Block 0 is the header, so no memo starts there.
    if (block == 0 || start >= m_size) {
        throw Error(path().string(), "memo block " + std::to_string(block) + " lies outside the memo file ("
                                         + std::to_string(m_size / dbt::kBlockSize) + " blocks)");
    }
    if (start < m_windowStart || start >= m_windowStart + m_windowLength)
        load(start, kWindowSize);
    for (;;) {
        const std::size_t offset = static_cast<std::size_t>(start - m_windowStart);
        const char* begin = m_window.data() + offset;
        const std::size_t room = m_windowLength - offset;
        if (const void* end = std::memchr(begin, dbt::kEnd, room))
            return {begin, static_cast<std::size_t>(static_cast<const char*>(end) - begin)};
        if (m_windowStart + m_windowLength >= m_size) {
            throw Error(path().string(), "the memo at block " + std::to_string(block)
                                             + " runs to the end of the file without its end mark");
        }
        // A memo longer than what the window holds of it: read it from its start, twice as much.
        load(start, std::max(room, kWindowSize) * 2);
    }
}

MemoWriter::MemoWriter(const std::filesystem::path& path) : m_file(PosixFile::create(path))
{
    const std::string header(dbt::kBlockSize, '\0');
    m_file.writeAll(header.data(), header.size(), 0);
}

std::uint32_t MemoWriter::write(std::string_view bytes)
{
    if (bytes.find(dbt::kEnd) != std::string_view::npos)
        throw Error(m_file.path().string(), "a memo text holds the end mark 0x1A");
    // The text takes its two end marks. For example, 510 bytes need 512, which is one block, and
    // 511 bytes need 513, which is two.
    const std::size_t stored = bytes.size() + 2;
    const std::size_t blocks = (stored + dbt::kBlockSize - 1) / dbt::kBlockSize;
    if (std::uint64_t(m_nextFree) + blocks > 0xFFFFFFFFu)
        throw Error(m_file.path().string(), "the memo file is full");
    const std::uint32_t block = m_nextFree;
    m_pending.append(bytes);
    m_pending.append(2, dbt::kEnd);
    // Padding to the block boundary keeps m_pending in whole blocks, so m_pendingAt stays on a
    // block start.
    m_pending.append(blocks * dbt::kBlockSize - stored, '\0');
    m_nextFree += static_cast<std::uint32_t>(blocks);
    if (m_pending.size() >= (1u << 20))
        flush();
    return block;
}

void MemoWriter::flush()
{
    m_file.writeAll(m_pending.data(), m_pending.size(), m_pendingAt);
    m_pendingAt += m_pending.size();
    m_pending.clear();
}

void MemoWriter::finish()
{
    // A second finish does nothing once the file is closed.
    if (!m_file.isOpen())
        return;
    flush();
    char next[4];
    putU32(next, m_nextFree);
    m_file.writeAll(next, sizeof next, dbt::kNextFree);
    m_file.sync();
    m_file.close();
}

} // namespace xbase::detail
