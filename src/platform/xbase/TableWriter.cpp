/*
 * Builds a new table file, plus a memo file when fields need one, from records appended in order.
 * Each record is encoded into the pending buffer, which goes to disk after the header space once
 * it reaches 1 MiB. finish() adds the end-of-data byte and flushes, and only then writes the
 * header at offset 0, once the record count is final. Calls after finish() raise, and the
 * destructor finishes whatever was not finished.
 */
#include "platform/xbase/Table.h"

#include "platform/xbase/DbfHeader.h"
#include "platform/xbase/FieldFormat.h"
#include "platform/xbase/MemoFile.h"
#include "platform/xbase/PosixFile.h"
#include "platform/xbase/Windows1252.h"

#include <cmath>
#include <optional>

namespace xbase {

namespace dbf = detail::dbf;

struct TableWriter::Impl {
    std::filesystem::path path;
    std::string name;
    detail::DbfHeader header;
    detail::PosixFile file;
    std::optional<detail::MemoWriter> memo;
    std::string pending; // records not yet written
    std::uint64_t written = 0; // bytes of records written
    bool finished = false;

    // Records start at header.headerLength plus the bytes already written, leaving the header
    // space for finish() to fill.
    void flush()
    {
        file.writeAll(pending.data(), pending.size(), header.headerLength + written);
        written += pending.size();
        pending.clear();
    }

    // Names the kind the field takes; every type other than numeric and logical is reported as
    // taking text.
    [[noreturn]] void wrongType(const detail::DbfField& f) const
    {
        throw Error(name, "field " + f.def.name + " takes "
                              + (f.def.type == FieldType::Numeric   ? "a number"
                                 : f.def.type == FieldType::Logical ? "a logical value"
                                                                    : "text"));
    }

    // A null VALUE stands for a missing trailing value and writes blanks of the field's width.
    // Each branch checks the value's kind before it appends.
    void appendField(const detail::DbfField& f, const Value* value)
    {
        const auto width = std::size_t(f.def.length);
        if (value == nullptr) {
            pending.append(width, ' ');
            return;
        }
        switch (f.def.type) {
        case FieldType::Numeric: {
            const double* number = std::get_if<double>(value);
            // NaN and infinities are refused as the wrong kind, so formatNumber only sees finite
            // numbers.
            if (number == nullptr || !std::isfinite(*number))
                wrongType(f);
            const auto text = detail::formatNumber(*number, f.def.length, f.def.decimals);
            // An empty answer means the number cannot be written within the field's length and
            // decimals.
            if (!text) {
                throw Error(name, "the value " + detail::numberText(*number, f.def.decimals) + " does not fit field "
                                      + f.def.name + " (width " + std::to_string(f.def.length) + ")");
            }
            pending.append(*text);
            return;
        }
        case FieldType::Logical: {
            const bool* flag = std::get_if<bool>(value);
            if (flag == nullptr)
                wrongType(f);
            pending.push_back(*flag ? 'T' : 'F');
            return;
        }
        case FieldType::Memo: {
            const std::string* text = std::get_if<std::string>(value);
            if (text == nullptr)
                wrongType(f);
            // Empty text stores block 0 and writes nothing to the memo file. memo is engaged here
            // because the constructor opens it whenever the header has memo fields.
            const std::uint32_t block = text->empty() ? 0 : memo->write(toWindows1252(*text));
            pending.append(detail::memoFieldText(block));
            return;
        }
        default: {
            const std::string* text = std::get_if<std::string>(value);
            if (text == nullptr)
                wrongType(f);
            std::string bytes = toWindows1252(*text);
            // Pads or cuts the converted bytes to the width: with width 5, "ab" becomes "ab   "
            // and "abcdefg" becomes "abcde".
            bytes.resize(width, ' ');
            pending.append(bytes);
            return;
        }
        }
    }
};

TableWriter::TableWriter(const std::filesystem::path& dbfPath, std::vector<FieldDef> fields)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->path = dbfPath;
    m_impl->name = dbfPath.string();
    m_impl->header = detail::DbfHeader::forFields(std::move(fields), m_impl->name);
    if (m_impl->header.hasMemoFields()) {
        std::filesystem::path memoPath = dbfPath;
        // The memo name follows the table's: "KB.DBF" gives "KB.DBT", while any other extension
        // gives lowercase ".dbt", so "kb.dbf" gives "kb.dbt".
        memoPath.replace_extension(".dbt");
        if (dbfPath.extension() == ".DBF")
            memoPath.replace_extension(".DBT");
        // A table named "x.DBT" would get the memo path "x.dbt", which differs only in case, so it
        // is refused.
        if (detail::sameNameWithoutCase(memoPath.filename().string(), dbfPath.filename().string()))
            throw Error(m_impl->name, "a table with memo fields cannot bear its memo file's name");
        m_impl->memo.emplace(memoPath);
    }
    m_impl->file = detail::PosixFile::create(dbfPath);
}

TableWriter::~TableWriter()
{
    try {
        finish();
    } catch (...) {
        // finish() reports failures when called; a destructor cannot.
    }
}

void TableWriter::appendRecord(const std::vector<Value>& values, bool deleted)
{
    Impl& d = *m_impl;
    if (d.finished)
        throw Error(d.name, "the table is already finished");
    if (values.size() > d.header.fields.size())
        throw Error(d.name, "a record of " + std::to_string(values.size()) + " values for "
                                + std::to_string(d.header.fields.size()) + " fields");
    // The header's count cannot pass 0xFFFFFFFF, so the record that would go past it is refused.
    if (d.header.recordCount == 0xFFFFFFFFu)
        throw Error(d.name, "the table is full");
    const std::size_t start = d.pending.size();
    try {
        d.pending.push_back(deleted ? dbf::kDeletedFlag : dbf::kLiveFlag);
        for (std::size_t i = 0; i < d.header.fields.size(); ++i)
            d.appendField(d.header.fields[i], i < values.size() ? &values[i] : nullptr);
    } catch (...) {
        d.pending.resize(start); // a refused record leaves nothing behind
        throw;
    }
    ++d.header.recordCount;
    // 1u << 20 is 1,048,576 bytes, so every write except the last is at least that large.
    if (d.pending.size() >= (1u << 20))
        d.flush();
}

void TableWriter::finish()
{
    Impl& d = *m_impl;
    if (d.finished)
        return;
    // Set before any write, so a finish() that raised is not retried, either by a second call or
    // by the destructor.
    d.finished = true;
    d.pending.push_back(dbf::kEndOfData);
    d.flush();
    // Encoded after all records, so it carries the final record count.
    const std::string header = d.header.encode();
    d.file.writeAll(header.data(), header.size(), 0);
    d.file.sync();
    d.file.close();
    if (d.memo)
        d.memo->finish();
}

} // namespace xbase
