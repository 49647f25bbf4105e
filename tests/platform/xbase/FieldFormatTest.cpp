// The text forms of numbers and memo references inside records.

#include "platform/xbase/FieldFormat.h"

#include <gtest/gtest.h>
#include <utility>

namespace xbase::detail {
namespace {

// One reading of parseNumber: the text as a field holds it and the number expected, with a label
// printed when the check fails.
struct ParseCase {
    const char* meaning;
    std::string_view text;
    double value;
};

TEST(FieldFormat, ParseNumberReadsWhatNumericFieldsHold)
{
    // Parsing takes the leading number and ignores what follows it. So blanks, stars, NULs and an
    // empty field all give 0, and " 12a4" gives 12.
    const ParseCase cases[] = {
        {"right-aligned digits", "   42", 42},
        {"eight digits", "12345678", 12345678},
        {"leading zeros", "00042", 42},
        {"one digit", "7", 7},
        {"nine digits", " 123456789", 123456789},
        {"a blank field is 0", "     ", 0},
        {"an empty field is 0", "", 0},
        {"trailing blanks", "  12 ", 12},
        {"decimals", "  3.50", 3.5},
        {"a point and no integer part", "   .25", 0.25},
        {"a negative number", "  -7.5", -7.5},
        {"a plus sign", "+8", 8},
        {"reading stops where the number does", " 12a4", 12},
        {"a blank inside ends the number", " 1 2", 1},
        {"stars of an overflowed field", "*****", 0},
        {"NUL padding", std::string_view("\0\0\0", 3), 0},
        {"more than 18 digits", "1234567890123456789012", 1234567890123456789012.0},
        {"18 digits with decimals", "123456789012.345678", 123456789012.345678},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which the values of more than fifteen
    // digits need.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value) << c.meaning;
}

TEST(FieldFormat, FormatNumberRightAlignsAndRefusesWhatDoesNotFit)
{
    // formatNumber(value, width, decimals) pads on the left to exactly width characters.
    EXPECT_EQ(formatNumber(42, 5, 0), "   42");
    EXPECT_EQ(formatNumber(3.5, 6, 2), "  3.50");
    EXPECT_EQ(formatNumber(2.675, 6, 1), "   2.7") << "rounded";
    EXPECT_EQ(formatNumber(-0.001, 5, 2), " 0.00") << "no sign on a zero";
    EXPECT_EQ(formatNumber(-12, 3, 0), "-12");
    EXPECT_EQ(formatNumber(99999, 5, 0), "99999");
    // 100000 needs six characters and -1000 needs five with its sign, one more than the width in
    // each case, so no text is given.
    EXPECT_EQ(formatNumber(100000, 5, 0), std::nullopt);
    EXPECT_EQ(formatNumber(-1000, 4, 0), std::nullopt);
    // An infinite value has no digits to write and is refused too.
    EXPECT_EQ(formatNumber(1.0 / 0.0, 9, 0), std::nullopt);
}

TEST(FieldFormat, NumericKeysHaveLeadingZerosAndNoSign)
{
    // Keys fill the whole width with zeros instead of blanks, so keys of equal width sort by byte
    // as the numbers do; negative numbers have no key.
    EXPECT_EQ(numericKey(42, 5, 0), "00042");
    EXPECT_EQ(numericKey(0, 5, 0), "00000");
    EXPECT_EQ(numericKey(3.5, 6, 2), "003.50");
    EXPECT_EQ(numericKey(-1, 5, 0), std::nullopt);
    EXPECT_EQ(numericKey(123456, 5, 0), std::nullopt);
}

// The key an index must hold for a record is read from its numeric field, in place, for every
// record when an index is attached: it must be the key of the number the field holds, however
// the field is written.
TEST(FieldFormat, NumericFieldKeysAreTheKeysOfTheNumbersTheFieldsHold)
{
    struct Case {
        const char* meaning;
        std::string_view field;
        int decimals;
        std::optional<std::string> key; // nothing: no key stands for the field
    };
    const Case cases[] = {
        {"right-aligned digits", "   42", 0, "00042"},
        {"leading zeros", "00042", 0, "00042"},
        {"a blank field holds 0", "     ", 0, "00000"},
        {"decimals", "  3.50", 2, "003.50"},
        {"a blank field with decimals", "      ", 2, "000.00"},
        {"a point and no integer part", "   .25", 2, "000.25"},
        {"fewer decimals than the field has", "   3.5", 2, "003.50"},
        {"a point in a field without decimals", " 12.0", 0, "00012"},
        {"left-aligned", "42   ", 0, "00042"},
        {"a plus sign", "  +42", 0, "00042"},
        {"sixteen digits", "1234567890123456", 0, "1234567890123456"},
        {"a negative number", "  -42", 0, std::nullopt},
        {"a blank inside", " 4 2", 0, std::nullopt},
        {"not a number", " 4x2", 0, std::nullopt},
        {"stars of an overflowed field", "*****", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // Filled with question marks to the field's width, so any byte numericFieldKey leaves
        // unwritten shows in the comparison; the key is as wide as the field.
        std::string out(c.field.size(), '?');
        const bool keyed = numericFieldKey(c.field, c.decimals, out.data());
        EXPECT_EQ(keyed, c.key.has_value()) << c.meaning;
        // The output is only compared when a key was written.
        if (keyed && c.key) {
            EXPECT_EQ(out, *c.key) << c.meaning;
        }
    }
    // Every number as the writer puts it into a field gives that number's key.
    for (const auto& [width, decimals] : {std::pair{5, 0}, std::pair{6, 2}, std::pair{5, 3}, std::pair{15, 0}}) {
        // Each width and decimals pair is tried with every value. For example, 7.25 in width 6
        // with 2 decimals is written "  7.25", whose key is "007.25".
        for (const double value : {0.0, 0.5, 1.0, 7.25, 99.0, 1234.0, 9.999, 123456789012345.0}) {
            const auto field = formatNumber(value, width, decimals);
            // Values too wide for the field are skipped because they have no field text, such as
            // 123456789012345 in width 5.
            if (!field)
                continue;
            std::string out(field->size(), '?');
            ASSERT_TRUE(numericFieldKey(*field, decimals, out.data())) << *field;
            EXPECT_EQ(out, numericKey(value, width, decimals)) << "'" << *field << "'";
        }
    }
}

TEST(FieldFormat, MemoReferences)
{
    // A reference is read whether right- or left-aligned, and blanks, zeros and NULs all mean
    // block 0.
    EXPECT_EQ(parseMemoBlock("        12"), 12u);
    EXPECT_EQ(parseMemoBlock("          "), 0u);
    EXPECT_EQ(parseMemoBlock("0000000000"), 0u);
    EXPECT_EQ(parseMemoBlock(std::string_view("\0\0\0\0\0\0\0\0\0\0", 10)), 0u);
    EXPECT_EQ(parseMemoBlock("12        "), 12u) << "left-aligned by some writers";
    // A blank between digits, or letters, give no block.
    EXPECT_EQ(parseMemoBlock("    1 2   "), std::nullopt);
    EXPECT_EQ(parseMemoBlock("abcdefghij"), std::nullopt);
    // 9999999999 exceeds 4294967295, the largest 32-bit number.
    EXPECT_EQ(parseMemoBlock("9999999999"), std::nullopt) << "beyond 32 bits";
    // memoFieldText writes the block right-aligned in ten characters, and block 0 as all blanks.
    EXPECT_EQ(memoFieldText(0), "          ");
    EXPECT_EQ(memoFieldText(7), "         7");
}

} // namespace
} // namespace xbase::detail
