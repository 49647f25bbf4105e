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

// The records of the table an index is loaded for, as the table holds them.
struct RecordsView {
    const char* data = nullptr;
    std::size_t recordLength = 0;
    std::uint32_t count = 0;
    std::string_view table; // its file, for messages

    const char* record(std::uint32_t recNo) const { return data + std::size_t(recNo - 1) * recordLength; }
};

class NtxIndex final {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Loads the index at PATH for a table with FIELDS and RECORDS. A damaged index, or one whose
    // key is not a character or numeric field of the table, raises xbase::Error. An index is
    // damaged when it does not name each record exactly once under the record's own key (the
    // value of its key field), or when its leaves lie at different depths; a unique index names
    // each distinct key of the table exactly once, under one of the records that bear it.
    NtxIndex(const std::filesystem::path& path, const std::vector<DbfField>& fields, const RecordsView& records);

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
    // Walks and checks the page tree; answers, for each record, the page that names it (0: none).
    std::vector<std::uint32_t> load(const std::vector<char>& file, const NtxHeader& header, std::uint32_t recordCount);
    // Checks every key against its record's and, for a unique index, the table's distinct keys
    // against the index's. NAMEDON is what load() answered.
    void checkKeys(const DbfField& field, const RecordsView& records, bool unique,
                   const std::vector<std::uint32_t>& namedOn) const;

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
