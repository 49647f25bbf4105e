/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Decoding maps
 * each byte to one character, and the five undefined bytes become the C1 code points of the same
 * value. A memo decoder also reads a soft line break as a blank. Encoding first puts text in
 * composed form and writes '?' for what the code page lacks. A round trip over all 256 bytes ties
 * the two directions together.
 */
#include "platform/xbase/Windows1252.h"

#include "platform/xbase/Nfc.h"

#include <gtest/gtest.h>

namespace xbase {
namespace {

// Serves both directions: decoding turns bytes into utf8, and encoding turns utf8 into bytes;
// meaning labels a failing case.
struct DecodeCase {
    const char* meaning;
    std::string bytes;
    std::string utf8;
};

// The undefined bytes decode to C1 controls rather than to a replacement character, so no byte is
// lost.
TEST(Windows1252, DecodesAsTheWebDecoderDoes)
{
    const DecodeCase cases[] = {
        {"ascii stays", "Plain text 123", "Plain text 123"},
        {"euro sign", "\x80", "\u20AC"},
        {"typographic quotes", "\x93quoted\x94", "\u201Cquoted\u201D"},
        {"dashes and ellipsis", "\x96\x97\x85", "\u2013\u2014\u2026"},
        {"latin-1 letters", "\xE9t\xE9 \xFC\xDF", "\u00E9t\u00E9 \u00FC\u00DF"},
        {"no-break space and y-diaeresis", "\xA0\xFF", "\u00A0\u00FF"},
        {"undefined 0x81 is C1", "\x81", "\u0081"},
        {"undefined 0x8D is C1", "\x8D", "\u008D"},
        {"undefined 0x8F is C1", "\x8F", "\u008F"},
        {"undefined 0x90 is C1", "\x90", "\u0090"},
        {"undefined 0x9D is C1", "\x9D", "\u009D"},
        {"0x8D 0x0A outside a memo stays two characters", "a\x8D\nb", "a\u008D\nb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromWindows1252(c.bytes), c.utf8) << c.meaning;
}

TEST(Windows1252, MemoSoftLineBreakReadsAsOneBlank)
{
    // Only the pair 0x8D followed by a line feed becomes one blank.
    EXPECT_EQ(memoFromWindows1252("one\x8D\ntwo"), "one two");
    // Two soft breaks in a row give two blanks, so the result is é followed by two spaces.
    EXPECT_EQ(memoFromWindows1252("\xE9\x8D\n\x8D\n"), "\u00E9  ");
    EXPECT_EQ(memoFromWindows1252("hard\r\nbreak"), "hard\r\nbreak");
    // A 0x8D that no line feed follows, even at the very end, stays the C1 character.
    EXPECT_EQ(memoFromWindows1252("lone \x8D at end\x8D"), "lone \u008D at end\u008D");
}

// Malformed UTF-8 is marked without throwing. A truncated sequence gives one '?', an overlong or
// surrogate encoding one '?' a byte, and a lead byte cut short by a new one gives one '?' before
// the next character decodes normally.
TEST(Windows1252, EncodesBackAndMarksWhatItLacks)
{
    const DecodeCase cases[] = {
        {"euro sign", "\x80", "\u20AC"},
        {"latin-1 letters", "\xE9t\xE9", "\u00E9t\u00E9"},
        {"undefined bytes come back from their C1 code points", "\x81\x8D\x8F\x90\x9D",
         "\u0081\u008D\u008F\u0090\u009D"},
        {"a C1 code point the code page uses for a letter is lacking", "?", "\u0080"},
        {"CJK is lacking", "a?b", "a\u4E2Db"},
        {"astral emoji is lacking", "?", "\U0001F600"},
        {"a truncated sequence", "x?", "x\xC3"},
        {"a stray continuation byte", "?x", "\x80x"},
        {"an overlong encoding: one mark a byte", "??", "\xC0\xAF"},
        {"an encoded surrogate: one mark a byte", "???", "\xED\xA0\x80"},
        {"a sequence cut short by a new one", "?\xE9", "\xE2\x82\xC3\xA9"},
        {"past U+10FFFF", "????", "\xF4\x90\x80\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toWindows1252(c.utf8), c.bytes) << c.meaning;
}

// Text typed or pasted with combining accents is put in composed form first: a letter the code
// page holds is stored as that letter, whatever form it came in; only what is then still
// lacking becomes '?', one mark a character.
TEST(Windows1252, ComposesAccentsTypedApartBeforeEncoding)
{
    // Text is composed before lookup, so a base letter and its combining mark that the code page
    // holds as one letter become that byte. A mark that cannot join gives its own '?'.
    const DecodeCase cases[] = {
        {"accents typed apart", "Caf\xE9 Z\xFCrich", "Cafe\u0301 Zu\u0308rich"},
        {"the same text typed composed", "Caf\xE9 Z\xFCrich", "Caf\u00E9 Z\u00FCrich"},
        {"letters of the code page's upper half", "\x8A\x9E\x9F", "S\u030Cz\u030CY\u0308"},
        {"a ring, a cedilla, a tilde", "\xC5\xE7\xF1", "A\u030Ac\u0327n\u0303"},
        {"the angstrom sign is the letter A with a ring", "\xC5", "\u212B"},
        {"a mark the code page has no letter for", "q?", "q\u0301"},
        {"a mark with nothing to join", "?e", "\u0301e"},
        {"a second acute on a composed letter", "\xE9?", "e\u0301\u0301"},
        {"a mark below comes first, whatever the order typed", "\xE9?", "e\u0301\u05B0"},
        {"a letter outside the code page is one character", "?", "u\u0308\u0301"},
        {"a dot below takes the letter first: nothing is left for the acute", "??", "e\u0323\u0301"},
        {"a mark after a malformed sequence", "??", "\xC3\u0301"},
        {"Hangul jamo make one syllable", "?", "\u1100\u1161\u11A8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toWindows1252(c.utf8), c.bytes) << c.meaning;

    // Text sought in what the tables hold is composed the same way, and stays UTF-8.
    EXPECT_EQ(composed(std::string_view("Cafe\u0301 Zu\u0308rich")), "Caf\u00E9 Z\u00FCrich");
    // Composing leaves a mark it cannot join as it is, and turns a malformed byte into U+FFFD
    // rather than '?'.
    EXPECT_EQ(composed(std::string_view("q\u0301 \xC3")), "q\u0301 \uFFFD");
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    // Every byte, including the undefined ones, comes back unchanged, because their C1 code points
    // encode back to the same byte.
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

} // namespace
} // namespace xbase
