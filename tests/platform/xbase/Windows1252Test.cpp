#include "platform/xbase/Windows1252.h"

#include <gtest/gtest.h>

namespace xbase {
namespace {

struct DecodeCase {
    const char* meaning;
    std::string bytes;
    std::string utf8;
};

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
    EXPECT_EQ(memoFromWindows1252("one\x8D\ntwo"), "one two");
    EXPECT_EQ(memoFromWindows1252("\xE9\x8D\n\x8D\n"), "\u00E9  ");
    EXPECT_EQ(memoFromWindows1252("hard\r\nbreak"), "hard\r\nbreak");
    EXPECT_EQ(memoFromWindows1252("lone \x8D at end\x8D"), "lone \u008D at end\u008D");
}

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

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

} // namespace
} // namespace xbase
