#pragma once
// The element record of DRAVELIN.DBF and its look-ups: by element number on the index
// "Dravelin", and its source text in PELK.DBF by the record's AI.

#include "platform/xbase/Table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kb {

// Field positions of the element record.
namespace element {
inline constexpr int kNumber = 1;        // ANN_NO
inline constexpr int kSource = 2;        // AI
inline constexpr int kText = 3;          // FCM (memo)
inline constexpr int kSoWhat = 4;        // OOP (memo)
inline constexpr int kFirstFlag = 5;     // FARG_A1 .. FARG_A50: fields 5 to 54
inline constexpr int kFlags = 50;
inline constexpr int kFirstPointerB = 55; // FARG_B1 .. FARG_B9: fields 55 to 63
inline constexpr int kPointersB = 9;
inline constexpr int kFirstPointerC = 64; // FARG_C1 .. FARG_C27: fields 64 to 90
inline constexpr int kPointersC = 27;
inline constexpr int kFirstTopicCode = 91; // MIN1 .. MIN3: fields 91 to 93
inline constexpr int kTopicCodes = 3;
} // namespace element

struct ElementRecord {
    std::int32_t number = 0;
    std::int32_t source = 0;  // AI: the key of the source text in PELK.DBF
    std::string text;         // FCM, as stored (tag markup)
    std::string soWhat;       // OOP, as stored
    std::array<bool, element::kFlags> affiliations{};      // FARG_A1 .. FARG_A50
    std::array<std::int32_t, element::kPointersB> pointersB{}; // FARG_B1 .. FARG_B9
    std::array<std::int32_t, element::kPointersC> pointersC{}; // FARG_C1 .. FARG_C27
    std::array<std::string, element::kTopicCodes> topicCodes;  // MIN1 .. MIN3, as stored

    // The metaphor and mode numbers whose flag is set, ascending.
    std::vector<int> affiliationNumbers() const;
    // The related-topic numbers (MATRIX numbers) above 0, in field order, of each group.
    std::vector<std::int32_t> relatedB() const;
    std::vector<std::int32_t> relatedC() const;
};

// Seeks the element of NUMBER; true when found (the table stands on it).
bool findElement(xbase::Table& dravelin, std::int32_t number);
// The fields of the current record.
ElementRecord readElement(const xbase::Table& dravelin);
// The element of NUMBER, or nothing when no record bears it.
std::optional<ElementRecord> lookUpElement(xbase::Table& dravelin, std::int32_t number);

// The source text (NORAND) of the PELK.DBF row whose AI is SOURCE; nothing when none is.
std::optional<std::string> sourceText(xbase::Table& pelk, std::int32_t source);

// The excerpt a page lists for an element, from its main text already made plain: the first
// 95 characters without leading blanks, followed by " . . .".
std::string excerpt(std::string_view plainText);

} // namespace kb
