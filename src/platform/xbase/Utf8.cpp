/*
 * Decodes UTF-8 into code points by checking each lead byte and narrowing the range its first
 * continuation byte may take. It encodes code points back by choosing a byte count from their
 * size.
 */
#include "platform/xbase/Utf8.h"

namespace xbase::detail {

std::u32string fromUtf8(std::string_view utf8)
{
    std::u32string out;
    // Each code point takes at least one byte, so the input length bounds the output.
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The sequence this lead byte opens, with the range its second byte must fall in
        // (which rules out overlong forms, surrogates and code points past U+10FFFF).
        int len = 0;
        char32_t cp = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        // C0 and C1 never lead, since they could only start overlong forms. After E0 the next byte
        // must be A0-BF (at least U+0800), after ED 80-9F (no surrogates), and after F4 80-8F (at
        // most U+10FFFF).
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0F;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        }
        if (len == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        // Later bytes take the whole 80-BF range. A cut or broken sequence gives one kReplacement,
        // and i moves past only the bytes taken, so E2 82 41 gives U+FFFD then 'A'.
        for (; taken < len && i + taken < n; ++taken) {
            const unsigned c = s[i + taken];
            if (c < low || c > high)
                break;
            low = 0x80;
            high = 0xBF;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(taken == len ? cp : kReplacement);
        i += taken;
    }
    return out;
}

std::string toUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace xbase::detail
