/*
 * Turns calendar dates into the program's short date text. dateFormatOf reads a locale's strftime
 * date format, and parseDateFormat reduces it to a field order and one separator. dateText then
 * joins zero-padded numbers in that form. The default locale name sits behind a mutex shared by
 * setDateLocale and dateLocale.
 */
#include "platform/rtl/DateText.h"

#include <clocale>
#include <cstdio>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <mutex>

namespace rtl {

namespace {

std::mutex g_localeMutex;
std::string g_localeName;

// Reads the order of day, month and year and the first separator character from a strftime
// date format such as "%d.%m.%Y", "%m/%d/%y", "%F" or "%Y年%m月%d日".
DateFormat parseDateFormat(std::string_view format)
{
    std::string order;     // 'd', 'm', 'y' in the order met
    std::string separator; // first literal character after the first field
    // (set with assign(1, c): GCC 12 at -O3 warns falsely (-Wrestrict) on assigning a literal)
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Flags and the E and O modifiers are skipped to reach the conversion letter, so "%-d"
        // counts as day and "%Ey" counts as year.
        if (c == '%' && i + 1 < format.size()) {
            char conv = format[++i];
            while ((conv == 'E' || conv == 'O' || conv == '-' || conv == '_' || conv == '0' ||
                    conv == '^' || conv == '#') && i + 1 < format.size())
                conv = format[++i];
            switch (conv) {
            case 'd': case 'e':
                order += 'd';
                break;
            case 'm': case 'b': case 'B': case 'h':
                order += 'm';
                break;
            case 'y': case 'Y': case 'C': case 'G': case 'g':
                order += 'y';
                break;
            // These composite conversions add all three fields and supply their own separator when
            // none has been met yet.
            case 'F': // %Y-%m-%d
                order += "ymd";
                if (separator.empty())
                    separator.assign(1, '-');
                break;
            case 'D': // %m/%d/%y
                order += "mdy";
                if (separator.empty())
                    separator.assign(1, '/');
                break;
            default:
                break;
            }
            continue;
        }
        // Example: "%d.%m.%Y" gives order "dmy" and separator ".". A space is never taken as the
        // separator.
        if (!order.empty() && separator.empty() && c != ' ') {
            // The first character after the first field, whole even when it takes several bytes.
            std::size_t len = 1;
            const auto lead = static_cast<unsigned char>(c);
            // The length comes from the UTF-8 lead byte, so "年" in "%Y年%m月%d日" is kept as its
            // three bytes; substr stops at the end of the text.
            if (lead >= 0xF0) len = 4;
            else if (lead >= 0xE0) len = 3;
            else if (lead >= 0xC0) len = 2;
            separator = std::string(format.substr(i, len));
            i += len - 1;
        }
    }
    DateFormat result;
    // Only the first occurrence of each field counts.
    std::string seen;
    for (const char f : order) {
        if (seen.find(f) == std::string::npos)
            seen += f;
    }
    // An order starting with day then month is day-month-year, and one starting with the year is
    // year-month-day. Every other order, the empty one included, falls back to month-day-year.
    if (seen.rfind("dm", 0) == 0)
        result.order = DateFormat::Order::DayMonthYear;
    else if (seen.rfind("y", 0) == 0)
        result.order = DateFormat::Order::YearMonthDay;
    else
        result.order = DateFormat::Order::MonthDayYear;
    // With no separator found, the struct's default "/" stays.
    if (!separator.empty())
        result.separator = separator;
    return result;
}

std::string twoDigits(unsigned value)
{
    char buffer[8];
    // Keeps the last two digits with a leading zero: 7 gives "07".
    std::snprintf(buffer, sizeof buffer, "%02u", value % 100);
    return buffer;
}

} // namespace

DateFormat dateFormatOf(const std::string& localeName)
{
    // Only LC_TIME is loaded, and an empty name takes it from the environment. If neither that
    // locale nor "C" can be made, the default form is returned.
    locale_t loc = newlocale(LC_TIME_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        loc = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        return {};
    // The format is copied before freelocale, because the returned text belongs to the locale
    // object.
    const std::string format = nl_langinfo_l(D_FMT, loc);
    freelocale(loc);
    return parseDateFormat(format);
}

void setDateLocale(std::string localeName)
{
    std::lock_guard lock(g_localeMutex);
    g_localeName = std::move(localeName);
}

std::string dateLocale()
{
    std::lock_guard lock(g_localeMutex);
    return g_localeName;
}

std::string dateText(std::chrono::year_month_day date, const DateFormat& format)
{
    const std::string day = twoDigits(static_cast<unsigned>(date.day()));
    const std::string month = twoDigits(static_cast<unsigned>(date.month()));
    char yearBuffer[8];
    // Four digits with leading zeros: year 987 gives "0987". Years beyond 9999 keep only their
    // last four digits, so a date in March 2024 in day-month-year form with "." reads
    // "dd.03.2024".
    std::snprintf(yearBuffer, sizeof yearBuffer, "%04d", static_cast<int>(date.year()) % 10000);
    const std::string year = yearBuffer;
    const std::string& sep = format.separator;
    switch (format.order) {
    case DateFormat::Order::DayMonthYear:
        return day + sep + month + sep + year;
    case DateFormat::Order::YearMonthDay:
        return year + sep + month + sep + day;
    case DateFormat::Order::MonthDayYear:
        break;
    }
    return month + sep + day + sep + year;
}

std::string dateText(std::chrono::year_month_day date)
{
    // The locale is looked up again on each call, so a setDateLocale takes effect with the next
    // date.
    return dateText(date, dateFormatOf(dateLocale()));
}

std::chrono::year_month_day localDate(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
    localtime_r(&t, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

} // namespace rtl
