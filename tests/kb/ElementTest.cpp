/*
 * Builds a small element table and its source table in a temporary folder, then checks the element
 * look-ups against them: finding a record by number, reading its flags and pointer fields, finding
 * source text, making excerpts, naming metaphor affiliations, and fetching metaphor records by
 * record number or by key. Before each test the fixture writes both tables with their indexes and
 * then opens them. The metaphor-line parser and the web-link readers are checked separately, each
 * on its own data.
 */
#include "Fixture.h"

#include "kb/Element.h"
#include "kb/Layouts.h"
#include "kb/Metaphors.h"
#include "kb/WebSources.h"

#include <gtest/gtest.h>

namespace {

// One element record in the test's terms. row() spreads it over the 93 element fields and fills
// every numeric field it does not name with 0.0.
struct ElementRow {
    double number;
    double source;
    std::string text;
    std::string soWhat;
    std::vector<int> flags;             // metaphor numbers set
    // Positions count from 1, so {55, 12} puts 12 at index 54, which is FARG_B1.
    std::vector<std::pair<int, double>> pointers; // field position, value
    std::vector<std::string> codes;
};

std::vector<xbase::Value> row(const ElementRow& e)
{
    // Every value starts at 0.0. The four fixed fields, the fifty logical flags, any pointers and
    // the three codes are then written over it.
    std::vector<xbase::Value> values(93, xbase::Value{0.0});
    values[0] = e.number;
    values[1] = e.source;
    values[2] = e.text;
    values[3] = e.soWhat;
    // Indices 4 to 53 are the fifty logical flags FARG_A1 to FARG_A50, and they are set to false
    // in place of the 0.0 placeholder.
    for (int i = 0; i < 50; ++i)
        values[static_cast<std::size_t>(4 + i)] = false;
    // Flag n lands at index 3 + n. Metaphor 6 sets index 9, the tenth field FARG_A6, and metaphor
    // 50 sets index 53, FARG_A50.
    for (const int n : e.flags)
        values[static_cast<std::size_t>(3 + n)] = true;
    for (const auto& [position, value] : e.pointers)
        values[static_cast<std::size_t>(position - 1)] = value;
    // The last three fields take the codes in order, and a missing code is written as an empty
    // string.
    for (std::size_t i = 0; i < 3; ++i)
        values[90 + i] = i < e.codes.size() ? e.codes[i] : std::string();
    return values;
}

class Elements : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::vector<xbase::Value>> rows;
        // Records 1 to 20 are metaphors and modes 1 to 20, each with source 500 + n.
        for (int n = 1; n <= 20; ++n)
            rows.push_back(row({double(n), 500.0 + n, "Metaphor text " + std::to_string(n),
                                "Context " + std::to_string(n), {}, {}, {}}));
        // Element 100 sets flags 3 and 17, B pointers at positions 55, 57 and 63, and C pointers
        // at 64 and 90. The 0 at position 57 is expected to be left out, so relatedB gives {12,
        // 40}.
        rows.push_back(row({100, 7, "<B>Main</B> text", "So what", {3, 17},
                            {{55, 12}, {57, 0}, {63, 40}, {64, 5}, {90, 6}},
                            {"ECO", "   ", "BIO"}}));
        // Source 999 has no row in the source table, and flag 50 is this element's only
        // affiliation.
        rows.push_back(row({101, 999, "", "", {50}, {}, {}}));
        rows.push_back(row({102, 7, "x", "", {3, 30}, {}, {}})); // 30 has no name
        m_folder.write(kb::layouts::dravelinDbf(), rows);
        std::vector<std::vector<xbase::Value>> sources{
            {7.0, std::string("Source seven")},
            {7.0, std::string("Second row of seven")},
            {503.0, std::string("Source of metaphor 3")},
            {517.0, std::string("Source of metaphor 17")},
        };
        m_folder.write(kb::layouts::pelkDbf(), sources);
        // Both files are opened only after both are written, because open attaches the index that
        // write has just built.
        m_dravelin = m_folder.open(kb::layouts::dravelinDbf());
        m_pelk = m_folder.open(kb::layouts::pelkDbf());
    }

    // This is declared before the tables, so it is destroyed after them. Members are destroyed in
    // reverse order, and the folder's destructor removes the files that the tables have open.
    kbtest::Folder m_folder;
    std::unique_ptr<xbase::Table> m_dravelin;
    std::unique_ptr<xbase::Table> m_pelk;
};

TEST_F(Elements, LookUpByNumber)
{
    const auto found = kb::lookUpElement(*m_dravelin, 100);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 100);
    EXPECT_EQ(found->source, 7);
    EXPECT_EQ(found->text, "<B>Main</B> text");
    EXPECT_EQ(found->soWhat, "So what");
    EXPECT_EQ(found->affiliationNumbers(), (std::vector<int>{3, 17}));
    // Position 55 is FARG_B1 and position 64 is FARG_C1, so 12 and 40 are B pointers and 5 and 6
    // are C pointers.
    EXPECT_EQ(found->relatedB(), (std::vector<std::int32_t>{12, 40}));
    EXPECT_EQ(found->relatedC(), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(found->topicCodes[0], "ECO");
    EXPECT_EQ(found->topicCodes[1], "   ");
    EXPECT_EQ(found->topicCodes[2], "BIO");

    // A number with no record and a negative number both give an empty result.
    EXPECT_FALSE(kb::lookUpElement(*m_dravelin, 4242));
    EXPECT_FALSE(kb::findElement(*m_dravelin, -1));
    const auto empty = kb::lookUpElement(*m_dravelin, 101);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, ""); // a memo without text
    EXPECT_TRUE(empty->relatedB().empty());
    EXPECT_TRUE(empty->relatedC().empty());
}

TEST_F(Elements, SourceText)
{
    EXPECT_EQ(kb::sourceText(*m_pelk, 7), "Source seven"); // the first row in index order
    EXPECT_EQ(kb::sourceText(*m_pelk, 517), "Source of metaphor 17");
    // No source row is keyed 999, so the result is empty rather than a blank string.
    EXPECT_FALSE(kb::sourceText(*m_pelk, 999));
}

TEST_F(Elements, Excerpt)
{
    // Three blanks and 97 letters make 100 characters. The expected excerpt keeps 92 letters,
    // drops the leading blanks and adds the " . . ." suffix.
    const std::string long100 = "   " + std::string(97, 'w');
    EXPECT_EQ(kb::excerpt(long100), std::string(92, 'w') + " . . .");
    EXPECT_EQ(kb::excerpt("  Short."), "Short. . . .");
    // Even empty input gets the suffix.
    EXPECT_EQ(kb::excerpt(""), " . . .");
}

TEST_F(Elements, MetaphorAffiliations)
{
    const std::vector<kb::Metaphor> metaphors{
        {"Balance", 3}, {"Cycles", 17}, {"Balance again", 3}, {"Last", 50}};
    EXPECT_EQ(kb::findMetaphor(metaphors, 3)->name, "Balance"); // the first entry decides
    EXPECT_EQ(kb::findMetaphor(metaphors, 4), nullptr);

    const auto list = kb::affiliationList(*m_dravelin, 100, metaphors);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Balance");
    EXPECT_EQ(list[0].number, 3);
    EXPECT_EQ(list[1].name, "Cycles");
    EXPECT_EQ(list[1].number, 17);
    // Element 101 has only flag 50, which the list names "Last". An element that does not exist
    // gives an empty list.
    EXPECT_EQ(kb::affiliationList(*m_dravelin, 101, metaphors).size(), 1u);
    EXPECT_TRUE(kb::affiliationList(*m_dravelin, 4242, metaphors).empty());
    // A flag whose number the list does not name is passed over.
    const auto unnamed = kb::affiliationList(*m_dravelin, 102, metaphors);
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0].number, 3);
}

TEST_F(Elements, MetaphorRecords)
{
    // Record 17 is metaphor 17, and its source 517 has a row, so lookup by record and lookup by
    // key must agree on the text and the source text.
    const auto byRecord = kb::metaphorByRecord(*m_dravelin, *m_pelk, 17);
    ASSERT_TRUE(byRecord);
    EXPECT_EQ(byRecord->text, "Metaphor text 17");
    EXPECT_EQ(byRecord->soWhat, "Context 17");
    EXPECT_EQ(byRecord->sourceText, "Source of metaphor 17");
    const auto byKey = kb::metaphorByKey(*m_dravelin, *m_pelk, 17);
    ASSERT_TRUE(byKey);
    EXPECT_EQ(byKey->text, byRecord->text);
    EXPECT_EQ(byKey->sourceText, byRecord->sourceText);

    // Source 505 has no row. The record is still found, but its source text is empty.
    const auto noSource = kb::metaphorByRecord(*m_dravelin, *m_pelk, 5);
    ASSERT_TRUE(noSource);
    EXPECT_FALSE(noSource->sourceText);
    // Records 0 and 400 lie outside the 23 records, and no record has key 44.
    EXPECT_FALSE(kb::metaphorByRecord(*m_dravelin, *m_pelk, 0));
    EXPECT_FALSE(kb::metaphorByRecord(*m_dravelin, *m_pelk, 400));
    EXPECT_FALSE(kb::metaphorByKey(*m_dravelin, *m_pelk, 44));
}

// A line of the form "name | number" gives an entry, with trailing blanks dropped. A line with
// neither a bar nor digits gives no entry. "x17" is expected to yield the name x17 with the number
// 17.
TEST(MetaphorLines, Parse)
{
    const struct {
        const char* line;
        bool entry;
        const char* name;
        std::int32_t number;
    } cases[] = {
        {"Balance | 3", true, "Balance", 3},
        {"Balance and flow | 12      ", true, "Balance and flow", 12},
        {"Reserved", false, "", 0},
        {"Reserved     ", false, "", 0},
        {"Big | 40000", true, "Big", 40000},
        {"x17", true, "x17", 17},
    };
    for (const auto& c : cases) {
        const auto parsed = kb::parseMetaphorLine(c.line);
        ASSERT_EQ(parsed.has_value(), c.entry) << c.line;
        if (parsed) {
            EXPECT_EQ(parsed->name, c.name) << c.line;
            EXPECT_EQ(parsed->number, c.number) << c.line;
        }
    }
}

// OVRIM rows hold a title and a URL joined by " | ", then a number and a category. Only the rows
// numbered 5 are expected from webLinksOf, in record order.
TEST(WebLinks, RowsOfANumberInRecordOrder)
{
    kbtest::Folder folder;
    folder.write(kb::layouts::ovrimDbf(), {
        {0.0, std::string("General | http://g.example"), 0.0, std::string("AB")},
        {0.0, std::string("Five one | http://a.example"), 5.0},
        {0.0, std::string("Other | http://o.example"), 6.0},
        {0.0, std::string("Five two | http://b.example/x?y=1"), 5.0},
    });
    // No index is attached here, unlike the fixture's open.
    auto ovrim = xbase::Table::open(folder.path(), "OVRIM.DBF");
    const auto links = kb::webLinksOf(*ovrim, 5);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].title, "Five one");
    EXPECT_EQ(links[0].url, "http://a.example");
    EXPECT_EQ(links[1].url, "http://b.example/x?y=1");
    // After the search the table is expected to be back on record 1. readWebSource below reads
    // that record and gives the category AB.
    EXPECT_EQ(ovrim->recNo(), 1);
    EXPECT_TRUE(kb::webLinksOf(*ovrim, 0).empty()); // general links belong to no number
    EXPECT_TRUE(kb::webLinksOf(*ovrim, 9).empty());
    EXPECT_EQ(kb::readWebSource(*ovrim).category, "AB");
    // bookUrlAt reads the title-and-URL text of the given record. Record 30 does not exist, so it
    // gives an empty string.
    EXPECT_EQ(kb::bookUrlAt(*ovrim, 3).substr(0, 5), "Other");
    EXPECT_EQ(kb::bookUrlAt(*ovrim, 30), "");
}

} // namespace
