/*
 * Tests soundex codes of a letter and three digits. Case, leading blanks and the apostrophe are
 * ignored, and a text without letters gives an empty code.
 */
#include "platform/rtl/SoundEx.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundEx, Codes)
{
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"Robert", "R163"},   {"Rupert", "R163"},    {"robert", "R163"},
        {"Ashcraft", "A261"}, {"Tymczak", "T522"},   {"Pfister", "P236"},
        {"Honeyman", "H555"}, {"Lee", "L000"},       {"  O'Brien", "O165"},
        {"A", "A000"},        {"", ""},              {"123 ...", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::soundex(c.text), c.code) << '"' << c.text << '"';
}

TEST(SoundEx, TrailingBlanksOfAFieldDoNotChangeTheCode)
{
    // A padded table field must match the same word typed without blanks.
    EXPECT_EQ(rtl::soundex("Ecology                    "), rtl::soundex("Ecology"));
}

} // namespace
