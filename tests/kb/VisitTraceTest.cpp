/*
 * Tests the URL trace in OVRIM.DBT, where rows of five levels are appended as "title | url" with a
 * date on visit rows only, then scanned, checked for, purged by level or removed by record number.
 * SetUp opens an empty trace under the US date locale, so dates read 02/03/2026, and TearDown
 * resets the locale. fill appends nine rows in a known order of levels, and titles lists the
 * titles that a scan over some levels returns in stored order. The article refetch test uses
 * MIRVA.DBT the same way under the German locale.
 */
#include "Fixture.h"

#include "kb/ArticleTables.h"
#include "kb/Layouts.h"
#include "kb/VisitTrace.h"
#include "platform/rtl/DateText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using kb::UrlTraceLevel;

constexpr year_month_day kDay{year{2026}, month{2}, day{3}};

class VisitTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::setDateLocale("en_US.UTF-8");
        m_folder.write(kb::layouts::ovrimDbt(), {});
        m_trace = m_folder.open(kb::layouts::ovrimDbt());
    }
    void TearDown() override { rtl::setDateLocale(""); }

    void fill()
    {
        const struct {
            const char* title;
            UrlTraceLevel level;
        } rows[] = {
            {"Site A", UrlTraceLevel::VISITED_SITE},     {"Fav B", UrlTraceLevel::FREQUENT_SITE},
            {"Later C", UrlTraceLevel::FUTURE_SITE},     {"Paper D", UrlTraceLevel::VISITED_ARTICLE},
            {"Mine E", UrlTraceLevel::ADDED_SITE},       {"Site F", UrlTraceLevel::VISITED_SITE},
            {"Fav G", UrlTraceLevel::FREQUENT_SITE},     {"Mine H", UrlTraceLevel::ADDED_SITE},
            {"Fav I", UrlTraceLevel::FREQUENT_SITE},
        };
        for (const auto& r : rows) {
            const std::string url = std::string("http://") + r.title[0] + r.title[r.title[1] ? 1 : 0] + ".example/";
            // An ASSERT failing in this void helper ends fill only; the calling test goes on.
            ASSERT_TRUE(kb::appendUrlTrace(*m_trace, r.title, url, r.level, kDay));
        }
    }

    std::vector<std::string> titles(std::initializer_list<UrlTraceLevel> levels)
    {
        std::vector<std::string> result;
        // A scan returns the rows of all the given levels together, in the order they are stored.
        for (const auto& row : kb::scanUrlTrace(*m_trace, levels))
            result.push_back(row.title);
        return result;
    }

    kbtest::Folder m_folder;
    std::unique_ptr<xbase::Table> m_trace;
};

TEST_F(VisitTrace, AppendWritesDatesOnVisitRowsOnly)
{
    fill();
    // The header already counts all nine rows straight after the appends, with no close in
    // between.
    EXPECT_EQ(kbtest::headerRecordCount(m_folder.path() / "OVRIM.DBT"), 9u); // committed at once
    const auto rows = kb::scanUrlTrace(*m_trace, {UrlTraceLevel::VISITED_SITE, UrlTraceLevel::VISITED_ARTICLE,
                                                  UrlTraceLevel::FREQUENT_SITE});
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].title, "Site A");
    EXPECT_EQ(rows[0].url, "http://Si.example/");
    EXPECT_EQ(rows[0].when, "02/03/2026");
    // VISITED_SITE is stored as level 1 and VISITED_ARTICLE as level 4; rows[0] is record 1, the
    // first row filled.
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_EQ(rows[0].recNo, 1);
    // FREQUENT_SITE rows are bookmarks: their date field holds only its ten blanks, while the
    // visit and the article rows carry the day.
    EXPECT_EQ(rows[1].when, std::string(10, ' ')); // a bookmark row carries no date
    EXPECT_EQ(rows[2].when, "02/03/2026");         // the article
    EXPECT_EQ(rows[2].level, 4);
}

TEST_F(VisitTrace, WhereAnAppendLeavesTheTable)
{
    kb::appendUrlTrace(*m_trace, "One", "http://one", UrlTraceLevel::VISITED_SITE, kDay);
    kb::appendUrlTrace(*m_trace, "Two", "http://two", UrlTraceLevel::VISITED_SITE, kDay);
    // After visit appends the table rests on the row just added, record 2, but after a FUTURE_SITE
    // append it rests on record 1.
    EXPECT_EQ(m_trace->recNo(), 2);
    kb::appendUrlTrace(*m_trace, "Three", "http://three", UrlTraceLevel::FUTURE_SITE, kDay);
    EXPECT_EQ(m_trace->recNo(), 1);
}

TEST_F(VisitTrace, ScanAndPresenceByLevel)
{
    EXPECT_FALSE(kb::urlTraceHas(*m_trace, {UrlTraceLevel::FREQUENT_SITE}));
    fill();
    EXPECT_EQ(titles({UrlTraceLevel::FREQUENT_SITE}), (std::vector<std::string>{"Fav B", "Fav G", "Fav I"}));
    EXPECT_EQ(titles({UrlTraceLevel::ADDED_SITE}), (std::vector<std::string>{"Mine E", "Mine H"}));
    EXPECT_EQ(titles({UrlTraceLevel::VISITED_SITE, UrlTraceLevel::VISITED_ARTICLE}),
              (std::vector<std::string>{"Site A", "Paper D", "Site F"}));
    EXPECT_TRUE(kb::urlTraceHas(*m_trace, {UrlTraceLevel::FUTURE_SITE}));
}

TEST_F(VisitTrace, PurgeByLevelKeepsTheOthersInOrder)
{
    fill();
    // Site A and Site F go, so 9 records become 7, and the file header says 7 at once: the purge
    // packs the file itself.
    kb::purgeUrlTrace(*m_trace, UrlTraceLevel::VISITED_SITE);
    EXPECT_EQ(m_trace->recCount(), 7);
    EXPECT_EQ(kbtest::headerRecordCount(m_folder.path() / "OVRIM.DBT"), 7u);
    EXPECT_EQ(titles({UrlTraceLevel::VISITED_SITE, UrlTraceLevel::FREQUENT_SITE,
                      UrlTraceLevel::FUTURE_SITE, UrlTraceLevel::VISITED_ARTICLE,
                      UrlTraceLevel::ADDED_SITE}),
              (std::vector<std::string>{"Fav B", "Later C", "Paper D", "Mine E", "Fav G", "Mine H", "Fav I"}));
    kb::purgeUrlTrace(*m_trace, UrlTraceLevel::FUTURE_SITE);
    kb::purgeUrlTrace(*m_trace, UrlTraceLevel::VISITED_ARTICLE);
    EXPECT_EQ(m_trace->recCount(), 5);
    EXPECT_FALSE(kb::urlTraceHas(*m_trace, {UrlTraceLevel::FUTURE_SITE, UrlTraceLevel::VISITED_ARTICLE}));
}

TEST_F(VisitTrace, SelectiveRemovalMarksAllBeforeOnePack)
{
    fill();
    const auto frequent = kb::scanUrlTrace(*m_trace, {UrlTraceLevel::FREQUENT_SITE});
    ASSERT_EQ(frequent.size(), 3u);
    // The first and the last of the three; the second number still names its row because
    // nothing is packed before both are marked.
    kb::removeUrlTraceRecords(*m_trace, {frequent[0].recNo, frequent[2].recNo, 0, 99});
    EXPECT_EQ(m_trace->recCount(), 7);
    EXPECT_EQ(titles({UrlTraceLevel::FREQUENT_SITE}), (std::vector<std::string>{"Fav G"}));
    EXPECT_EQ(titles({UrlTraceLevel::ADDED_SITE}), (std::vector<std::string>{"Mine E", "Mine H"}));
}

TEST_F(VisitTrace, LongTextsKeepTheUrl)
{
    const std::string url = "http://long.example/" + std::string(200, 'p');
    // The URL is 20 + 200 = 220 characters; with the 3-character separator that leaves 256 - 223 =
    // 33 for the title.
    ASSERT_TRUE(kb::appendUrlTrace(*m_trace, std::string(120, 'T'), url, UrlTraceLevel::VISITED_SITE, kDay));
    // A 260-character URL cannot fit the field even with an empty title, so the append reports
    // false and adds no row.
    EXPECT_FALSE(kb::appendUrlTrace(*m_trace, "Too long", std::string(260, 'u'),
                                    UrlTraceLevel::VISITED_SITE, kDay));
    EXPECT_EQ(m_trace->recCount(), 1);
    const auto rows = kb::scanUrlTrace(*m_trace, {UrlTraceLevel::VISITED_SITE});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].url, url);
    EXPECT_EQ(rows[0].title, std::string(33, 'T'));
}

TEST(ArticleRefetches, AppendAndPresence)
{
    rtl::setDateLocale("de_DE.UTF-8");
    kbtest::Folder folder;
    folder.write(kb::layouts::mirvaDbt(), {});
    auto trace = folder.open(kb::layouts::mirvaDbt());
    EXPECT_FALSE(kb::hasArticleRefetches(*trace));
    EXPECT_TRUE(kb::appendArticleRefetch(*trace, "A paper   ", "http://journal.example/1", kDay));
    // Trailing blanks are trimmed from the title, so both appends store the same text and both are
    // kept: the store does not fold duplicates.
    EXPECT_TRUE(kb::appendArticleRefetch(*trace, "A paper", "http://journal.example/1", kDay));
    EXPECT_TRUE(kb::hasArticleRefetches(*trace));
    EXPECT_EQ(trace->recCount(), 2);
    trace->goTo(1);
    EXPECT_EQ(trace->text("Book_URL").substr(0, 34), "A paper | http://journal.example/1");
    // The German locale set above gives the date as 03.02.2026; the locale is reset at the end
    // because no fixture does it here.
    EXPECT_EQ(trace->text("When"), "03.02.2026");
    rtl::setDateLocale("");
}

} // namespace
