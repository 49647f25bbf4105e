#pragma once
// Table access for dBASE III tables (DBF) with DBT memo files and NTX indexes.
// Text is Windows-1252 in the files and UTF-8 at this interface. Numbers are held in 32 bits
// where callers ask for integers. Every failure to open or read a file raises xbase::Error,
// whose message names the file and what is wrong.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace xbase {

class Error : public std::runtime_error {
public:
    Error(const std::string& file, const std::string& problem);
    const std::string& file() const { return m_file; }
    const std::string& problem() const { return m_problem; }

private:
    std::string m_file;
    std::string m_problem;
};

enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Logical = 'L',
    Date = 'D', // text YYYYMMDD at this interface
    Memo = 'M',
};

struct FieldDef {
    std::string name; // upper case in the file; matched without regard to case
    FieldType type = FieldType::Character;
    int length = 0;   // character fields may be wider than 255
    int decimals = 0;
};

// A field's value: text (character, date and memo fields), number, or logical.
using Value = std::variant<std::string, double, bool>;

// Exclusive use is an advisory lock on the table file that other processes (and other opens in
// this one) respect; it holds across pack(). Shared openers share the lock and only read: every
// write needs a table opened exclusively and read-write.
struct OpenOptions {
    bool shared = false;   // false: held exclusively, between processes too
    bool readOnly = false;
};

class Table final {
public:
    // Opens FILENAME from FOLDER; the name is matched without regard to case and the name on
    // disk is kept. The memo file is opened only when the table has memo fields.
    static std::unique_ptr<Table> open(const std::filesystem::path& folder,
                                       std::string_view fileName, OpenOptions options = {});
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::filesystem::path& path() const;
    const std::vector<FieldDef>& fields() const;
    int fieldCount() const;
    int fieldPos(std::string_view name) const; // 1-based; 0 when the table has no such field

    // Attaches an NTX index ("Masten" → Masten.NTX, found without regard to case) and makes it
    // the controlling order; the table then stands on its first key. Answers false when no such
    // file exists; a damaged index, or one whose key is not a character or numeric field of the
    // table, raises. An index names every record of its table exactly once, under the record's
    // own key (the value of its key field); a unique index names each distinct key of the table
    // exactly once. One that leaves a record or key out, names one twice, or holds a key other
    // than its record's is damaged.
    // While an index is attached, writes that would leave it stale raise: a change of its key
    // field, append() and pack().
    bool setIndex(std::string_view indexName);
    void clearIndex(); // back to record order

    // Seek on the controlling index. Numeric: an exact match. Text: the first key in index
    // order that begins with the text (its trailing blanks count). Among equal keys the lowest
    // record number comes first. A miss leaves EOF. Without an index, or with a value of the
    // other kind than the key, seek raises.
    bool seek(double key);
    bool seek(std::string_view key);

    void goTo(std::int64_t recNo); // 0, negative or past the last record: EOF
    void goTop();
    void goBottom();
    void skip(std::int64_t count = 1);
    bool eof() const;
    bool bof() const;
    std::int64_t recNo() const;    // recCount() + 1 at EOF
    std::int64_t recCount() const; // deleted records count too
    bool deleted() const;

    // Field reads by name (any case) or 1-based position. At EOF every field gives its blank
    // value: blanks of the field's width, 0, false, or the empty memo.
    Value fieldGet(std::string_view name) const;
    Value fieldGet(int position) const;
    std::string text(std::string_view name) const; // character, date or memo; numbers formatted
    std::string text(int position) const;
    double number(std::string_view name) const;    // 0 for blank or non-numeric fields
    double number(int position) const;
    // number() without its fraction; a value outside the 32-bit range raises, naming the
    // table, the record and the field.
    std::int32_t integer(std::string_view name) const;
    std::int32_t integer(int position) const;
    bool logical(std::string_view name) const;
    bool logical(int position) const;

    // Writes into the current record; a text longer than a character field is cut to its
    // width, and characters Windows-1252 lacks are stored as '?'. Memo fields are read-only
    // here. A value of the wrong kind, a number too wide for its field, or no current record
    // (EOF) raises and changes nothing. Nothing reaches the file before commit() or close().
    void fieldPut(std::string_view name, const Value& value);
    void fieldPut(int position, const Value& value);

    void append();        // a blank record at the end, made current
    void deleteRecord();  // marks the current record
    void recall();        // unmarks the current record
    void commit();        // writes pending changes and the header's record count, flushed
    void pack();          // drops marked records into a new file renamed over the old; then at the top
    void close();         // writes pending changes first
    bool isOpen() const;

    struct Impl;

private:
    explicit Table(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// Creating tables, for the knowledge-base builder and test fixtures. The running program
// never creates or re-indexes a table.
class TableWriter final {
public:
    TableWriter(const std::filesystem::path& dbfPath, std::vector<FieldDef> fields);
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // One record, values in field order; missing trailing values are blank. Memo fields take
    // their text and are written to the DBT beside the DBF.
    void appendRecord(const std::vector<Value>& values, bool deleted = false);
    // Writes the headers and closes the files; the destructor does it if not called.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Builds an NTX index over KEYFIELD of the table at DBFPATH (a character or numeric field;
// the key expression stored is the field name).
void buildIndex(const std::filesystem::path& dbfPath, const std::filesystem::path& ntxPath,
                std::string_view keyField, bool unique = false);

} // namespace xbase
