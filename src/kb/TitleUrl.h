#pragma once
// The title-and-URL text of the trace and web-link tables: the title, " | ", the URL. One
// function splits it and one composes it; every reader and writer goes through them.

#include <optional>
#include <string>
#include <string_view>

namespace kb {

struct TitleUrl {
    std::string title;
    std::string url;
};

// The URL is the text after the last " | ", without trailing blanks (a URL holds no blanks,
// so a bar in the title cannot be mistaken for the separator); the title is the text before
// that separator, as stored. A text without " | " is all title and has no URL.
TitleUrl splitTitleUrl(std::string_view text);

// The text for a field WIDTH characters wide: the title and the URL without leading and
// trailing blanks, joined by " | ". The URL is never cut: when the whole does not fit, the
// title is shortened (and loses the blanks that then end it). A URL too long for the field
// together with the separator gives nothing: such a row is not stored, and the caller can
// still open the page.
std::optional<std::string> composeTitleUrl(std::string_view title, std::string_view url,
                                           int width = 256);

} // namespace kb
