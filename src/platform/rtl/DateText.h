#pragma once
// The date as text, the one form in which the program shows and stores dates: day, month and
// year as numbers in the order of the user's locale (LC_TIME short date), joined by the first
// character of the locale's date separator ("/" when it names none), day and month with two
// digits and the year with four. Ten characters at most.

#include <chrono>
#include <string>
#include <string_view>

namespace rtl {

struct DateFormat {
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };
    Order order = Order::MonthDayYear;
    std::string separator = "/"; // one character (UTF-8 encoded)
};

// The short-date form of the locale NAME ("de_DE.UTF-8"); the empty name stands for the user's
// locale as the environment sets it (LC_ALL, LC_TIME, LANG). A locale that is not installed
// gives the form of the "C" locale: month-day-year with "/".
DateFormat dateFormatOf(const std::string& localeName);

// The locale whose form dateText() uses; "" (the default) is the user's locale. Tests set it.
void setDateLocale(std::string localeName);
std::string dateLocale();

std::string dateText(std::chrono::year_month_day date, const DateFormat& format);
std::string dateText(std::chrono::year_month_day date); // in the form of dateLocale()

// The calendar day, in the local time zone, of a point in time (for "today" from the clock).
std::chrono::year_month_day localDate(std::chrono::system_clock::time_point when);

} // namespace rtl
