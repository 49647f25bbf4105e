#include "kb/TitleUrl.h"

#include "platform/rtl/Text.h"
#include "platform/xbase/Nfc.h"

namespace kb {

namespace {

constexpr std::string_view kSeparator = " | ";

} // namespace

TitleUrl splitTitleUrl(std::string_view text)
{
    // The blanks that fill the field follow the URL; the separator is searched before them
    // are removed, so that an empty URL still leaves its separator to be found.
    const auto bar = text.rfind(kSeparator);
    if (bar == std::string_view::npos)
        return {rtl::rtrim(text), {}};
    return {std::string(text.substr(0, bar)), rtl::rtrim(text.substr(bar + kSeparator.size()))};
}

std::optional<std::string> composeTitleUrl(std::string_view title, std::string_view url,
                                           int width)
{
    // The title is cut by the characters the row will hold: counted in composed form.
    const std::string cleanTitle = rtl::alltrim(xbase::composed(title));
    const std::string cleanUrl = rtl::alltrim(url);
    const auto urlLength = static_cast<long long>(rtl::length(cleanUrl));
    const long long room = width - urlLength - static_cast<long long>(kSeparator.size());
    if (room < 0)
        return std::nullopt;
    std::string shortTitle = cleanTitle;
    if (static_cast<long long>(rtl::length(cleanTitle)) > room)
        shortTitle = rtl::rtrim(rtl::left(cleanTitle, room));
    return shortTitle + std::string(kSeparator) + cleanUrl;
}

} // namespace kb
