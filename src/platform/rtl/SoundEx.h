#pragma once
// The SoundEx code of a text, the phonetic key by which typed words are matched against the
// term lists: the first letter in upper case followed by three digits ("Robert" → "R163").

#include <string>
#include <string_view>

namespace rtl {

// Letters are the ASCII letters in either case; every other character is passed over. Letters
// with the same digit that stand side by side, or are separated only by H or W, count once;
// vowels (and Y) separate them. The code is padded with zeros to four characters. A text
// without any letter gives the empty code, which equals no word's code.
std::string soundex(std::string_view text);

} // namespace rtl
