/*
 * Checks the first group of table layouts and the rules every layout keeps. These are unique file
 * names, round-trip lookup by class and by file, unique field names of at most ten characters, and
 * a key field only together with an index. It pins the field positions, types, widths and
 * mixed-case labels of the topic, probe, term and element tables. It also fixes the caption rule
 * that turns a field name into its caption.
 */
#include "kb/Layouts.h"
#include "kb/LayoutRows.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using kb::TableLayout;
using xbase::FieldType;

// fieldDefs() must give one definition per field, because the test fixture's writer builds files
// from it.
TEST(Layouts, RecordLengthsAndFieldCounts)
{
    const struct {
        const TableLayout& layout;
        int recordLength;
        std::size_t fields;
    } cases[] = {
        {kb::layouts::koralDbf(), 61, 4},    {kb::layouts::koralDbt(), 161, 1},
        {kb::layouts::tolvenDbf(), 54, 3},   {kb::layouts::tolvenDbt(), 316, 54},
        {kb::layouts::mastenDbf(), 214, 54}, {kb::layouts::mastenDbt(), 60, 2},
        {kb::layouts::dravelinDbf(), 269, 93}, {kb::layouts::pelkDbf(), 15, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.layout.recordLength(), c.recordLength) << c.layout.fileName;
        EXPECT_EQ(c.layout.fields.size(), c.fields) << c.layout.fileName;
        EXPECT_EQ(c.layout.fieldDefs().size(), c.fields) << c.layout.fileName;
    }
}

TEST(Layouts, EveryTableIsWellFormed)
{
    std::set<std::string> files;
    for (const auto* layout : kb::layouts::all()) {
        SCOPED_TRACE(layout->fileName);
        // insert's second member is false for a repeated name, so a duplicate file name fails
        // here.
        EXPECT_TRUE(files.insert(layout->fileName).second);
        // byClass and byFile must each return the very same layout object, compared by address.
        EXPECT_EQ(kb::layouts::byClass(layout->className), layout);
        EXPECT_EQ(kb::layouts::byFile(layout->fileName), layout);
        EXPECT_EQ(layout->label.name, layout->className);
        std::set<std::string> names;
        for (const auto& f : layout->fields) {
            EXPECT_TRUE(names.insert(f.name).second) << f.name;
            EXPECT_LE(f.name.size(), 10u) << f.name; // a DBF field name holds ten characters
            EXPECT_GT(f.length, 0) << f.name;
        }
        if (!layout->keyField.empty()) {
            EXPECT_NE(layout->field(layout->keyField), nullptr);
        }
        // A layout has a key field exactly when it has an index name.
        EXPECT_EQ(layout->keyField.empty(), layout->indexName.empty());
    }
    // The lower-case name finds MASTEN.DBT, so byFile is expected to ignore case. An unknown class
    // gives nullptr.
    EXPECT_EQ(kb::layouts::byFile("masten.dbt"), &kb::layouts::mastenDbt());
    EXPECT_EQ(kb::layouts::byClass("nosuch"), nullptr);
}

TEST(Layouts, IndexesAndKeys)
{
    // indexFileName keeps the case given for each table, such as "Masten.NTX" beside "Tolven.Ntx",
    // and is empty for a table without an index.
    EXPECT_EQ(kb::layouts::mastenDbf().indexFileName(), "Masten.NTX");
    EXPECT_EQ(kb::layouts::mastenDbf().keyField, "HEURISTIC");
    EXPECT_EQ(kb::layouts::tolvenDbt().indexFileName(), "Tolven.Ntx");
    EXPECT_EQ(kb::layouts::tolvenDbt().keyField, "GRENDOL");
    EXPECT_EQ(kb::layouts::dravelinDbf().indexFileName(), "Dravelin.NTX");
    EXPECT_EQ(kb::layouts::pelkDbf().keyField, "AI");
    EXPECT_TRUE(kb::layouts::koralDbf().indexFileName().empty());
    EXPECT_TRUE(kb::layouts::mastenDbt().indexName.empty());
    // DRAVELIN has Memo fields (FCM and OOP), so hasMemo is true. KORAL.DBT is expected to have
    // none.
    EXPECT_TRUE(kb::layouts::dravelinDbf().hasMemo());
    EXPECT_FALSE(kb::layouts::koralDbt().hasMemo());
}

TEST(Layouts, TopicTableFieldSpecsHaveNoLabelsAndAMinimumLength)
{
    // Every KORAL.DBF field has an empty caption and help context and minLength 0, while the
    // single KORAL.DBT field has -1.
    for (const auto& f : kb::layouts::koralDbf().fields) {
        EXPECT_EQ(f.caption, "") << f.name;
        EXPECT_EQ(f.helpContext, "") << f.name;
        EXPECT_EQ(f.minLength, 0) << f.name;
    }
    EXPECT_EQ(kb::layouts::koralDbt().fields[0].minLength, -1);
}

TEST(Layouts, ProbeTableLabelsKeepTheirCase)
{
    const auto& masten = kb::layouts::mastenDbf();
    const struct {
        int position;
        const char* name;
        const char* caption;
        const char* help;
        int length;
    } rows[] = {
        {1, "HEURISTIC", "Heuristic", "Masten_HEURISTIC", 5},
        {2, "HEURMAX", "Heurmax", "Masten_HeurMAX", 4},
        {3, "ARTMAP", "Artmap", "Masten_ARTMAP", 3},
        {39, "ANN36", "Ann36", "Masten_ANN36", 4},
        {40, "ANN37", "Ann37", "Masten_ann37", 4},
        {41, "ANN38", "Ann38", "Masten_ANN38", 4},
        {42, "ANN39", "Ann39", "Masten_ANN39", 4},
        {43, "ANN40", "Ann40", "Masten_ann40", 4},
        {53, "ANN50", "Ann50", "Masten_ann50", 4},
        {54, "ANN51", "Ann51", "Masten_ann51", 1},
    };
    // Positions count from 1. The spec class is MASTEN_ plus the upper-case field name, while the
    // help contexts vary in case from field to field and must match exactly.
    for (const auto& r : rows) {
        const auto& f = masten.fields[static_cast<std::size_t>(r.position - 1)];
        EXPECT_EQ(f.name, r.name);
        EXPECT_EQ(f.caption, r.caption) << r.name;
        EXPECT_EQ(f.helpContext, r.help) << r.name;
        EXPECT_EQ(f.length, r.length) << r.name;
        EXPECT_EQ(f.specClass, std::string("MASTEN_") + r.name);
    }
    // In both spec class and help context, the DBT's first field uses the prefix MASTENDPT and its
    // second uses MASTENDBT.
    const auto& log = kb::layouts::mastenDbt();
    EXPECT_EQ(log.fields[0].specClass, "MASTENDPT_NUMBLE");
    EXPECT_EQ(log.fields[0].helpContext, "MastenDPT_Numble");
    EXPECT_EQ(log.fields[1].specClass, "MASTENDBT_LEVEL");
    EXPECT_EQ(log.fields[1].helpContext, "MastenDBT_level");
    EXPECT_EQ(log.label.caption, "MastenDBT");
    EXPECT_EQ(log.defaultName, "Masten.dbt");
}

// FARG_A1 to A50 are one-character logicals at positions 5 to 54. FARG_B1 to B9 are numerics at
// positions 55 to 63, and FARG_C1 to C27 sit at positions 64 to 90. The element tests rely on
// these positions when they write rows by position.
TEST(Layouts, ElementRecordPositions)
{
    const auto& dravelin = kb::layouts::dravelinDbf();
    const struct {
        int position;
        const char* name;
        FieldType type;
        int length;
        const char* caption;
        const char* help;
    } rows[] = {
        {1, "ANN_NO", FieldType::Numeric, 5, "", ""},
        {2, "AI", FieldType::Numeric, 4, "Ai", "Dravelin_AI"},
        {3, "FCM", FieldType::Memo, 10, "Fcm", "Dravelin_FCM"},
        {4, "OOP", FieldType::Memo, 10, "Oop", "Dravelin_OOP"},
        {10, "FARG_A6", FieldType::Logical, 1, "Farg A6", "Dravelin_FARG_A6"},
        {54, "FARG_A50", FieldType::Logical, 1, "Farg A50", "Dravelin_FARG_A50"},
        {55, "FARG_B1", FieldType::Numeric, 5, "Farg B1", "Dravelin_FARG_B1"},
        {63, "FARG_B9", FieldType::Numeric, 5, "Farg B9", "Dravelin_FARG_B9"},
        {84, "FARG_C21", FieldType::Numeric, 5, "Farg C21", "Dravelin_FARG_C21"},
        {90, "FARG_C27", FieldType::Numeric, 5, "Farg C27", "Dravelin_FARG_C27"},
        {92, "MIN2", FieldType::Character, 3, "Min2", "Dravelin_min2"},
        {93, "MIN3", FieldType::Character, 3, "Min3", "Dravelin_min3"},
    };
    for (const auto& r : rows) {
        const auto& f = dravelin.fields[static_cast<std::size_t>(r.position - 1)];
        EXPECT_EQ(f.name, r.name);
        EXPECT_EQ(f.type, r.type) << r.name;
        EXPECT_EQ(f.length, r.length) << r.name;
        EXPECT_EQ(f.caption, r.caption) << r.name;
        EXPECT_EQ(f.helpContext, r.help) << r.name;
        // Of the fields listed, only ANN_NO at position 1 has minLength 0, and the rest have -1.
        EXPECT_EQ(f.minLength, r.position == 1 ? 0 : -1) << r.name;
    }
}

// Help contexts keep their mixed case. AHA1 at index 3 starts the slots after the map field, and
// the last field, at index 53, is one character wide.
TEST(Layouts, TermTablesLabels)
{
    const auto& terms = kb::layouts::tolvenDbf();
    EXPECT_EQ(terms.fields[0].helpContext, "Tolven_sorites");
    EXPECT_EQ(terms.fields[1].helpContext, "Tolven_Dulma");
    EXPECT_EQ(terms.fields[2].helpContext, "Tolven_ftest");
    const auto& blocks = kb::layouts::tolvenDbt();
    EXPECT_EQ(blocks.fields[2].caption, "Aha Map");
    EXPECT_EQ(blocks.fields[2].helpContext, "TolvenDBT_aha_map");
    EXPECT_EQ(blocks.fields[3].name, "AHA1");
    EXPECT_EQ(blocks.fields[52].helpContext, "TolvenDBT_AHA50");
    EXPECT_EQ(blocks.fields[53].length, 1);
    EXPECT_EQ(blocks.label.description, "");
    EXPECT_EQ(kb::layouts::koralDbt().fields[0].helpContext, "KoralDBT_Art");
}

// The rule splits the name at underscores, capitalises each word's first letter, lowers the rest
// and keeps digits. For example, "FARG_C17" becomes "Farg C17".
TEST(Layouts, CaptionRule)
{
    EXPECT_EQ(kb::LayoutRows::captionOf("AHA_MAP"), "Aha Map");
    EXPECT_EQ(kb::LayoutRows::captionOf("ANN21"), "Ann21");
    EXPECT_EQ(kb::LayoutRows::captionOf("BOOK_URL"), "Book Url");
    EXPECT_EQ(kb::LayoutRows::captionOf("FARG_C17"), "Farg C17");
}

} // namespace
