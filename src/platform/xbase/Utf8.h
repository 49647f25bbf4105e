#pragma once
// UTF-8 to code points and back.

#include <string>
#include <string_view>

namespace xbase::detail {

// The code point that stands for a malformed sequence.
inline constexpr char32_t kReplacement = 0xFFFD;

// Code points of UTF8. A malformed sequence (a stray byte, a sequence cut short, an overlong
// form, a surrogate, a code point past U+10FFFF) gives one kReplacement for the bytes read up to
// the fault; the byte that broke a sequence starts afresh.
std::u32string fromUtf8(std::string_view utf8);

std::string toUtf8(std::u32string_view text);

} // namespace xbase::detail
