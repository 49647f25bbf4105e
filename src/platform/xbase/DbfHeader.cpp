/*
 * Decodes, checks and builds table headers. parse reads the counts from the prologue and walks the
 * field descriptors up to the end mark. It gives each field its offset in the record after the
 * deletion-flag byte, and refuses any header whose fields do not add up exactly to the record
 * length. forFields builds a header for new fields, upper-casing names and filling in fixed
 * widths. encode writes a header back as bytes, and stampPrologue sets the update date and record
 * count in a prologue.
 */
#include "platform/xbase/DbfHeader.h"

#include "platform/xbase/ByteOrder.h"

#include <cstdio>
#include <ctime>
#include <set>

namespace xbase::detail {
namespace {

// Only ASCII a to z change; bytes above 0x7F stay as they are, so names compare case-blind only
// within ASCII.
std::string upperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    }
    return out;
}

// Formats a byte for messages, so a byte of value 5 reads "0x05"; the buffer holds those four
// characters and the terminator.
std::string hexByte(unsigned char b)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

// These five type letters are the only ones accepted; any other type byte in a file, or type given
// to forFields, is refused.
bool isKnownType(char type)
{
    switch (type) {
    case 'C': case 'N': case 'L': case 'D': case 'M':
        return true;
    default:
        return false;
    }
}

// The one width a field of a fixed-width type has, or 0 when the type's width varies.
int fixedWidth(FieldType type)
{
    switch (type) {
    case FieldType::Logical: return 1;
    case FieldType::Date: return 8;
    case FieldType::Memo: return dbf::kMemoWidth;
    // Character and Numeric take their width from the descriptor, so a 0 here sends checkShape to
    // its own range checks for them.
    default: return 0;
    }
}

std::string describe(const FieldDef& f)
{
    return "field " + f.name;
}

// Checks a field's width and decimals; the message names FILE.
void checkShape(const FieldDef& f, const std::string& file)
{
    const int fixed = fixedWidth(f.type);
    // A fixed-width type must have exactly its width, so a Date field of width 6 is refused with
    // "has width 6 instead of 8".
    if (fixed != 0 && f.length != fixed) {
        throw Error(file, describe(f) + " of type " + char(f.type) + " has width " + std::to_string(f.length)
                              + " instead of " + std::to_string(fixed));
    }
    // A Character width is stored in two bytes of the descriptor (see parse), hence up to 0xFFFF;
    // a Numeric width uses one byte, hence at most 255.
    if (f.type == FieldType::Character && (f.length < 1 || f.length > 0xFFFF))
        throw Error(file, describe(f) + " has width " + std::to_string(f.length));
    if (f.type == FieldType::Numeric) {
        if (f.length < 1 || f.length > 255)
            throw Error(file, describe(f) + " has width " + std::to_string(f.length));
        // Decimals must leave at least one position, so width 5 allows 0 to 4 decimals.
        if (f.decimals < 0 || f.decimals >= f.length)
            throw Error(file, describe(f) + " has " + std::to_string(f.decimals) + " decimals in width "
                                  + std::to_string(f.length));
    }
}

} // namespace

bool DbfHeader::hasMemoFields() const
{
    for (const auto& f : fields) {
        if (f.def.type == FieldType::Memo)
            return true;
    }
    return false;
}

// Read from the prologue alone, before any parse, so readDbf knows how many header bytes to fetch.
std::uint16_t DbfHeader::statedHeaderLength(std::string_view prologue)
{
    return getU16(prologue.data() + dbf::kHeaderLength);
}

DbfHeader DbfHeader::parse(std::string_view bytes, const std::string& file)
{
    if (bytes.size() < dbf::kPrologueSize)
        throw Error(file, "the file is too short for a table header");
    DbfHeader h;
    h.version = static_cast<unsigned char>(bytes[dbf::kVersion]);
    if (h.version != dbf::kPlainTable && h.version != dbf::kMemoTable)
        throw Error(file, "not a dBASE III table (first byte " + hexByte(h.version) + ")");
    h.recordCount = getU32(bytes.data() + dbf::kRecordCount);
    h.headerLength = getU16(bytes.data() + dbf::kHeaderLength);
    h.recordLength = getU16(bytes.data() + dbf::kRecordLength);
    // The header must hold the prologue plus at least the end mark, and must lie within BYTES, so
    // every index read below stays inside it.
    if (h.headerLength < dbf::kPrologueSize + 1 || h.headerLength > bytes.size())
        throw Error(file, "bad header length " + std::to_string(h.headerLength));
    // A record needs its deletion flag plus at least one data byte.
    if (h.recordLength < 2)
        throw Error(file, "bad record length " + std::to_string(h.recordLength));

    std::set<std::string> names;
    std::size_t offset = 1; // after the deletion flag
    std::size_t pos = dbf::kPrologueSize;
    for (;;) {
        // A header cut short before any end mark fails either here or at the fit check below, with
        // the same message.
        if (pos >= h.headerLength)
            throw Error(file, "the field list has no end mark");
        if (bytes[pos] == dbf::kDescriptorEnd)
            break;
        if (pos + dbf::kDescriptorSize > h.headerLength)
            throw Error(file, "the field list has no end mark");
        const char* d = bytes.data() + pos;
        std::string_view rawName(d + dbf::kFieldName, dbf::kFieldNameSize);
        // The name ends at its first NUL, and trailing blanks are dropped, so a stored "AGE"
        // padded with NULs or with blanks gives AGE.
        rawName = rawName.substr(0, rawName.find('\0'));
        while (!rawName.empty() && rawName.back() == ' ')
            rawName.remove_suffix(1);
        const std::size_t number = h.fields.size() + 1;
        if (rawName.empty())
            throw Error(file, "field " + std::to_string(number) + " has no name");
        const char type = d[dbf::kFieldType];
        if (!isKnownType(type)) {
            throw Error(file, "field " + std::string(rawName) + " has the unknown type "
                                  + (type >= 0x20 && type < 0x7F ? "'" + std::string(1, type) + "'"
                                                                  : hexByte(static_cast<unsigned char>(type))));
        }
        DbfField field;
        field.def.name = std::string(rawName);
        field.def.type = static_cast<FieldType>(type);
        const auto lengthByte = static_cast<unsigned char>(d[dbf::kFieldLength]);
        const auto decimalsByte = static_cast<unsigned char>(d[dbf::kFieldDecimals]);
        if (field.def.type == FieldType::Character) {
            // A Character field spreads its width over two bytes, low in the length slot and high
            // in the decimals slot: bytes 0x2C and 0x01 give 44 + 256 = 300, with no decimals.
            field.def.length = lengthByte + 256 * decimalsByte;
            field.def.decimals = 0;
        } else {
            field.def.length = lengthByte;
            field.def.decimals = decimalsByte;
        }
        checkShape(field.def, file);
        // Duplicates are found case-blind, so fields Name and NAME collide.
        if (!names.insert(upperAscii(field.def.name)).second)
            throw Error(file, "the field name " + field.def.name + " occurs twice");
        field.offset = offset;
        offset += static_cast<std::size_t>(field.def.length);
        // Checked field by field, so an overrun is reported before the exact-match check after the
        // loop.
        if (offset > h.recordLength) {
            throw Error(file, "the fields need more than the record length " + std::to_string(h.recordLength));
        }
        h.fields.push_back(std::move(field));
        pos += dbf::kDescriptorSize;
    }
    if (h.fields.empty())
        throw Error(file, "the table has no fields");
    // The fields must fill the record exactly: fields of widths 10, 8 and 1 need record length 20,
    // counting the deletion flag.
    if (offset != h.recordLength) {
        throw Error(file, "record length " + std::to_string(h.recordLength) + " does not match its fields ("
                              + std::to_string(offset) + ")");
    }
    return h;
}

DbfHeader DbfHeader::forFields(std::vector<FieldDef> fields, const std::string& file)
{
    if (fields.empty())
        throw Error(file, "a table needs at least one field");
    DbfHeader h;
    std::set<std::string> names;
    std::size_t offset = 1;
    for (auto& def : fields) {
        // Names are stored upper-case, so the duplicate check below is case-blind as in parse.
        def.name = upperAscii(def.name);
        if (def.name.empty() || def.name.size() > dbf::kMaxNameLength)
            throw Error(file, "the field name '" + def.name + "' is empty or longer than 10 characters");
        for (const char c : def.name) {
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                throw Error(file, "the field name '" + def.name + "' holds a character other than A-Z, 0-9 and _");
        }
        if (!isKnownType(static_cast<char>(def.type)))
            throw Error(file, describe(def) + " has an unknown type");
        // A fixed-width field given width 0 takes its type's width, so a Date field can be
        // declared without one; any other width still goes through checkShape.
        if (fixedWidth(def.type) != 0 && def.length == 0)
            def.length = fixedWidth(def.type);
        if (def.type != FieldType::Numeric)
            def.decimals = 0;
        checkShape(def, file);
        if (!names.insert(def.name).second)
            throw Error(file, "the field name " + def.name + " occurs twice");
        if (def.type == FieldType::Memo)
            h.version = dbf::kMemoTable;
        h.fields.push_back({def, offset});
        offset += static_cast<std::size_t>(def.length);
    }
    // The prologue, one descriptor per field and one byte for the end mark: the layout that encode
    // writes and parse expects.
    const std::size_t headerLength = dbf::kPrologueSize + fields.size() * dbf::kDescriptorSize + 1;
    // Both lengths are stored as 16-bit values, so larger ones are refused here instead of being
    // truncated by the casts below.
    if (offset > 0xFFFF || headerLength > 0xFFFF)
        throw Error(file, "the fields do not fit in a dBASE III record");
    h.recordLength = static_cast<std::uint16_t>(offset);
    h.headerLength = static_cast<std::uint16_t>(headerLength);
    return h;
}

std::string DbfHeader::encode() const
{
    // Starts all zero, so the reserved bytes and the padding after each name stay zero.
    std::string out(headerLength, '\0');
    out[dbf::kVersion] = static_cast<char>(version);
    putU16(out.data() + dbf::kHeaderLength, headerLength);
    putU16(out.data() + dbf::kRecordLength, recordLength);
    out[dbf::kCodePage] = static_cast<char>(dbf::kWindows1252Mark);
    stampPrologue(out.data(), recordCount);
    std::size_t pos = dbf::kPrologueSize;
    for (const auto& f : fields) {
        char* d = out.data() + pos;
        // Copies at most one byte less than the name slot, so the stored name always ends with a
        // NUL inside its slot.
        f.def.name.copy(d + dbf::kFieldName, std::min(f.def.name.size(), dbf::kFieldNameSize - 1));
        d[dbf::kFieldType] = static_cast<char>(f.def.type);
        // The mirror of parse: a Character width goes low byte first into the length slot and high
        // byte into the decimals slot.
        if (f.def.type == FieldType::Character) {
            d[dbf::kFieldLength] = static_cast<char>(f.def.length & 0xFF);
            d[dbf::kFieldDecimals] = static_cast<char>(f.def.length >> 8);
        } else {
            d[dbf::kFieldLength] = static_cast<char>(f.def.length);
            d[dbf::kFieldDecimals] = static_cast<char>(f.def.decimals);
        }
        pos += dbf::kDescriptorSize;
    }
    // For a header from forFields, pos is now headerLength - 1, the last byte of the header.
    out[pos] = dbf::kDescriptorEnd;
    return out;
}

void stampPrologue(char* prologue, std::uint32_t recordCount)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so the bytes hold the year since 1900 modulo
    // 256, the month 1 to 12, and the day.
    prologue[dbf::kUpdated] = static_cast<char>(local.tm_year % 256);
    prologue[dbf::kUpdated + 1] = static_cast<char>(local.tm_mon + 1);
    prologue[dbf::kUpdated + 2] = static_cast<char>(local.tm_mday);
    putU32(prologue + dbf::kRecordCount, recordCount);
}

} // namespace xbase::detail
