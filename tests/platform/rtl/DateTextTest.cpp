/*
 * Tests date text built from a field order and a separator, the format chosen for a locale name,
 * and the date locale set for the whole program.
 */
#include "platform/rtl/DateText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// Day and month differ, so the order shows: 02/03/2026 is month first, 03.02.2026 day first.
constexpr year_month_day kFeb3{year{2026}, month{2}, day{3}};

TEST(DateText, InTwoLocales)
{
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"en_US.UTF-8", "02/03/2026"},
        {"de_DE.UTF-8", "03.02.2026"},
        {"C", "02/03/2026"},              // two-digit year in the format, four in the text
        {"xx_NOWHERE.UTF-8", "02/03/2026"}, // not installed: the form of "C"
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::dateText(kFeb3, rtl::dateFormatOf(c.locale)), c.expected) << c.locale;
}

TEST(DateText, InjectedLocaleIsUsed)
{
    rtl::setDateLocale("de_DE.UTF-8");
    EXPECT_EQ(rtl::dateText(kFeb3), "03.02.2026");
    rtl::setDateLocale("en_US.UTF-8");
    EXPECT_EQ(rtl::dateText(kFeb3), "02/03/2026");
    rtl::setDateLocale("");
    // The empty locale's form depends on the machine, so only the width is checked: 2 + 1 + 2 + 1
    // + 4 = 10.
    EXPECT_EQ(rtl::dateText(kFeb3).size(), 10u);
}

TEST(DateText, FormsAndWidths)
{
    rtl::DateFormat ymd{rtl::DateFormat::Order::YearMonthDay, "-"};
    // Year 987 is padded to four digits.
    EXPECT_EQ(rtl::dateText(year_month_day{year{987}, month{12}, day{31}}, ymd), "0987-12-31");
    rtl::DateFormat dmy{rtl::DateFormat::Order::DayMonthYear, "."};
    EXPECT_EQ(rtl::dateText(year_month_day{year{2026}, month{11}, day{30}}, dmy), "30.11.2026");
}

TEST(DateText, LocalDateOfATimePoint)
{
    // Today's UTC day, from the system clock cut down to whole days.
    const auto today = floor<days>(system_clock::now());
    const auto ymd = rtl::localDate(system_clock::now());
    // The local day lies within one day of the UTC day.
    const auto diff = sys_days(ymd) - today;
    EXPECT_LE(std::abs(diff.count()), 1);
}

} // namespace
