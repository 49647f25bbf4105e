#pragma once
// The texts that Transfer Out and the metaphor transfers put out of the program, assembled from
// the element and source tables as stored (tag markup, before RTFCLEAR), and the output step
// they share: the clipboard or a plain-text file the reader names.

#include "kb/Metaphors.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gui {
class Window;
}

namespace kb {
struct ElementRecord;
}

namespace xbase {
class Table;
}

namespace compare {

// The detail levels of the slider, top to bottom.
enum TransferDetail : int {
    kCitationOnly = 0,       // "Citation(s) and source only"
    kWithSoWhat = 1,         // "with So What's"
    kWithPointers = 2,       // "with pointers"
    kWithSoWhatPointers = 3, // "with So What's and pointers"
};

// The pieces of one element's transfer: main text, source text, "So What!" text, pointer-term
// line.
struct TransferPieces {
    std::string main;
    std::string source;
    std::string soWhat;
    std::string pointers;
};

// The probe terms a transfer names the element's pointers by: PROBE_TERM_TABLE's texts and
// MATRIX numbers.
struct ProbeTerms {
    const std::vector<std::string>& terms;
    const std::vector<std::int32_t>& matrix;
};

// The pointer-term line of an element: the terms whose MATRIX number each of its thirty-six
// pointers names (a blank term is left out, a repeated one stays), sorted without regard to
// case, without trailing blanks, joined by "; " after a leading blank. No term: " ".
std::string pointerTermLine(const kb::ElementRecord& element, const ProbeTerms& probeTerms);

// The pieces of element NUMBER at LEVEL (the "So What!" text at levels 1 and 3, the pointer
// line at 2 and 3); nothing when the element table lacks the number. A missing source row
// gives an empty source.
std::optional<TransferPieces> transferPieces(xbase::Table& dravelin, xbase::Table& pelk, std::int32_t number,
                                             int level, const ProbeTerms& probeTerms);

// The text of one element ("The citation referred to above").
std::string singleTransferText(const TransferPieces& pieces, int level);
// One member's block of a multi-member text.
std::string transferBlock(const TransferPieces& pieces, int level);
// A multi-member text: a single blank, then the block of each element of NUMBERS the table
// holds, in order.
std::string multiTransferText(xbase::Table& dravelin, xbase::Table& pelk, const std::vector<std::int32_t>& numbers,
                              int level, const ProbeTerms& probeTerms);

// The descriptions of the metaphors and modes NUMBERS (each sought by element number): name,
// main text, source text, and with OBSERVATIONS their contextual observations; blocks joined by
// "----- End of metaphor description -----". A number no record bears is passed over; none
// found gives the single blank.
std::string metaphorTransferText(xbase::Table& dravelin, xbase::Table& pelk, const std::vector<std::int32_t>& numbers,
                                 const std::vector<kb::Metaphor>& metaphors, bool observations);

// Writes TEXT to the file PATH, replacing one that exists; answers whether it was written whole.
bool writeTransferFile(const QString& path, const std::string& text);

// The output step: cTransferText onto the clipboard with the confirmation.
void transferToClipboard();
// The output step: asks for a file in the Save As dialog owned by OWNER and writes
// cTransferText into it. No name: nothing. A file that cannot be written is reported.
void transferToFile(gui::Window* owner);

} // namespace compare
