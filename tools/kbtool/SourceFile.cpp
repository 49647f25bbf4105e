/*
 * Turns a source file into records of named fields and raises a SourceError at the first bad line.
 * parseSource walks the text one line at a time and sorts each line as a comment, a blank line, an
 * "@" record header, an indented continuation or a "name: value" field. A field is appended to the
 * latest record, and its address is kept so that later continuation lines can extend it.
 * SourceRecord::find and allowOnly then let callers look up fields and refuse unknown ones. Every
 * message is built by messageOf as "file:line: field 'name': problem".
 */
#include "SourceFile.h"

#include <fstream>
#include <sstream>

namespace kbtool {

namespace {

std::string messageOf(const SourceLocation& where, std::string_view field, std::string_view problem)
{
    std::string text = where.file;
    if (where.line > 0) { // appended: GCC 12 at -O3 warns falsely (-Wrestrict) on ":" + a temporary
        text += ':';
        text += std::to_string(where.line);
    }
    text += ": ";
    if (!field.empty())
        text += "field '" + std::string(field) + "': ";
    text += problem;
    return text;
}

// Strips only blanks and tabs from both ends: "  ab \t" gives "ab", and a line of blanks gives an
// empty view.
std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Length of the UTF-8 sequence that starts TEXT, or 0 when it is malformed.
std::size_t utf8SequenceLength(std::string_view text)
{
    // TEXT must not be empty, because its first byte is read unchecked. The lead byte alone fixes
    // the length, and each following byte must have the form 10xxxxxx.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    // Leads 0x80 to 0xC1 and 0xF5 and above fall through to 0, so a stray continuation byte or a
    // lead of 0xC0 is refused.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// An empty text counts as valid, since the loop never runs.
bool validUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// Accepts "see-also2" but refuses "2x", "Title" and the empty name, which a line without a colon
// produces.
bool isFieldName(std::string_view name)
{
    if (name.empty() || name[0] < 'a' || name[0] > 'z')
        return false;
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    return true;
}

} // namespace

SourceError::SourceError(const SourceLocation& where, std::string_view field, std::string_view problem)
    : std::runtime_error(messageOf(where, field, problem))
    , m_where(where)
{
}

// Linear search returning the first match; the pointer lasts only until fields grows.
const SourceField* SourceRecord::find(std::string_view name) const
{
    for (const auto& field : fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

// Fields are checked in source order, so the first unknown one is reported. Its message lists
// ALLOWED in the given order, for example "(it takes title, year)".
void SourceRecord::allowOnly(std::initializer_list<std::string_view> allowed) const
{
    for (const auto& field : fields) {
        bool known = false;
        for (const auto name : allowed)
            known = known || field.name == name;
        if (!known) {
            std::string list;
            for (const auto name : allowed)
                list += (list.empty() ? "" : ", ") + std::string(name);
            throw SourceError(at(field), field.name,
                              "a @" + kind + " record has no such field (it takes " + list + ")");
        }
    }
}

std::vector<SourceRecord> parseSource(std::string_view text, const std::string& fileName)
{
    std::vector<SourceRecord> records;
    // Points into the last record's fields. It is reset at each "@" line so that a continuation
    // cannot reach a field of the previous record.
    SourceField* current = nullptr;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // When there is no further newline, the rest of the text is the last line. A trailing
        // newline therefore adds no extra empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const SourceLocation where{fileName, lineNumber};
        // This runs before the comment check, so comment lines must also be valid UTF-8.
        if (!validUtf8(line))
            throw SourceError(where, "", "the line is not valid UTF-8 text");
        // A blank line leaves current unchanged, so indented lines after it still continue the
        // field. Only a '#' in the first column starts a comment; an indented '#' is continuation
        // text.
        if (trim(line).empty() || line[0] == '#')
            continue;
        if (line[0] == '@') {
            const std::string_view rest = line.substr(1);
            const auto blank = rest.find_first_of(" \t");
            SourceRecord record;
            record.kind = std::string(rest.substr(0, blank));
            // "@book  Some Name " gives kind "book" and header "Some Name".
            record.header = blank == std::string_view::npos ? "" : std::string(trim(rest.substr(blank)));
            record.where = where;
            if (record.kind.empty())
                throw SourceError(where, "", "'@' must be followed by the kind of record");
            records.push_back(std::move(record));
            current = nullptr;
            continue;
        }
        if (line[0] == ' ' || line[0] == '\t') {
            if (current == nullptr)
                throw SourceError(where, "", "a continuation line must follow a field");
            const std::string_view piece = trim(line);
            // "title: A" followed by "  B" gives "A B"; after an empty "title:" it gives just "B".
            if (!current->value.empty()) // appended, not " " + piece: GCC 12 at -O3 warns falsely
                current->value += ' ';
            current->value += piece;
            continue;
        }
        const auto colon = line.find(':');
        const std::string_view name = colon == std::string_view::npos ? std::string_view{} : line.substr(0, colon);
        if (!isFieldName(name))
            throw SourceError(where, "", "expected a field (\"name: value\"), a record (\"@kind name\"), "
                                         "a continuation (indented) or a comment (\"#\")");
        if (records.empty())
            throw SourceError(where, name, "a field must belong to a record (\"@kind name\" comes first)");
        SourceRecord& record = records.back();
        if (record.find(name) != nullptr)
            throw SourceError(where, name, "the field is given twice in this record");
        record.fields.push_back(SourceField{std::string(name), std::string(trim(line.substr(colon + 1))), lineNumber});
        current = &record.fields.back();
    }
    return records;
}

std::vector<SourceRecord> readSourceFile(const std::filesystem::path& path)
{
    // Binary mode keeps any '\r', which parseSource strips. Messages name only the file name, not
    // its directory.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError({path.filename().string(), 0}, "", "cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return parseSource(content.str(), path.filename().string());
}

} // namespace kbtool
