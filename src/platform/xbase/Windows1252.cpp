#include "platform/xbase/Windows1252.h"

#include "platform/xbase/Nfc.h"
#include "platform/xbase/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace xbase {
namespace {

// Code points of the bytes 0x80-0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr char32_t codePointOf(unsigned byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t(byte);
}

// UTF-8 of each byte, at most three bytes long; length in the fourth.
struct Utf8Of {
    std::array<std::array<char, 4>, 256> bytes{};
    constexpr Utf8Of()
    {
        for (unsigned b = 0; b < 256; ++b) {
            const char32_t cp = codePointOf(b);
            auto& out = bytes[b];
            if (cp < 0x80) {
                out = {char(cp), 0, 0, 1};
            } else if (cp < 0x800) {
                out = {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F)), 0, 2};
            } else {
                out = {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)),
                       char(0x80 | (cp & 0x3F)), 3};
            }
        }
    }
};
constexpr Utf8Of kUtf8Of;

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t load8(const char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The length of the ASCII run at the start of [P, END), eight bytes at a time.
std::size_t asciiRun(const char* p, const char* end)
{
    const char* q = p;
    while (end - q >= 8 && (load8(q) & kHighBits) == 0)
        q += 8;
    while (q < end && static_cast<unsigned char>(*q) < 0x80)
        ++q;
    return static_cast<std::size_t>(q - p);
}

std::size_t asciiPrefix(std::string_view bytes)
{
    return asciiRun(bytes.data(), bytes.data() + bytes.size());
}

bool isAscii(std::string_view bytes)
{
    return asciiPrefix(bytes) == bytes.size();
}

bool isSoftBreak(const char* p, const char* end)
{
    return static_cast<unsigned char>(p[0]) == 0x8D && end - p >= 2 && p[1] == '\n';
}

// The number of ASCII bytes before the first high one in WORD, which has one.
unsigned asciiBytesBefore(std::uint64_t highBits)
{
    return static_cast<unsigned>(std::countr_zero(highBits)) / 8;
}

// Converts BYTES from position START on (everything before is ASCII) into DST, which has
// room for three bytes a byte and eight more; answers the end of what it wrote. ASCII goes
// over eight bytes at a time.
char* convertInto(char* dst, std::string_view bytes, std::size_t start, bool memo)
{
    const char* const end = bytes.data() + bytes.size();
    std::memcpy(dst, bytes.data(), start);
    dst += start;
    for (const char* p = bytes.data() + start; p < end;) {
        if (end - p >= 8) {
            const std::uint64_t word = load8(p);
            std::memcpy(dst, &word, sizeof word);
            const std::uint64_t high = word & kHighBits;
            if (high == 0) {
                p += 8;
                dst += 8;
                continue;
            }
            const unsigned ascii = asciiBytesBefore(high);
            p += ascii;
            dst += ascii;
        } else if (static_cast<unsigned char>(*p) < 0x80) {
            *dst++ = *p++;
            continue;
        }
        if (memo && isSoftBreak(p, end)) {
            *dst++ = ' ';
            p += 2;
        } else {
            const auto& seq = kUtf8Of.bytes[static_cast<unsigned char>(*p)];
            std::memcpy(dst, seq.data(), 3);
            dst += seq[3];
            ++p;
        }
    }
    return dst;
}

// A buffer the conversions reuse, so each converts in one pass and copies its text out once.
std::string_view convertWithScratch(std::string_view bytes, std::size_t start, bool memo)
{
    thread_local std::string scratch;
    const std::size_t room = start + (bytes.size() - start) * 3 + 8;
    if (scratch.size() < room)
        scratch.resize(std::max(room, scratch.size() * 2));
    const char* end = convertInto(scratch.data(), bytes, start, memo);
    return {scratch.data(), static_cast<std::size_t>(end - scratch.data())};
}

std::string convert(std::string_view bytes, bool memo)
{
    const std::size_t ascii = asciiPrefix(bytes);
    if (ascii == bytes.size())
        return std::string(bytes);
    return std::string(convertWithScratch(bytes, ascii, memo));
}

// The byte for code point CP, or '?' when Windows-1252 lacks it.
char byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return char(cp);
    for (unsigned i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

void appendFromWindows1252(std::string& out, std::string_view bytes)
{
    const std::size_t ascii = asciiPrefix(bytes);
    if (ascii == bytes.size())
        out.append(bytes);
    else
        out.append(convertWithScratch(bytes, ascii, false));
}

std::string fromWindows1252(std::string_view bytes)
{
    return convert(bytes, false);
}

std::string memoFromWindows1252(std::string_view bytes)
{
    return convert(bytes, true);
}

std::string toWindows1252(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    // Composed first, so that a letter typed with combining accents is the one character the
    // code page holds.
    const std::u32string text = composed(detail::fromUtf8(utf8));
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : text)
        out.push_back(byteOf(cp));
    return out;
}

} // namespace xbase
