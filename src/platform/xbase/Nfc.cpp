#include "platform/xbase/Nfc.h"

#include "platform/xbase/NfcData.h"
#include "platform/xbase/Utf8.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace xbase {

namespace {

using detail::nfc::CombiningRange;
using detail::nfc::Decomposition;

// Hangul syllables: an initial consonant, a vowel and an optional final consonant, by formula.
namespace hangul {
constexpr char32_t kSyllableBase = 0xAC00;
constexpr char32_t kLeadBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
constexpr char32_t kTrailBase = 0x11A7; // no final consonant
constexpr char32_t kLeadCount = 19;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailCount = 28;
constexpr char32_t kSyllableCount = kLeadCount * kVowelCount * kTrailCount;

bool isSyllable(char32_t c) { return c >= kSyllableBase && c < kSyllableBase + kSyllableCount; }
} // namespace hangul

// No character below U+0300 has a combining class or a decomposition that composition keeps.
constexpr char32_t kFirstCombining = 0x0300;

int combiningClass(char32_t c)
{
    if (c < kFirstCombining)
        return 0;
    const auto ranges = detail::nfc::combiningRanges();
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), c,
                                     [](char32_t value, const CombiningRange& r) { return value < r.first; });
    if (it == ranges.begin())
        return 0;
    const CombiningRange& range = *std::prev(it);
    return c <= range.last ? range.combiningClass : 0;
}

const Decomposition* decompositionOf(char32_t c)
{
    const auto table = detail::nfc::decompositions();
    const auto it = std::lower_bound(table.begin(), table.end(), c,
                                     [](const Decomposition& d, char32_t value) { return d.code < value; });
    return it != table.end() && it->code == c ? &*it : nullptr;
}

// Appends the full canonical decomposition of C.
void decompose(char32_t c, std::u32string& out)
{
    if (c < 0xC0) {
        out.push_back(c);
        return;
    }
    if (hangul::isSyllable(c)) {
        const char32_t index = c - hangul::kSyllableBase;
        out.push_back(hangul::kLeadBase + index / (hangul::kVowelCount * hangul::kTrailCount));
        out.push_back(hangul::kVowelBase + (index % (hangul::kVowelCount * hangul::kTrailCount)) / hangul::kTrailCount);
        if (index % hangul::kTrailCount != 0)
            out.push_back(hangul::kTrailBase + index % hangul::kTrailCount);
        return;
    }
    const Decomposition* d = decompositionOf(c);
    if (d == nullptr) {
        out.push_back(c);
        return;
    }
    decompose(d->first, out);
    if (d->second != 0)
        decompose(d->second, out);
}

// The pairs that composition puts together, sorted, made once from the decompositions.
struct Pair {
    char32_t first;
    char32_t second;
    char32_t composite;
    friend bool operator<(const Pair& a, const Pair& b)
    {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    }
};

const std::vector<Pair>& pairs()
{
    static const std::vector<Pair> sorted = [] {
        std::vector<Pair> list;
        for (const Decomposition& d : detail::nfc::decompositions())
            if (d.composes)
                list.push_back({d.first, d.second, d.code});
        std::sort(list.begin(), list.end());
        return list;
    }();
    return sorted;
}

// Whether C composes with a character before it.
bool isSecondOfAPair(char32_t c)
{
    using namespace hangul;
    if ((c >= kVowelBase && c < kVowelBase + kVowelCount) || (c > kTrailBase && c < kTrailBase + kTrailCount))
        return true;
    static const std::vector<char32_t> seconds = [] {
        std::vector<char32_t> list;
        for (const Pair& pair : pairs())
            list.push_back(pair.second);
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    return std::binary_search(seconds.begin(), seconds.end(), c);
}

// Whether TEXT is in composed form as it stands: it has no mark, nothing that decomposes and
// nothing that could join the character before it (most text, typographic quotes and dashes
// included).
bool isPlainlyComposed(std::u32string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char32_t c) {
        return c < kFirstCombining
               || (combiningClass(c) == 0 && decompositionOf(c) == nullptr && !hangul::isSyllable(c)
                   && !isSecondOfAPair(c));
    });
}

// The character that FIRST and SECOND compose into; 0 when they do not.
char32_t composePair(char32_t first, char32_t second)
{
    using namespace hangul;
    if (first >= kLeadBase && first < kLeadBase + kLeadCount && second >= kVowelBase
        && second < kVowelBase + kVowelCount) {
        return kSyllableBase + ((first - kLeadBase) * kVowelCount + (second - kVowelBase)) * kTrailCount;
    }
    if (isSyllable(first) && (first - kSyllableBase) % kTrailCount == 0 && second > kTrailBase
        && second < kTrailBase + kTrailCount) {
        return first + (second - kTrailBase);
    }
    const auto& list = pairs();
    const Pair key{first, second, 0};
    const auto it = std::lower_bound(list.begin(), list.end(), key);
    return it != list.end() && it->first == first && it->second == second ? it->composite : 0;
}

} // namespace

std::u32string composed(std::u32string_view text)
{
    if (isPlainlyComposed(text))
        return std::u32string(text);

    // Full decomposition, then every run of combining marks in the order of their classes
    // (a stable sort: marks of one class keep their order).
    std::u32string chars;
    chars.reserve(text.size() + 8);
    for (const char32_t c : text)
        decompose(c, chars);
    std::vector<int> classes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        classes[i] = combiningClass(chars[i]);
    for (std::size_t i = 0; i < chars.size();) {
        if (classes[i] == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < chars.size() && classes[end] != 0)
            ++end;
        std::vector<std::pair<int, char32_t>> run;
        for (std::size_t k = i; k < end; ++k)
            run.emplace_back(classes[k], chars[k]);
        std::stable_sort(run.begin(), run.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t k = i; k < end; ++k) {
            classes[k] = run[k - i].first;
            chars[k] = run[k - i].second;
        }
        i = end;
    }

    // Each character joins the last starter when nothing between blocks it: a starter between,
    // or a mark of the same or a higher class.
    std::u32string out;
    out.reserve(chars.size());
    std::vector<int> outClasses;
    outClasses.reserve(chars.size());
    std::size_t starter = std::u32string::npos;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        const int cls = classes[i];
        if (starter != std::u32string::npos) {
            const bool adjacent = out.size() == starter + 1;
            const bool blocked = !adjacent && (outClasses.back() == 0 || outClasses.back() >= cls);
            if (!blocked) {
                if (const char32_t composite = composePair(out[starter], c)) {
                    out[starter] = composite;
                    continue;
                }
            }
        }
        if (cls == 0)
            starter = out.size();
        out.push_back(c);
        outClasses.push_back(cls);
    }
    return out;
}

std::string composed(std::string_view utf8)
{
    return detail::toUtf8(composed(detail::fromUtf8(utf8)));
}

} // namespace xbase
