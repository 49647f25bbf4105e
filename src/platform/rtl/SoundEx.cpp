/*
 * Computes a four-character Soundex code: the first letter is kept, later consonants become
 * digits, repeats of a digit collapse, and the result is padded with zeros.
 */
#include "platform/rtl/SoundEx.h"

namespace rtl {

namespace {

// Digit of an upper-case letter: '0' for the vowels and Y, ' ' for H and W.
char digitOf(char letter)
{
    switch (letter) {
    case 'B': case 'F': case 'P': case 'V':
        return '1';
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z':
        return '2';
    case 'D': case 'T':
        return '3';
    case 'L':
        return '4';
    case 'M': case 'N':
        return '5';
    case 'R':
        return '6';
    case 'H': case 'W':
        return ' ';
    default:
        return '0';
    }
}

// Anything but an ASCII letter gives 0 and is skipped, so digits, blanks and accented bytes do not
// count.
char upperLetter(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return c;
    return 0;
}

} // namespace

std::string soundex(std::string_view text)
{
    std::string code;
    char previous = 0;
    for (const char c : text) {
        const char letter = upperLetter(c);
        if (letter == 0)
            continue;
        const char digit = digitOf(letter);
        if (code.empty()) {
            code.push_back(letter);
            previous = digit;
            continue;
        }
        // A vowel sets previous to '0', so a digit repeated across a vowel is written again;
        // across H or W it is not.
        if (digit == ' ')
            continue; // H and W keep the previous digit in force
        // Example: "Robert" gives R, then 1, 6 and 3, so "R163". The first letter's own digit also
        // suppresses a repeat, so "Pfister" gives "P236".
        if (digit != '0' && digit != previous) {
            code.push_back(digit);
            if (code.size() == 4)
                break;
        }
        previous = digit;
    }
    // A text without letters gives the empty string, and "Lee" gives "L000".
    if (!code.empty())
        code.resize(4, '0');
    return code;
}

} // namespace rtl
