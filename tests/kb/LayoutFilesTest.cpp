/*
 * Writes each listed table layout with one blank record. It then checks that the file header's
 * record length, the field definitions and the record count match the layout.
 */
#include "Fixture.h"

#include "kb/Layouts.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The record length in a DBF file's header (bytes 10 and 11).
int headerRecordLength(const std::filesystem::path& dbf)
{
    // The length is stored little-endian in bytes 10 and 11, so bytes 9 and 1 read as 9 + 1 * 256
    // = 265.
    std::ifstream in(dbf, std::ios::binary);
    unsigned char bytes[12] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    return bytes[10] | (bytes[11] << 8);
}

TEST(LayoutFiles, EveryLayoutWritesAFileOfItsRecordLength)
{
    kbtest::Folder folder;
    for (const auto* layout : kb::layouts::all()) {
        SCOPED_TRACE(layout->fileName);
        // One empty row is written. The writer fills the missing values with blanks, so recCount
        // below is 1.
        folder.write(*layout, {{}});
        EXPECT_EQ(headerRecordLength(folder.path() / layout->fileName), layout->recordLength());
        const auto table = folder.open(*layout);
        ASSERT_EQ(table->fieldCount(), static_cast<int>(layout->fields.size()));
        for (std::size_t i = 0; i < layout->fields.size(); ++i) {
            const auto& written = table->fields()[i];
            EXPECT_EQ(written.name, layout->fields[i].name);
            EXPECT_EQ(written.type, layout->fields[i].type);
            EXPECT_EQ(written.length, layout->fields[i].length);
            EXPECT_EQ(written.decimals, layout->fields[i].decimals);
        }
        EXPECT_EQ(table->recCount(), 1);
    }
}

} // namespace
