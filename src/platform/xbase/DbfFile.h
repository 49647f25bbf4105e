#pragma once
// Reads a whole table file into memory: its header (checked) and its records.

#include "platform/xbase/DbfHeader.h"
#include "platform/xbase/PosixFile.h"

#include <string>
#include <vector>

namespace xbase::detail {

struct DbfContents {
    DbfHeader header;
    std::string headerBytes;   // the header as stored
    std::vector<char> records; // header.recordCount records of header.recordLength bytes
};

// Reads FILE from its start. A header the file cannot hold, or fewer records than the header
// states, raises xbase::Error naming the file; bytes past the stated records are ignored.
DbfContents readDbf(const PosixFile& file);

} // namespace xbase::detail
