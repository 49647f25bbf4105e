#pragma once
// The text source of a knowledge base: files of records, each record a line "@kind name"
// followed by "field: value" lines; a line that starts with a blank continues the field above
// it, and lines that start with '#' are comments.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kbtool {

// Where a piece of source text stands; line 0 for the file as a whole.
struct SourceLocation {
    std::string file; // the file's name, as a message shows it
    int line = 0;
};

// Bad source input: the message names the file, the line and the field.
class SourceError final : public std::runtime_error {
public:
    SourceError(const SourceLocation& where, std::string_view field, std::string_view problem);
    const SourceLocation& where() const { return m_where; }

private:
    SourceLocation m_where;
};

struct SourceField {
    std::string name;
    std::string value; // continuation lines joined with one blank, trimmed
    int line = 0;      // the line the field starts on
};

struct SourceRecord {
    std::string kind;   // the word after '@'
    std::string header; // the rest of the '@' line, trimmed
    SourceLocation where;
    std::vector<SourceField> fields;

    const SourceField* find(std::string_view name) const;
    SourceLocation at(const SourceField& field) const { return {where.file, field.line}; }
    // Refuses any field whose name is not among ALLOWED.
    void allowOnly(std::initializer_list<std::string_view> allowed) const;
};

// Reads one source file. Malformed UTF-8, a line that is neither a record, a field, a
// continuation nor a comment, and a field given twice in one record are errors.
std::vector<SourceRecord> readSourceFile(const std::filesystem::path& path);
std::vector<SourceRecord> parseSource(std::string_view text, const std::string& fileName);

} // namespace kbtool
