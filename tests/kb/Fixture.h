#pragma once
// Small knowledge-base tables written in a fresh folder for one test.

#include "kb/TableLayout.h"
#include "platform/xbase/Table.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kbtest {

class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kbtest-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a test folder");
        m_path = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes LAYOUT's file with ROWS (values in field order, missing trailing values blank) and,
    // when the layout has an index, builds it over the key field.
    void write(const kb::TableLayout& layout, const std::vector<std::vector<xbase::Value>>& rows,
               bool withIndex = true) const
    {
        {
            xbase::TableWriter writer(m_path / layout.fileName, layout.fieldDefs());
            for (const auto& row : rows)
                writer.appendRecord(row);
            writer.finish();
        }
        if (withIndex && !layout.indexName.empty())
            xbase::buildIndex(m_path / layout.fileName, m_path / layout.indexFileName(),
                              layout.keyField);
    }

    // Opens LAYOUT's file as start-up does: exclusive, read-write, its index attached.
    std::unique_ptr<xbase::Table> open(const kb::TableLayout& layout) const
    {
        auto table = xbase::Table::open(m_path, layout.fileName);
        if (!layout.indexName.empty())
            table->setIndex(layout.indexName);
        return table;
    }

private:
    std::filesystem::path m_path;
};

// A pointer block: key, continuation, map value, then the slots (missing slots blank).
inline std::vector<xbase::Value> block(xbase::Value key, double continuation, double map,
                                       const std::vector<double>& slots)
{
    std::vector<xbase::Value> row{std::move(key), continuation, map};
    for (const double slot : slots)
        row.emplace_back(slot);
    return row;
}

// The slots 1, 2, ..., COUNT shifted by FROM - 1.
inline std::vector<double> run(int from, int count)
{
    std::vector<double> slots;
    for (int i = 0; i < count; ++i)
        slots.push_back(from + i);
    return slots;
}

// The record count in a DBF file's header (bytes 4 to 7), as a reader of the file finds it.
inline std::uint32_t headerRecordCount(const std::filesystem::path& dbf)
{
    std::ifstream in(dbf, std::ios::binary);
    unsigned char bytes[8] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    return bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (static_cast<std::uint32_t>(bytes[7]) << 24);
}

} // namespace kbtest
