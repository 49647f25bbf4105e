#pragma once
// The character data of the composition (Nfc.h), generated from the Unicode Character Database
// by tools/unicode/make_nfc_data.py into NfcData.cpp.

#include <span>

namespace xbase::detail::nfc {

// Characters FIRST to LAST have the canonical combining class COMBININGCLASS (never 0).
struct CombiningRange {
    char32_t first;
    char32_t last;
    unsigned char combiningClass;
};

// CODE decomposes canonically into FIRST and SECOND (SECOND 0: into FIRST alone), one level
// deep; COMPOSES when the composition puts the pair back together into CODE.
struct Decomposition {
    char32_t code;
    char32_t first;
    char32_t second;
    bool composes;
};

// Both sorted by code point.
std::span<const CombiningRange> combiningRanges();
std::span<const Decomposition> decompositions();

} // namespace xbase::detail::nfc
