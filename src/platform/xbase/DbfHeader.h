#pragma once
// The header of a dBASE III table: a 32-byte prologue, one 32-byte descriptor per field,
// an end mark; then the records, each a deletion flag and the fields' bytes back to back.

#include "platform/xbase/Table.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xbase::detail {

namespace dbf {
inline constexpr std::size_t kPrologueSize = 32;
inline constexpr std::size_t kVersion = 0;      // 1 byte
inline constexpr std::size_t kUpdated = 1;      // 3 bytes: year - 1900, month, day
inline constexpr std::size_t kRecordCount = 4;  // uint32
inline constexpr std::size_t kHeaderLength = 8; // uint16
inline constexpr std::size_t kRecordLength = 10; // uint16
inline constexpr std::size_t kCodePage = 29;    // 1 byte

inline constexpr std::size_t kDescriptorSize = 32;
inline constexpr std::size_t kFieldName = 0;     // 11 bytes, NUL-padded
inline constexpr std::size_t kFieldNameSize = 11;
inline constexpr std::size_t kFieldType = 11;    // 1 byte
inline constexpr std::size_t kFieldLength = 16;  // 1 byte
inline constexpr std::size_t kFieldDecimals = 17; // 1 byte; high byte of the width for type C

inline constexpr char kDescriptorEnd = 0x0D;
inline constexpr char kEndOfData = 0x1A;
inline constexpr unsigned char kPlainTable = 0x03;
inline constexpr unsigned char kMemoTable = 0x83;
inline constexpr unsigned char kWindows1252Mark = 0x03;
inline constexpr char kLiveFlag = ' ';
inline constexpr char kDeletedFlag = '*';
inline constexpr int kMemoWidth = 10;
inline constexpr int kMaxNameLength = 10;
} // namespace dbf

struct DbfField {
    FieldDef def;
    std::size_t offset = 0; // from the start of the record, the deletion flag being byte 0
};

struct DbfHeader {
    unsigned char version = dbf::kPlainTable;
    std::uint32_t recordCount = 0;
    std::uint16_t headerLength = 0;
    std::uint16_t recordLength = 0;
    std::vector<DbfField> fields;

    bool hasMemoFields() const;

    // The header length the prologue states; PROLOGUE holds at least kPrologueSize bytes.
    static std::uint16_t statedHeaderLength(std::string_view prologue);
    // Parses and checks a whole header (BYTES holds statedHeaderLength bytes). Faults raise
    // xbase::Error naming FILE.
    static DbfHeader parse(std::string_view bytes, const std::string& file);
    // The header a new table with FIELDS gets; names are put in upper case and the widths of
    // logical, date and memo fields completed. Unfit definitions raise xbase::Error.
    static DbfHeader forFields(std::vector<FieldDef> fields, const std::string& file);
    // The header's bytes, dated today.
    std::string encode() const;
};

// Writes today's date and RECORDCOUNT into a header's prologue.
void stampPrologue(char* prologue, std::uint32_t recordCount);

} // namespace xbase::detail
