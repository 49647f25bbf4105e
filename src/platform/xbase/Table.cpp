/*
 * Implements a DBF table held wholly in memory: the records are read at open, changed in the
 * buffer, and written back by commit. Impl keeps the cursor (record number, pointer to its bytes,
 * position in the index) that every read and write goes through. Moves follow record order, or the
 * order of an attached NTX index. An attached index is never updated, so append, pack and writes
 * to its key field are refused while one is attached. Memo fields are read from a .dbt file with
 * the table's stem, and cannot be written.
 */
#include "platform/xbase/Table.h"

#include "platform/xbase/DbfFile.h"
#include "platform/xbase/FieldFormat.h"
#include "platform/xbase/MemoFile.h"
#include "platform/xbase/NtxIndex.h"
#include "platform/xbase/PosixFile.h"
#include "platform/xbase/TableLock.h"
#include "platform/xbase/Windows1252.h"

#include <cerrno>
#include <fcntl.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace xbase {

using detail::DbfField;
using detail::NtxIndex;
namespace dbf = detail::dbf;

namespace {

std::string upperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    }
    return out;
}

const char* typeWord(FieldType type)
{
    switch (type) {
    case FieldType::Character: return "text";
    case FieldType::Numeric: return "a number";
    case FieldType::Logical: return "a logical value";
    case FieldType::Date: return "a date as text";
    case FieldType::Memo: return "text";
    }
    return "a value";
}

} // namespace

// The whole table state behind Table. Each Table method forwards here, most of them checking first
// that the table is open.
struct Table::Impl {
    std::filesystem::path path;
    std::string name; // path as text, for messages
    OpenOptions options;
    detail::PosixFile file;
    detail::DbfHeader header;
    // The header as read. Commit rewrites its prologue with the new count, and pack uses it as the
    // head of the new file.
    std::string headerBytes;
    detail::RecordBuffer records;
    std::vector<FieldDef> defs;
    std::unordered_map<std::string, int> positions; // upper-case name -> 1-based position
    std::unique_ptr<detail::MemoReader> memo;
    std::unique_ptr<NtxIndex> index;

    std::uint32_t count = 0;          // records held, appended ones included
    std::uint32_t committedCount = 0; // records the file's header states
    // Kept ordered so that commit can merge neighbouring records into one write.
    std::set<std::uint32_t> dirty;    // records changed since the last commit

    bool open = true;
    // fieldAt compares positions against this, so once the table is closed every position fails,
    // and noFieldAt then reports the closed table.
    int fieldCount = 0; // 0 once closed
    bool eof = true;
    bool bof = false;
    std::uint32_t recNo = 0;                // the current record when not at EOF
    char* rec = nullptr;                    // its bytes; null at EOF
    std::size_t indexPos = NtxIndex::npos;  // its position in the index

    // --- checks -------------------------------------------------------------------------

    void requireOpen() const
    {
        if (!open)
            throw Error(name, "the table is closed");
    }

    void requireWritable(const char* action) const
    {
        requireOpen();
        if (options.readOnly)
            throw Error(name, std::string("cannot ") + action + ": the table is open read-only");
        // Shared mode counts as not writable: every change is refused, just as under read-only.
        if (options.shared)
            throw Error(name, std::string("cannot ") + action + ": the table is open shared");
    }

    [[noreturn]] void noFieldAt(int position) const
    {
        requireOpen();
        throw Error(name, "the table has no field at position " + std::to_string(position));
    }

    const DbfField& fieldAt(int position) const
    {
        // The unsigned cast folds both bounds into one test: 0 and negatives wrap to huge values,
        // so they fail like any position above fieldCount.
        if (static_cast<unsigned>(position - 1) >= static_cast<unsigned>(fieldCount))
            noFieldAt(position);
        return header.fields[static_cast<std::size_t>(position - 1)];
    }

    int positionOf(std::string_view fieldName) const
    {
        // The map's keys were upper-cased at open, so the lookup ignores ASCII case. 0 means no
        // such field, since positions start at 1.
        const auto it = positions.find(upperAscii(fieldName));
        return it == positions.end() ? 0 : it->second;
    }

    const DbfField& fieldNamed(std::string_view fieldName) const
    {
        requireOpen();
        const int position = positionOf(fieldName);
        if (position == 0)
            throw Error(name, "the table has no field " + std::string(fieldName));
        return header.fields[static_cast<std::size_t>(position - 1)];
    }

    // Records are numbered from 1 and the buffer holds no header: record 3 of length 50 starts at
    // byte 100.
    std::size_t recordOffset(std::uint32_t r) const { return std::size_t(r - 1) * header.recordLength; }
    const char* current() const { return rec; }
    char* current() { return rec; }

    // --- positioning ----------------------------------------------------------------------

    void toEof()
    {
        eof = true;
        bof = false;
        recNo = 0;
        rec = nullptr;
        indexPos = NtxIndex::npos;
    }

    void toRecord(std::uint32_t r, std::size_t pos)
    {
        eof = false;
        bof = false;
        recNo = r;
        rec = records.data() + recordOffset(r);
        indexPos = pos;
    }

    // Without an index the order covers every record held, appended ones included, in record
    // order.
    std::size_t orderedCount() const { return index ? index->size() : count; }

    // Moves to position POS of the controlling order.
    void toOrderPos(std::size_t pos)
    {
        if (index)
            toRecord(index->recNo(pos), pos);
        else
            toRecord(static_cast<std::uint32_t>(pos + 1), NtxIndex::npos);
    }

    void goTop()
    {
        if (orderedCount() == 0) {
            toEof();
            // An empty order leaves both eof and bof set.
            bof = true;
        } else {
            toOrderPos(0);
        }
    }

    void goBottom()
    {
        const std::size_t n = orderedCount();
        if (n == 0) {
            toEof();
            bof = true;
        } else {
            toOrderPos(n - 1);
        }
    }

    void goTo(std::int64_t r)
    {
        // Numbers out of range, 0 and those past the last record included, land on EOF instead of
        // failing.
        if (r < 1 || r > static_cast<std::int64_t>(count)) {
            toEof();
            return;
        }
        const auto rec = static_cast<std::uint32_t>(r);
        // With an index, the record's place in it is looked up; it is npos when the index does not
        // hold the record.
        toRecord(rec, index ? index->positionOf(rec) : NtxIndex::npos);
    }

    void skip(std::int64_t steps)
    {
        const auto n = static_cast<std::int64_t>(orderedCount());
        if (n == 0) {
            toEof();
            bof = true;
            return;
        }
        if (steps == 0)
            return;
        std::int64_t pos = 0;
        if (eof) {
            // Skipping forward from EOF stays at EOF.
            if (steps > 0)
                return;
            pos = n; // one past the last: skipping back lands on the last
        } else if (index) {
            if (indexPos == NtxIndex::npos) {
                // A record the index does not hold (reached by GoTo) has no neighbours in it.
                toEof();
                return;
            }
            pos = static_cast<std::int64_t>(indexPos);
        } else {
            pos = static_cast<std::int64_t>(recNo) - 1;
        }
        // Large steps are clamped first, so pos + steps cannot overflow. With 5 records at
        // position 2, skip(10) clamps to 5 and lands on EOF, while skip(-4) gives -2 and lands on
        // the first record with bof set.
        const std::int64_t target = steps > n ? n : (steps < -n - 1 ? -1 : pos + steps);
        if (target >= n) {
            toEof();
        } else if (target < 0) {
            toOrderPos(0);
            bof = true;
        } else {
            toOrderPos(static_cast<std::size_t>(target));
        }
    }

    bool seekKey(std::string_view key)
    {
        const std::size_t pos = index->findPrefix(key);
        // When findPrefix finds no match, the cursor goes to EOF and the seek reports failure.
        if (pos == NtxIndex::npos) {
            toEof();
            return false;
        }
        toOrderPos(pos);
        return true;
    }

    const NtxIndex& requireIndex() const
    {
        requireOpen();
        if (!index)
            throw Error(name, "a seek needs an index, and none is attached");
        return *index;
    }

    // --- reading --------------------------------------------------------------------------

    std::string memoText(const DbfField& f, const char* raw) const
    {
        // The field holds the block number as text. A field that parses to no number is an error,
        // and block 0 is an empty memo.
        const auto block = detail::parseMemoBlock({raw, std::size_t(f.def.length)});
        if (!block) {
            throw Error(name, "record " + std::to_string(recNo) + ": memo field " + f.def.name
                                  + " holds no block number");
        }
        if (*block == 0)
            return {};
        return memoFromWindows1252(memo->memo(*block));
    }

    // At EOF every field reads as its blank: numbers as 0, logicals as false, memos as empty, and
    // other fields as spaces, e.g. five spaces for a field of length 5.
    static Value blank(const DbfField& f)
    {
        switch (f.def.type) {
        case FieldType::Numeric: return 0.0;
        case FieldType::Logical: return false;
        case FieldType::Memo: return std::string();
        default: return std::string(std::size_t(f.def.length), ' ');
        }
    }

    // The hot path of every read: inlined into the callers.
    [[gnu::always_inline]] Value get(const DbfField& f) const
    {
        if (rec == nullptr)
            return blank(f);
        const char* raw = rec + f.offset;
        switch (f.def.type) {
        case FieldType::Numeric: return detail::parseNumber({raw, std::size_t(f.def.length)});
        case FieldType::Logical: return detail::isTrueLetter(raw[0]);
        case FieldType::Memo: return memoText(f, raw);
        default: return fromWindows1252({raw, std::size_t(f.def.length)});
        }
    }

    std::string text(const DbfField& f) const
    {
        switch (f.def.type) {
        // Numbers are formatted again with the field's decimals, not returned as the stored bytes.
        case FieldType::Numeric: return detail::numberText(number(f), f.def.decimals);
        case FieldType::Logical: return logical(f) ? "T" : "F";
        default: return std::get<std::string>(get(f));
        }
    }

    double number(const DbfField& f) const
    {
        // Any field that is not numeric reads as 0, and so does every field at EOF.
        if (f.def.type != FieldType::Numeric || rec == nullptr)
            return 0.0;
        return detail::parseNumber({rec + f.offset, std::size_t(f.def.length)});
    }

    // The number without its fraction. A damaged or foreign table may hold a number that 32 bits
    // cannot hold; it is an error, not a small number that would name some other record.
    std::int32_t integer(const DbfField& f) const
    {
        const double whole = std::trunc(number(f));
        // The negated test also rejects NaN, which fails every comparison.
        if (!(whole >= double(std::numeric_limits<std::int32_t>::min())
              && whole <= double(std::numeric_limits<std::int32_t>::max()))) {
            throw Error(name, "record " + std::to_string(recNo) + ": field " + f.def.name + " holds "
                                  + detail::numberText(whole, 0) + ", which is outside the range of a "
                                  + "32-bit whole number");
        }
        return static_cast<std::int32_t>(whole);
    }

    bool logical(const DbfField& f) const
    {
        return f.def.type == FieldType::Logical && rec != nullptr && detail::isTrueLetter(rec[f.offset]);
    }

    // --- writing --------------------------------------------------------------------------

    char* writableRecord(const char* action)
    {
        requireWritable(action);
        if (rec == nullptr)
            throw Error(name, std::string("cannot ") + action + ": there is no current record (end of file)");
        // The record is marked before the caller changes it, so that commit writes it.
        dirty.insert(recNo);
        return rec;
    }

    void put(const DbfField& f, const Value& value)
    {
        requireWritable("write a field");
        if (f.def.type == FieldType::Memo)
            throw Error(name, "memo field " + f.def.name + " cannot be written");
        // The key is found by address, since the index field names an element of the same
        // header.fields vector.
        if (index && &header.fields[index->fieldIndex()] == &f) {
            throw Error(name, "field " + f.def.name + " is the key of the attached index "
                                  + index->path().filename().string() + "; writing it would leave the index stale");
        }
        std::string bytes;
        const auto width = std::size_t(f.def.length);
        switch (f.def.type) {
        case FieldType::Numeric: {
            const double* number = std::get_if<double>(&value);
            if (number == nullptr || !std::isfinite(*number))
                throw Error(name, "field " + f.def.name + " takes " + typeWord(f.def.type));
            // formatNumber yields nothing when the value does not fit the field's width and
            // decimals.
            auto formatted = detail::formatNumber(*number, f.def.length, f.def.decimals);
            if (!formatted) {
                throw Error(name, "the value " + detail::numberText(*number, f.def.decimals)
                                      + " does not fit field " + f.def.name + " (width "
                                      + std::to_string(f.def.length) + ")");
            }
            bytes = std::move(*formatted);
            break;
        }
        case FieldType::Logical: {
            const bool* flag = std::get_if<bool>(&value);
            if (flag == nullptr)
                throw Error(name, "field " + f.def.name + " takes " + typeWord(f.def.type));
            bytes.assign(1, *flag ? 'T' : 'F'); // not = "T": GCC 12 at -O3 warns falsely (-Wrestrict)
            break;
        }
        default: {
            const std::string* text = std::get_if<std::string>(&value);
            if (text == nullptr)
                throw Error(name, "field " + f.def.name + " takes " + typeWord(f.def.type));
            bytes = toWindows1252(*text);
            // Longer text is cut to the field's width; shorter text is padded with spaces.
            bytes.resize(width, ' ');
            break;
        }
        }
        // writableRecord checks again and needs a current record, so at EOF the value is validated
        // but nothing is written.
        std::copy(bytes.begin(), bytes.end(), writableRecord("write a field") + f.offset);
    }

    void append()
    {
        requireWritable("append a record");
        if (index) {
            throw Error(name, "cannot append a record while the index " + index->path().filename().string()
                                  + " is attached; it would go stale");
        }
        // Record numbers are 32-bit, so the largest one ends the table.
        if (count == 0xFFFFFFFFu)
            throw Error(name, "the table is full");
        // The new record is filled with spaces.
        records.insert(records.end(), header.recordLength, ' ');
        ++count;
        // The record exists only in memory until commit writes it and raises the header's count.
        dirty.insert(count);
        toRecord(count, NtxIndex::npos);
    }

    void commit()
    {
        requireOpen();
        // With nothing to write the call returns here, so a read-only or shared table may commit
        // without error.
        if (dirty.empty() && count == committedCount)
            return;
        requireWritable("commit");
        // The records first, then the count that makes them part of the table.
        auto it = dirty.begin();
        while (it != dirty.end()) {
            const std::uint32_t first = *it;
            std::uint32_t last = first;
            // Runs of consecutive records become one write: dirty {3,4,5,9} gives a write of
            // records 3 to 5 and one of record 9.
            while (++it != dirty.end() && *it == last + 1)
                last = *it;
            file.writeAll(records.data() + recordOffset(first), std::size_t(last - first + 1) * header.recordLength,
                          header.headerLength + recordOffset(first));
        }
        // The end-of-data byte follows the last record whenever the count changed, after an append
        // for example.
        if (count != committedCount) {
            const char end = dbf::kEndOfData;
            file.writeAll(&end, 1, header.headerLength + std::uint64_t(count) * header.recordLength);
        }
        // The first sync puts the records on disk before the header counts them; the second makes
        // the new count durable.
        file.sync();
        detail::stampPrologue(headerBytes.data(), count);
        file.writeAll(headerBytes.data(), dbf::kPrologueSize, 0);
        file.sync();
        committedCount = count;
        dirty.clear();
    }

    void pack()
    {
        requireWritable("pack");
        if (index) {
            throw Error(name, "cannot pack while the index " + index->path().filename().string()
                                  + " is attached; it would go stale");
        }
        detail::RecordBuffer kept;
        kept.reserve(records.size());
        std::uint32_t keptCount = 0;
        for (std::uint32_t r = 1; r <= count; ++r) {
            const char* rec = records.data() + recordOffset(r);
            // Records flagged as deleted are dropped. The rest keep their order and are numbered
            // again from 1.
            if (rec[0] != dbf::kDeletedFlag) {
                kept.insert(kept.end(), rec, rec + header.recordLength);
                ++keptCount;
            }
        }

        // The new file, locked before anyone can open it by the table's name.
        // The name is appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + a
        // temporary string.
        const std::filesystem::path folder = path.parent_path();
        std::string hidden = ".";
        hidden += path.filename().string();
        hidden += ".pack-XXXXXX";
        std::string pattern = (folder / hidden).string();
        // mkostemp replaces the six X's with a unique suffix and creates the file exclusively. It
        // sits in the table's folder, so the rename below stays within one file system.
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            throw Error(name, "cannot create the packed file: " + detail::systemMessage(errno));
        detail::PosixFile fresh(fd, pattern);
        bool renamed = false;
        try {
            detail::lockNew(fresh);
            struct stat st {};
            // The old file's permission bits are copied. A failure here is ignored, and the file
            // keeps the mode mkostemp gave it.
            if (::fstat(file.fd(), &st) == 0)
                ::fchmod(fresh.fd(), st.st_mode & 07777);
            std::string newHeader = headerBytes;
            detail::stampPrologue(newHeader.data(), keptCount);
            fresh.writeAll(newHeader.data(), newHeader.size(), 0);
            fresh.writeAll(kept.data(), kept.size(), newHeader.size());
            const char end = dbf::kEndOfData;
            fresh.writeAll(&end, 1, newHeader.size() + kept.size());
            fresh.sync();
            // rename puts the new file in place of the old one in one step; until then the old
            // file is untouched.
            if (::rename(pattern.c_str(), path.c_str()) != 0)
                throw Error(name, "cannot replace the table by its packed file: " + detail::systemMessage(errno));
            renamed = true;
            detail::syncFolder(folder);
            headerBytes = std::move(newHeader);
        } catch (...) {
            // After the rename the temporary name no longer exists and the file is the table, so
            // it must not be removed.
            if (!renamed)
                ::unlink(pattern.c_str());
            throw;
        }
        // The old file and its lock go; the new file, already locked, takes its place.
        file = detail::PosixFile(fresh.release(), path);
        records = std::move(kept);
        count = committedCount = keptCount;
        dirty.clear();
        // The cursor goes to the first record, because the old record numbers no longer hold.
        goTop();
    }

    void close()
    {
        if (!open)
            return;
        // Only a table open for exclusive writing commits. If the commit throws, nothing has been
        // released yet and the table stays open.
        if (!options.readOnly && !options.shared)
            commit();
        memo.reset();
        index.reset();
        open = false;
        fieldCount = 0;
        toEof();
        file.close();
    }
};

// --- Table ----------------------------------------------------------------------------------

Table::Table(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

Table::~Table()
{
    // A destructor must not throw, so errors from close are swallowed here.
    try {
        m_impl->close();
    } catch (...) {
        // A failed write at destruction has no one to report to; close() reports it when called.
        m_impl->open = false;
    }
}

std::unique_ptr<Table> Table::open(const std::filesystem::path& folder, std::string_view fileName,
                                   OpenOptions options)
{
    auto impl = std::make_unique<Impl>();
    // The file name may match without regard to case.
    impl->path = detail::findInFolder(folder, fileName);
    if (impl->path.empty())
        throw Error((folder / std::string(fileName)).string(), "the table file does not exist");
    impl->name = impl->path.string();
    impl->options = options;
    impl->file = detail::openLocked(impl->path, !options.readOnly, options.shared);

    detail::DbfContents contents = detail::readDbf(impl->file);
    impl->header = std::move(contents.header);
    impl->headerBytes = std::move(contents.headerBytes);
    impl->records = std::move(contents.records);
    // Both counts start from the header, so nothing is pending.
    impl->count = impl->committedCount = impl->header.recordCount;
    impl->fieldCount = static_cast<int>(impl->header.fields.size());
    for (std::size_t i = 0; i < impl->header.fields.size(); ++i) {
        impl->defs.push_back(impl->header.fields[i].def);
        impl->positions.emplace(upperAscii(impl->header.fields[i].def.name), static_cast<int>(i + 1));
    }

    if (impl->header.hasMemoFields()) {
        // The memo file shares the table's stem: CUST.DBF looks for CUST.dbt, matched without
        // regard to case. The error message names the .DBT form.
        const std::string memoName = impl->path.stem().string() + ".dbt";
        const std::filesystem::path memoPath = detail::findInFolder(impl->path.parent_path(), memoName);
        if (memoPath.empty()) {
            throw Error((impl->path.parent_path() / (impl->path.stem().string() + ".DBT")).string(),
                        "the memo file of " + impl->path.filename().string() + " does not exist");
        }
        std::error_code ec;
        // This catches a table whose own file would be found as its memo file. Errors from
        // equivalent are ignored, and the check then passes.
        if (std::filesystem::equivalent(memoPath, impl->path, ec))
            throw Error(impl->name, "the table has memo fields but its memo file would be the table itself");
        impl->memo = std::make_unique<detail::MemoReader>(memoPath);
    }
    impl->goTop();
    return std::unique_ptr<Table>(new Table(std::move(impl)));
}

const std::filesystem::path& Table::path() const { return m_impl->path; }
const std::vector<FieldDef>& Table::fields() const { return m_impl->defs; }
int Table::fieldCount() const { return static_cast<int>(m_impl->defs.size()); }
int Table::fieldPos(std::string_view name) const { return m_impl->positionOf(name); }

bool Table::setIndex(std::string_view indexName)
{
    m_impl->requireOpen();
    std::string fileName(indexName);
    // A name without an extension gets .ntx, so CUSTNAME is looked for as CUSTNAME.ntx, matched
    // without regard to case.
    if (!std::filesystem::path(fileName).has_extension())
        fileName += ".ntx";
    const std::filesystem::path found = detail::findInFolder(m_impl->path.parent_path(), fileName);
    if (found.empty())
        return false;
    const detail::RecordsView records{m_impl->records.data(), m_impl->header.recordLength, m_impl->count,
                                      m_impl->name};
    m_impl->index = std::make_unique<NtxIndex>(found, m_impl->header.fields, records);
    // The cursor moves to the first record of the new order.
    m_impl->goTop();
    return true;
}

void Table::clearIndex()
{
    m_impl->requireOpen();
    m_impl->index.reset();
    // The cursor stays on its record; without an index, skip then walks record order from it.
    m_impl->indexPos = NtxIndex::npos;
}

bool Table::seek(double key)
{
    const NtxIndex& index = m_impl->requireIndex();
    if (!index.numeric())
        throw Error(index.path().string(), "a number cannot be sought on this character key");
    // Only a number the key holds exactly can match: 10.4 does not find the key of 10.
    const auto text = detail::numericKey(key, index.keyLength(), index.decimals());
    if (!text || detail::parseNumber(*text) != key) {
        m_impl->toEof();
        return false;
    }
    return m_impl->seekKey(*text);
}

bool Table::seek(std::string_view key)
{
    const NtxIndex& index = m_impl->requireIndex();
    if (index.numeric())
        throw Error(index.path().string(), "a text cannot be sought on this numeric key");
    // Keys are compared as the Windows-1252 bytes stored in the file.
    return m_impl->seekKey(toWindows1252(key));
}

void Table::goTo(std::int64_t recNo)
{
    m_impl->requireOpen();
    m_impl->goTo(recNo);
}

void Table::goTop()
{
    m_impl->requireOpen();
    m_impl->goTop();
}

void Table::goBottom()
{
    m_impl->requireOpen();
    m_impl->goBottom();
}

void Table::skip(std::int64_t count)
{
    m_impl->requireOpen();
    m_impl->skip(count);
}

bool Table::eof() const { return m_impl->eof; }
bool Table::bof() const { return m_impl->bof; }
std::int64_t Table::recNo() const
{
    // At EOF the record number is one past the last record, recCount + 1.
    return m_impl->eof ? std::int64_t(m_impl->count) + 1 : std::int64_t(m_impl->recNo);
}
std::int64_t Table::recCount() const { return m_impl->count; }
bool Table::deleted() const
{
    // At EOF no record counts as deleted.
    const char* rec = m_impl->current();
    return rec != nullptr && rec[0] == dbf::kDeletedFlag;
}

Value Table::fieldGet(std::string_view name) const { return m_impl->get(m_impl->fieldNamed(name)); }
Value Table::fieldGet(int position) const { return m_impl->get(m_impl->fieldAt(position)); }
std::string Table::text(std::string_view name) const { return m_impl->text(m_impl->fieldNamed(name)); }
std::string Table::text(int position) const { return m_impl->text(m_impl->fieldAt(position)); }
double Table::number(std::string_view name) const { return m_impl->number(m_impl->fieldNamed(name)); }
double Table::number(int position) const { return m_impl->number(m_impl->fieldAt(position)); }

std::int32_t Table::integer(std::string_view name) const { return m_impl->integer(m_impl->fieldNamed(name)); }
std::int32_t Table::integer(int position) const { return m_impl->integer(m_impl->fieldAt(position)); }
bool Table::logical(std::string_view name) const { return m_impl->logical(m_impl->fieldNamed(name)); }
bool Table::logical(int position) const { return m_impl->logical(m_impl->fieldAt(position)); }

void Table::fieldPut(std::string_view name, const Value& value) { m_impl->put(m_impl->fieldNamed(name), value); }
void Table::fieldPut(int position, const Value& value) { m_impl->put(m_impl->fieldAt(position), value); }

void Table::append() { m_impl->append(); }

void Table::deleteRecord()
{
    // The first byte of each record is its deletion flag.
    m_impl->writableRecord("delete a record")[0] = dbf::kDeletedFlag;
}

void Table::recall()
{
    m_impl->writableRecord("recall a record")[0] = dbf::kLiveFlag;
}

void Table::commit() { m_impl->commit(); }
void Table::pack() { m_impl->pack(); }
void Table::close() { m_impl->close(); }
bool Table::isOpen() const { return m_impl->open; }

} // namespace xbase
