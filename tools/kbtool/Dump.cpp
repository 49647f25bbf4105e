/*
 * Prints a table as text. It opens the table from its folder and, if asked, switches it to a named
 * index. It then writes one header line with the record count, the order and each field's name,
 * type letter and width. Finally it walks the records in the table's current order and writes one
 * line per record. The two helpers in the unnamed namespace format text values and type letters
 * for that walk.
 */
#include "Dump.h"

#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

#include <stdexcept>

namespace kbtool {

namespace fs = std::filesystem;

namespace {

// Wraps TEXT in double quotes and escapes only the quote, backslash, line feed and carriage
// return; every other byte is copied as it is. For example, a"b becomes "a\"b" and a two-line text
// becomes "x\ny".
std::string quotedText(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

// Gives the one-letter code used in the header line. A value outside the five listed enumerators
// falls through the switch and gets "?".
const char* typeLetter(xbase::FieldType type)
{
    switch (type) {
    case xbase::FieldType::Character: return "C";
    case xbase::FieldType::Numeric: return "N";
    case xbase::FieldType::Logical: return "L";
    case xbase::FieldType::Date: return "D";
    case xbase::FieldType::Memo: return "M";
    }
    return "?";
}

} // namespace

void dumpTable(const fs::path& table, const std::string& index, std::ostream& out)
{
    // A bare file name such as x.dbf has no parent path, so the current folder is used for it.
    const fs::path folder = table.has_parent_path() ? table.parent_path() : fs::path(".");
    auto t = xbase::Table::open(folder, table.filename().string(), {true, true});
    std::string order = "record order";
    if (!index.empty()) {
        // Only the file-name part of INDEX is kept, so a folder written with it is ignored. The
        // index is looked for beside the table.
        const std::string name = fs::path(index).filename().string();
        if (!t->setIndex(name))
            throw std::runtime_error(name + ": no such index beside " + table.string());
        order = "the order of " + name;
    }
    // The fields come out as, for example, NAME C30 or AMOUNT N10.2. The decimal part is added
    // only when it is not zero.
    out << table.filename().string() << ": " << t->recCount() << " records in " << order << "; fields";
    for (const auto& f : t->fields()) {
        out << ' ' << f.name << ' ' << typeLetter(f.type) << f.length;
        if (f.decimals != 0)
            out << '.' << f.decimals;
    }
    out << " (blank, zero and false fields are not shown)\n";
    // goTop and skip follow whichever order is active, so after setIndex the lines come in index
    // order rather than record order.
    for (t->goTop(); !t->eof(); t->skip()) {
        out << t->recNo() << (t->deleted() ? "*" : "") << ':';
        // The accessors number, text and logical take 1-based field numbers, while fields() is a
        // 0-based vector, hence i - 1 below.
        for (int i = 1; i <= t->fieldCount(); ++i) {
            const auto& f = t->fields()[std::size_t(i - 1)];
            std::string shown;
            switch (f.type) {
            case xbase::FieldType::Numeric:
                // A numeric field is printed as its stored text, but only when its value is not
                // zero.
                if (t->number(i) != 0)
                    shown = t->text(i);
                break;
            case xbase::FieldType::Logical:
                if (t->logical(i))
                    shown.assign(1, 'T'); // not = "T": GCC 12 at -O3 warns falsely (-Wrestrict)
                break;
            // Character, date, memo and any other type: trailing blanks are trimmed, and a value
            // that is then empty is left out.
            default: {
                const std::string text = rtl::rtrim(t->text(i));
                if (!text.empty())
                    shown = quotedText(text);
            }
            }
            if (!shown.empty())
                out << ' ' << f.name << '=' << shown;
        }
        out << '\n';
    }
}

} // namespace kbtool
