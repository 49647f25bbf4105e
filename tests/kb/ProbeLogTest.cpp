/*
 * Tests the probe log kept in MASTEN.DBT: how a term and a day become one fixed-width row, how the
 * term is read back out of a row, and how rows are appended, listed, checked for and purged per
 * trace level. Each test starts from an empty log that SetUp writes and opens, with the German
 * date locale in force so dates read as 03.02.2026. TearDown resets the locale so no later test
 * inherits it.
 */
#include "Fixture.h"

#include "kb/Layouts.h"
#include "kb/ProbeLog.h"
#include "platform/rtl/DateText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using kb::TermTraceLevel;

// Under the German locale set in SetUp this day is written as 03.02.2026, the date every expected
// row spells out.
constexpr year_month_day kDay{year{2026}, month{2}, day{3}};

class ProbeLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The locale decides the date text inside each row, so it has to be in place before any
        // row is built or appended.
        rtl::setDateLocale("de_DE.UTF-8");
        m_folder.write(kb::layouts::mastenDbt(), {});
        m_log = m_folder.open(kb::layouts::mastenDbt());
    }
    void TearDown() override { rtl::setDateLocale(""); }

    kbtest::Folder m_folder;
    std::unique_ptr<xbase::Table> m_log;
};

TEST_F(ProbeLog, RowTextKeepsTheWholeDate)
{
    // 45 characters is the longest term kept whole, so the cases sit on both sides of that limit.
    const std::string t45(45, 'a');
    const struct {
        const char* meaning;
        std::string term;
        std::string row;
    } cases[] = {
        {"short term", "Ecology", "Ecology | 03.02.2026"},
        {"trailing blanks go", "Ecology   ", "Ecology | 03.02.2026"},
        {"45 characters", t45, t45 + " | 03.02.2026"},
        {"46 characters are cut to 45", t45 + "b", t45 + " | 03.02.2026"},
        {"cut ends in a blank", std::string(44, 'c') + "  tail", std::string(44, 'c') + " | 03.02.2026"},
        {"counts characters", std::string(45, 'x') + "\xC3\xA9", std::string(45, 'x') + " | 03.02.2026"},
    };
    // The term is cut to 45 characters before its trailing blanks are dropped: 44 'c' plus two
    // blanks, cut at 45, leave one blank, which then goes. Counting is by characters, not bytes:
    // the two-byte é is the 46th character and is dropped whole.
    for (const auto& c : cases) {
        EXPECT_EQ(kb::probeLogRowText(c.term, kDay), c.row) << c.meaning;
        // 45 term characters, the 3 of " | " and the 10 of the date add up to 58, the widest row
        // any term can give.
        EXPECT_LE(c.row.size(), 58u);
    }
}

TEST_F(ProbeLog, TermParts)
{
    // A trailing bracketed part and the blanks before it are dropped, but a term that is nothing
    // but a bracket stays as it is.
    EXPECT_EQ(kb::citationTermPart("Ecology (natural systems)   "), "Ecology");
    EXPECT_EQ(kb::citationTermPart("Ecology   "), "Ecology");
    EXPECT_EQ(kb::citationTermPart("(bracketed)"), "(bracketed)");
    // The row term is the text before " | " without padding; 20 characters plus 38 blanks fill the
    // 58-wide field as a stored row would.
    EXPECT_EQ(kb::probeLogRowTerm("Ecology | 03.02.2026" + std::string(38, ' ')), "Ecology");
    EXPECT_EQ(kb::probeLogRowTerm("no separator   "), "no separator");
}

TEST_F(ProbeLog, AppendListNewestFirstAndPurge)
{
    EXPECT_FALSE(kb::probeLogHasRows(*m_log));
    EXPECT_TRUE(kb::listProbeLog(*m_log, TermTraceLevel::CITATION_TERM).empty());

    // Five rows under two levels; Alpha goes in twice and both copies are kept.
    kb::appendProbeLogRow(*m_log, "Alpha", TermTraceLevel::CITATION_TERM, kDay);
    kb::appendProbeLogRow(*m_log, "Beta..", TermTraceLevel::NEXT_WIZARD_TERM, kDay);
    kb::appendProbeLogRow(*m_log, "Gamma", TermTraceLevel::CITATION_TERM, kDay);
    kb::appendProbeLogRow(*m_log, "Delta .", TermTraceLevel::NEXT_WIZARD_TERM, kDay);
    kb::appendProbeLogRow(*m_log, "Alpha", TermTraceLevel::CITATION_TERM, kDay);

    // Every row is committed at once: the file's header already counts all of them.
    EXPECT_EQ(kbtest::headerRecordCount(m_folder.path() / "MASTEN.DBT"), 5u);

    const auto pad = [](const std::string& text) { return text + std::string(58 - text.size(), ' '); };
    // Each level lists only its own rows, newest first, padded to the full 58 characters: Beta
    // went in before Delta, so Delta leads the wizard list.
    EXPECT_EQ(kb::listProbeLog(*m_log, TermTraceLevel::CITATION_TERM),
              (std::vector<std::string>{pad("Alpha | 03.02.2026"), pad("Gamma | 03.02.2026"),
                                        pad("Alpha | 03.02.2026")}));
    EXPECT_EQ(kb::listProbeLog(*m_log, TermTraceLevel::NEXT_WIZARD_TERM),
              (std::vector<std::string>{pad("Delta . | 03.02.2026"), pad("Beta.. | 03.02.2026")}));
    EXPECT_TRUE(kb::probeLogHasRows(*m_log));
    // After these calls the table is left on its first record.
    EXPECT_EQ(m_log->recNo(), 1);
    EXPECT_TRUE(kb::probeLogLevels(*m_log).nextWizardTerms);
    EXPECT_TRUE(kb::probeLogLevels(*m_log).citationTerms);

    // Only the two wizard rows go, so 5 records become 3, and the survivors keep their stored
    // order, as the walk below checks.
    kb::purgeProbeLog(*m_log, TermTraceLevel::NEXT_WIZARD_TERM);
    EXPECT_EQ(m_log->recCount(), 3);
    EXPECT_TRUE(kb::listProbeLog(*m_log, TermTraceLevel::NEXT_WIZARD_TERM).empty());
    std::vector<std::string> order;
    for (m_log->goTop(); !m_log->eof(); m_log->skip())
        order.push_back(kb::probeLogRowTerm(m_log->text("Numble")));
    EXPECT_EQ(order, (std::vector<std::string>{"Alpha", "Gamma", "Alpha"}));
    EXPECT_FALSE(kb::probeLogLevels(*m_log).nextWizardTerms);

    kb::purgeProbeLog(*m_log, TermTraceLevel::CITATION_TERM);
    EXPECT_EQ(m_log->recCount(), 0);
    EXPECT_FALSE(kb::probeLogHasRows(*m_log));
}

// A row put in straight through the table with level 7, a value none of these tests pass to
// appendProbeLogRow, is neither seen as a log row nor removed by a purge.
TEST_F(ProbeLog, ForeignLevelsAreListedByNoneAndPurgedByNone)
{
    m_log->append();
    m_log->fieldPut("Numble", std::string("Odd | 01.01.2020"));
    m_log->fieldPut("Level", 7.0);
    m_log->commit();
    EXPECT_FALSE(kb::probeLogHasRows(*m_log));
    kb::purgeProbeLog(*m_log, TermTraceLevel::CITATION_TERM);
    EXPECT_EQ(m_log->recCount(), 1);
}

} // namespace
