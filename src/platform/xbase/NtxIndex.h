#pragma once
// An NTX index read into memory: its keys in key order with their record numbers. The whole
// page tree is walked and checked once, when the index is loaded, so later seeks and walks
// cannot meet a damaged page.

#include "platform/xbase/DbfHeader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace xbase::detail {

struct NtxHeader;

class NtxIndex final {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Loads the index at PATH for a table with FIELDS and RECORDCOUNT records. A damaged index,
    // or one whose key is not a character or numeric field of the table, raises xbase::Error.
    // An index that does not name each of the RECORDCOUNT records exactly once (a unique index:
    // at most once), or whose leaves lie at different depths, is damaged.
    NtxIndex(const std::filesystem::path& path, const std::vector<DbfField>& fields,
             std::uint32_t recordCount);

    const std::filesystem::path& path() const { return m_path; }
    std::size_t fieldIndex() const { return m_field; } // 0-based position of the key field
    bool numeric() const { return m_numeric; }
    int keyLength() const { return m_keyLength; }
    int decimals() const { return m_decimals; }

    std::size_t size() const { return m_recNos.size(); }
    std::uint32_t recNo(std::size_t pos) const { return m_recNos[pos]; }
    std::string_view key(std::size_t pos) const
    {
        return {m_keys.data() + pos * std::size_t(m_keyLength), std::size_t(m_keyLength)};
    }

    // The first position, in key order, whose key begins with PREFIX; npos when none does.
    std::size_t findPrefix(std::string_view prefix) const;
    // The position of record RECNO in key order; npos when the index does not hold it.
    std::size_t positionOf(std::uint32_t recNo) const;

private:
    void load(const std::vector<char>& file, const NtxHeader& header, std::uint32_t recordCount);

    std::filesystem::path m_path;
    std::size_t m_field = 0;
    bool m_numeric = false;
    int m_keyLength = 0;
    int m_decimals = 0;
    std::vector<char> m_keys; // size() keys of m_keyLength bytes, back to back
    std::vector<std::uint32_t> m_recNos;
    mutable std::vector<std::uint32_t> m_positions; // record number -> position + 1, built on demand
};

} // namespace xbase::detail
