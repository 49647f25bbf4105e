/*
 * Checks the second group of table layouts against fixed expectations. These cover record lengths
 * and field counts, the order in which all eighteen layouts are listed, and the widths and types
 * of selected fields. They also cover caption and help labels whose case differs from field to
 * field, and the index declaration that only the connotation table carries. Every check reads the
 * static layout objects, and no file is written.
 */
#include "kb/Layouts.h"

#include <gtest/gtest.h>

namespace {

using kb::TableLayout;

// Each case pairs a layout with its expected recordLength() and field count, and the file name is
// printed on failure.
TEST(LayoutsII, RecordLengthsAndFieldCounts)
{
    const struct {
        const TableLayout& layout;
        int recordLength;
        std::size_t fields;
    } cases[] = {
        {kb::layouts::varnoltDbf(), 352, 11}, {kb::layouts::varnoltDbt(), 102, 2},
        {kb::layouts::mirvaDbf(), 320, 54},   {kb::layouts::mirvaDbt(), 267, 2},
        {kb::layouts::proxellDbf(), 17, 3},   {kb::layouts::ovrimDbt(), 268, 3},
        {kb::layouts::ovrimDbf(), 358, 11},   {kb::layouts::soldexDbf(), 309, 54},
        {kb::layouts::trenavoDbf(), 266, 54}, {kb::layouts::galdurDbf(), 263, 54},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.layout.recordLength(), c.recordLength) << c.layout.fileName;
        EXPECT_EQ(c.layout.fields.size(), c.fields) << c.layout.fileName;
    }
}

// all() is expected to list the eighteen layouts in the order start-up opens them, with the DBT
// and DBF files of one name side by side.
TEST(LayoutsII, EighteenTablesInOpeningOrder)
{
    std::vector<std::string> files;
    for (const auto* layout : kb::layouts::all())
        files.push_back(layout->fileName);
    EXPECT_EQ(files, (std::vector<std::string>{
                         "KORAL.DBT", "KORAL.DBF", "MIRVA.DBF", "MIRVA.DBT", "SOLDEX.DBF",
                         "TRENAVO.DBF", "GALDUR.DBF", "VARNOLT.DBF", "VARNOLT.DBT", "TOLVEN.DBF",
                         "TOLVEN.DBT", "OVRIM.DBF", "OVRIM.DBT", "PROXELL.DBF", "MASTEN.DBF",
                         "MASTEN.DBT", "DRAVELIN.DBF", "PELK.DBF"}));
    // A layout counts as indexed exactly when its indexName is non-empty, and ten layouts are.
    int withIndex = 0;
    for (const auto* layout : kb::layouts::all())
        withIndex += layout->indexName.empty() ? 0 : 1;
    EXPECT_EQ(withIndex, 10); // the ten indexes start-up attaches
}

// PRELT is 300 characters wide. MIRVA6 and MIRVA7 in the same table have different types, so a
// field's type cannot be read off its name.
TEST(LayoutsII, WideCharacterFieldsAndDecimals)
{
    EXPECT_EQ(kb::layouts::varnoltDbf().field("PRELT")->length, 300);
    EXPECT_EQ(kb::layouts::varnoltDbf().field("MIRVA7")->type, xbase::FieldType::Character);
    EXPECT_EQ(kb::layouts::varnoltDbf().field("MIRVA6")->type, xbase::FieldType::Numeric);
    EXPECT_EQ(kb::layouts::mirvaDbt().field("BOOK_URL")->length, 256);
    EXPECT_EQ(kb::layouts::proxellDbf().field("PALREF")->decimals, 2);
    EXPECT_EQ(kb::layouts::mirvaDbf().field("AHA_MAP")->length, 6);
    EXPECT_EQ(kb::layouts::mirvaDbf().field("AHA51")->length, 1);
    // ANN51 is five characters wide in SOLDEX and TRENAVO but only one in GALDUR.
    EXPECT_EQ(kb::layouts::soldexDbf().field("ANN51")->length, 5);
    EXPECT_EQ(kb::layouts::trenavoDbf().field("ANN51")->length, 5);
    EXPECT_EQ(kb::layouts::galdurDbf().field("ANN51")->length, 1);
}

// Captions follow the caption rule, while help contexts must match exactly as listed, mixed case
// included. Every field checked here also has minLength -1 and a spec class made of the class
// name, an underscore and the field name.
TEST(LayoutsII, LabelsKeepTheirCase)
{
    const struct {
        const TableLayout& layout;
        const char* field;
        const char* caption;
        const char* help;
    } rows[] = {
        {kb::layouts::varnoltDbf(), "RUMEK", "Rumek", "Varnolt_Rumek"},
        {kb::layouts::varnoltDbf(), "MIRVA9", "Mirva9", "Varnolt_MIRVA9"},
        {kb::layouts::varnoltDbt(), "KELVANDRIS", "Kelvandris", "VarnoltDBT_Kelvandris"},
        {kb::layouts::mirvaDbf(), "AHA_MAP", "Aha Map", "Mirva_AHA_Map"},
        {kb::layouts::mirvaDbt(), "WHEN", "When", "MirvaDBT_when"},
        {kb::layouts::mirvaDbt(), "BOOK_URL", "Book Url", "MirvaDBT_Book_URL"},
        {kb::layouts::proxellDbf(), "PALREF", "Palref", "Proxell_PALREF"},
        {kb::layouts::ovrimDbf(), "MIN3", "Min3", "OvrimDBF_min3"},
        {kb::layouts::ovrimDbf(), "ATERM", "Aterm", "OvrimDBF_aterm"},
        {kb::layouts::ovrimDbf(), "CTERM", "Cterm", "OvrimDBF_CTERM"},
        {kb::layouts::ovrimDbt(), "BOOK_URL", "Book Url", ""},
        {kb::layouts::soldexDbf(), "CONNMAP", "Connmap", "Soldex_connmap"},
        {kb::layouts::soldexDbf(), "ANN11", "Ann11", "Soldex_ann11"},
        {kb::layouts::soldexDbf(), "ANN12", "Ann12", "Soldex_ANN12"},
        {kb::layouts::trenavoDbf(), "MINCODE", "Mincode", "Trenavo_MINCODE"},
        {kb::layouts::trenavoDbf(), "ANN51", "Ann51", "Trenavo_ANN51"},
        {kb::layouts::galdurDbf(), "EULOGON", "Eulogon", "Galdur_eulogon"},
        {kb::layouts::galdurDbf(), "EULOMAX", "Eulomax", "Galdur_EULOMAX"},
    };
    for (const auto& r : rows) {
        const auto* f = r.layout.field(r.field);
        ASSERT_NE(f, nullptr) << r.field;
        EXPECT_EQ(f->caption, r.caption) << r.layout.className << ' ' << r.field;
        EXPECT_EQ(f->helpContext, r.help) << r.layout.className << ' ' << r.field;
        EXPECT_EQ(f->minLength, -1);
        EXPECT_EQ(f->specClass, r.layout.className + "_" + r.field);
    }
    // The table labels carry the same kind of mixed-case strings, and defaultName keeps its own
    // spelling of the file name.
    EXPECT_EQ(kb::layouts::ovrimDbf().label.caption, "OvrimDBF");
    EXPECT_EQ(kb::layouts::varnoltDbt().label.helpContext, "VarnoltDBT");
    EXPECT_EQ(kb::layouts::trenavoDbf().defaultName, "Trenavo.DBF");
}

// SOLDEX is the only layout with a non-empty indexList and order 1. Every other layout must have
// an empty indexList and order 0.
TEST(LayoutsII, ConnotationTableDeclaresItsIndex)
{
    const auto& soldex = kb::layouts::soldexDbf();
    EXPECT_EQ(soldex.order, 1);
    ASSERT_EQ(soldex.indexList.size(), 1u);
    EXPECT_EQ(soldex.indexList[0].fileName, "Soldex.NTX");
    EXPECT_EQ(soldex.indexList[0].folder, "C:\\Program Files\\Vornex\\");
    ASSERT_EQ(soldex.indexList[0].orders.size(), 1u);
    // The key expression "Connote" differs in case from keyField "CONNOTE", and both are checked
    // as written.
    EXPECT_EQ(soldex.indexList[0].orders[0].keyExpression, "Connote");
    EXPECT_EQ(soldex.keyField, "CONNOTE");
    for (const auto* layout : kb::layouts::all()) {
        if (layout != &soldex) {
            EXPECT_TRUE(layout->indexList.empty()) << layout->className;
            EXPECT_EQ(layout->order, 0) << layout->className;
        }
    }
}

} // namespace
