/*
 * Tests the text helpers. Positions and lengths count characters from one, not bytes. Cuts clamp
 * to the text rather than fail, and 0 from a search means not found, which the other helpers
 * accept.
 */
#include "platform/rtl/Text.h"

#include <gtest/gtest.h>

namespace {

struct CutCase {
    const char* meaning;
    const char* text;
    long long start;
    long long count;
    const char* expected;
};

TEST(TextCuts, SubstrClampsToTheText)
{
    // Positions below one count toward the count but yield nothing: start 0 with count 3 covers 0
    // to 2, giving "ab", and start -2 with count 5 covers -2 to 2, giving "ab" as well.
    const CutCase cases[] = {
        {"inside", "abcdef", 2, 3, "bcd"},
        {"runs past the end", "abcdef", 5, 10, "ef"},
        {"starts past the end", "abcdef", 7, 2, ""},
        {"start zero drops position zero", "abcdef", 0, 3, "ab"},
        {"negative start drops positions below one", "abcdef", -2, 5, "ab"},
        {"count zero", "abcdef", 2, 0, ""},
        {"negative count", "abcdef", 2, -2, ""},
        {"start zero, negative count", "abcdef", 0, -2, ""},
        {"huge count", "abcdef", 3, 1LL << 62, "cdef"},
        {"empty text", "", 1, 3, ""},
        {"counts characters, not bytes", "gr\xC3\xBC\xC3\x9F" "e", 3, 2, "\xC3\xBC\xC3\x9F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::substr(c.text, c.start, c.count), c.expected) << c.meaning;
}

TEST(TextCuts, ToTheEndLeftAndRight)
{
    // Without a count, the cut runs to the end; a start past the end gives an empty text.
    EXPECT_EQ(rtl::substr("abcdef", 3), "cdef");
    EXPECT_EQ(rtl::substr("abcdef", 0), "abcdef");
    EXPECT_EQ(rtl::substr("abcdef", 9), "");
    EXPECT_EQ(rtl::left("abcdef", 2), "ab");
    EXPECT_EQ(rtl::left("abcdef", -1), "");
    EXPECT_EQ(rtl::left("ab", 5), "ab");
    EXPECT_EQ(rtl::right("abcdef", 2), "ef");
    EXPECT_EQ(rtl::right("abcdef", 0), "");
    EXPECT_EQ(rtl::right("ab", 5), "ab");
    EXPECT_EQ(rtl::right("na\xC3\xAFve", 3), "\xC3\xAFve");
}

TEST(TextPositions, AtCountsCharactersFromOne)
{
    // In "Smith (2001)." the ")" is the 12th character.
    EXPECT_EQ(rtl::at(").", "Smith (2001). \"Title\"."), 12u);
    EXPECT_EQ(rtl::at("htt", "no link"), 0u);
    EXPECT_EQ(rtl::at("", "abc"), 0u);
    EXPECT_EQ(rtl::at("|", "\xC3\xA9t\xC3\xA9 | x"), 5u);
    EXPECT_EQ(rtl::length("\xC3\xA9t\xC3\xA9"), 3u);
    // A byte that is no valid UTF-8 counts as one character.
    EXPECT_EQ(rtl::length("a\xFF" "b"), 3u);
    EXPECT_EQ(rtl::length("\xC3"), 1u);
}

TEST(TextTrims, BlanksOnly)
{
    EXPECT_EQ(rtl::rtrim("  ab  "), "  ab");
    EXPECT_EQ(rtl::ltrim("  ab  "), "ab  ");
    EXPECT_EQ(rtl::alltrim("  ab  "), "ab");
    EXPECT_EQ(rtl::alltrim("     "), "");
    // Only blanks are trimmed; a tab stays.
    EXPECT_EQ(rtl::rtrim("ab\t"), "ab\t");
}

TEST(TextScan, LeadingMatch)
{
    const std::vector<std::string> entries{"Alpha  ", "Beta", "Al"};
    // The first entry that begins with the text, counted from one: "Al" finds "Alpha  " at 1
    // before "Al" itself at 3.
    EXPECT_EQ(rtl::ascan(entries, "Al"), 1u);
    EXPECT_EQ(rtl::ascan(entries, "Alpha "), 1u);
    EXPECT_EQ(rtl::ascan(entries, "Gamma"), 0u);
    // The empty text begins every entry, so the first is found; in an empty list nothing is found.
    EXPECT_EQ(rtl::ascan(entries, ""), 1u);
    EXPECT_EQ(rtl::ascan({}, ""), 0u);
    EXPECT_TRUE(rtl::beginsWith("abc", ""));
    EXPECT_FALSE(rtl::beginsWith("ab", "abc"));
}

TEST(TextScan, EntriesFromAPosition)
{
    const std::vector<std::string> entries{"a", "b", "c", "d"};
    // From position 2, two entries. Position 0, the not-found of ascan, gives nothing.
    EXPECT_EQ(rtl::entriesFrom(entries, 2, 2), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(rtl::entriesFrom(entries, 3, 10), (std::vector<std::string>{"c", "d"})) << "cut at the end";
    EXPECT_TRUE(rtl::entriesFrom(entries, 0, 5).empty()) << "0: nothing found";
    EXPECT_TRUE(rtl::entriesFrom(entries, 5, 5).empty()) << "past the end";
    EXPECT_TRUE(rtl::entriesFrom(entries, 1, 0).empty());
}

TEST(TextNumbers, LeadingNumber)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12", 12}, {"  42 | rest", 42}, {"-7x", -7}, {"+3", 3}, {"3.25kg", 3.25},
        {".5", 0.5}, {"7.", 7}, {"abc", 0}, {"", 0}, {"  ", 0}, {"-", 0}, {"x12", 0},
        {"  0012", 12},
    };
    // A number is read after leading blanks and up to the first character that cannot continue it;
    // text without a number gives 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rtl::val(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace
