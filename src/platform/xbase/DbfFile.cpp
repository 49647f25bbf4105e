/*
 * Reads a table in steps: first the fixed prologue, to learn the header length it states, then the
 * rest of the header, which DbfHeader::parse checks, then every stated record in a single read
 * that starts right after the header.
 */
#include "platform/xbase/DbfFile.h"

#include "platform/xbase/Table.h"

namespace xbase::detail {

DbfContents readDbf(const PosixFile& file)
{
    const std::string name = file.path().string();
    const std::uint64_t size = file.size();
    if (size < dbf::kPrologueSize)
        throw Error(name, "the file is too short for a table header");
    DbfContents out;
    out.headerBytes.resize(dbf::kPrologueSize);
    file.readExact(out.headerBytes.data(), dbf::kPrologueSize, 0);
    const std::uint16_t headerLength = DbfHeader::statedHeaderLength(out.headerBytes);
    // Checked against the file size before the second read, so a stated length past the end gives
    // this message instead of a failed read.
    if (headerLength > size)
        throw Error(name, "the header (" + std::to_string(headerLength) + " bytes) runs past the end of the file");
    if (headerLength > dbf::kPrologueSize) {
        out.headerBytes.resize(headerLength);
        file.readExact(out.headerBytes.data() + dbf::kPrologueSize, headerLength - dbf::kPrologueSize,
                       dbf::kPrologueSize);
    }
    out.header = DbfHeader::parse(out.headerBytes, name);
    // Computed in 64 bits, so a count up to 0xFFFFFFFF times a length up to 0xFFFF cannot
    // overflow.
    const std::uint64_t dataSize = std::uint64_t(out.header.recordCount) * out.header.recordLength;
    // Used only in the message below; parse has already refused record lengths under 2, so this
    // never divides by zero.
    const std::uint64_t held = (size - out.header.headerLength) / out.header.recordLength;
    if (out.header.headerLength + dataSize > size) {
        throw Error(name, "the header states " + std::to_string(out.header.recordCount)
                              + " records but the file holds only " + std::to_string(held));
    }
    out.records.resize(static_cast<std::size_t>(dataSize));
    file.readExact(out.records.data(), out.records.size(), out.header.headerLength);
    return out;
}

} // namespace xbase::detail
