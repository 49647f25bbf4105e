/*
 * Tests how a title and a URL are joined as "title | url" and split back. Splitting uses the last
 * " | ", drops the field's trailing padding and keeps the title's own leading and inner blanks.
 * Composing trims both parts and shortens only the title, counting characters after accents are
 * composed; it gives nothing when the URL and the separator alone do not fit the width.
 */
#include "kb/TitleUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(TitleUrl, Split)
{
    // The split happens at the last " | ": a bar without blanks does not count, and the blank
    // before the separator is its own, which is why "  Spaced  | " leaves the title "  Spaced "
    // with a single trailing blank.
    const struct {
        const char* meaning;
        std::string text;
        const char* title;
        const char* url;
    } cases[] = {
        {"plain", "Ecology Online | http://eco.example/", "Ecology Online", "http://eco.example/"},
        {"field padding", "T | http://a.example" + std::string(200, ' '), "T", "http://a.example"},
        {"bar in the title", "A | B | http://x.example", "A | B", "http://x.example"},
        {"bar without blanks in the title", "A|B | http://x.example", "A|B", "http://x.example"},
        {"empty URL", "Title | " + std::string(30, ' '), "Title", ""},
        {"no separator", "Just a title   ", "Just a title", ""},
        {"title keeps its own blanks", "  Spaced  | http://s.example", "  Spaced ", "http://s.example"},
        {"empty", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto split = kb::splitTitleUrl(c.text);
        EXPECT_EQ(split.title, c.title) << c.meaning;
        EXPECT_EQ(split.url, c.url) << c.meaning;
    }
}

TEST(TitleUrl, ComposeKeepsTheUrlWhole)
{
    const std::string url200 = "http://long.example/" + std::string(180, 'p');
    const std::string url254 = "http://x/" + std::string(245, 'q');
    // The title gets what the width leaves after the URL and the 3-character separator: 256 - 200
    // - 3 = 53 title characters. With width 17 and an 8-character URL the title has 6, "abc   ",
    // whose trailing blanks then go. A 253-character URL and the separator fill 256 exactly, so
    // the title is empty; 254 would need 257.
    const struct {
        const char* meaning;
        std::string title;
        std::string url;
        int width;
        std::optional<std::string> text;
    } cases[] = {
        {"fits", " Title ", " http://a.example ", 256, "Title | http://a.example"},
        {"title shortened", std::string(100, 't'), url200, 256, std::string(53, 't') + " | " + url200},
        {"shortened title loses its trailing blanks", "abc   def", "http://u", 17, "abc | http://u"},
        {"URL fills the field with the separator", "Title", url254.substr(0, 253), 256,
         " | " + url254.substr(0, 253)},
        {"URL too long with the separator", "Title", url254, 256, std::nullopt},
        {"URL longer than the field", "Title", std::string(300, 'u'), 256, std::nullopt},
        {"empty title", "", "http://a.example", 256, " | http://a.example"},
        {"characters, not bytes", "\xC3\xA9t\xC3\xA9s", "http://u", 14, "\xC3\xA9t\xC3\xA9 | http://u"},
        {"characters as stored: accents typed apart are composed", "e\u0301te\u0301s", "http://u", 14,
         "\xC3\xA9t\xC3\xA9 | http://u"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kb::composeTitleUrl(c.title, c.url, c.width), c.text) << c.meaning;
}

// The title holds " | " and the URL holds a bare bar; splitting at the last " | " still returns
// both unchanged.
TEST(TitleUrl, ComposeThenSplitGivesTheParts)
{
    const auto text = kb::composeTitleUrl("A | B", "http://x.example/a|b");
    ASSERT_TRUE(text);
    const auto split = kb::splitTitleUrl(*text);
    EXPECT_EQ(split.title, "A | B");
    EXPECT_EQ(split.url, "http://x.example/a|b");
}

} // namespace
