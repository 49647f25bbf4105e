#pragma once
// Text put in Unicode's composed form (NFC), as the tables store it: a letter typed or pasted
// as a base letter and combining accents ("e" + U+0301) becomes the one character ("é") that
// Windows-1252 holds. Hangul syllables are composed by their formula; the character data is that
// of NfcData.h.

#include <string>
#include <string_view>

namespace xbase {

// The code points in composed form.
std::u32string composed(std::u32string_view text);

// UTF-8 text in composed form. Each malformed UTF-8 sequence becomes U+FFFD.
std::string composed(std::string_view utf8);

} // namespace xbase
