#pragma once
// The member lists of an element page: for each element of a chain of the probe table, its
// number, its main and source texts as RTF, its "So What!" observations as RTF, its excerpt
// line, whether it leads to relata, and its three topic codes. A page builds them once, while
// its view is built; navigation and the dialogs never read the tables for them again.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xbase {
class Table;
}

namespace compare {

// The two texts a page shows for a member, both RTF.
struct MemberText {
    std::string main;   // the element's FCM
    std::string source; // the NORAND of its source row; empty when there is none
};

struct PageLists {
    std::vector<std::int32_t> elementNumbers; // aElementNumbers
    std::vector<MemberText> memberTexts;      // aMemberTexts
    std::vector<std::string> soWhatTexts;     // aSoWhatTexts
    std::vector<std::string> excerpts;        // aExcerpts
    std::vector<bool> relataFlags;            // aRelataFlags
    std::array<std::vector<std::string>, 3> topicCodes; // aTopicCodes1 .. aTopicCodes3

    int size() const { return static_cast<int>(elementNumbers.size()); }
};

// The open tables the pages read.
struct ElementTables {
    xbase::Table& masten;   // MASTEN.DBF, index on HEURISTIC
    xbase::Table& dravelin; // DRAVELIN.DBF, index on ANN_NO
    xbase::Table& pelk;     // PELK.DBF, index on AI
};

// How texts are made: the tag markup rendered into RTF, and RTF made plain again.
struct TextRendering {
    std::function<std::string(std::string_view markup)> toRtf;
    std::function<std::string(std::string_view rtf)> toPlain;
};

// The element numbers of the chain of KEY (none for a key below 1 or one the table lacks).
std::vector<std::int32_t> chainElements(xbase::Table& masten, std::int32_t key);

// The numbers of CHAIN that LEAVEOUT does not hold, in chain order (the fuzzy page leaves out
// the focused chain of its view; a number repeated on the chain stays repeated).
std::vector<std::int32_t> withoutElements(const std::vector<std::int32_t>& chain,
                                          const std::vector<std::int32_t>& leaveOut);

// Whether the element of the current DRAVELIN.DBF record leads to relata: one of its pointers
// FARG_B1 .. FARG_B9, FARG_C1 .. FARG_C27, taken in field order as a key of MASTEN.DBF,
// finds a block whose ARTMAP is 2 or more.
bool leadsToRelata(xbase::Table& masten, const std::vector<std::int32_t>& pointers);

// What becomes of a number the element table lacks: the focused page drops it, the fuzzy page
// keeps it as a member with empty texts, empty topic codes and no relata.
enum class MissingElement { Drop, KeepEmpty };

// The lists of the members NUMBERS, one member per number in order. A source row the source
// table lacks gives an empty source text.
PageLists buildPageLists(const ElementTables& tables, const std::vector<std::int32_t>& numbers,
                         const TextRendering& rendering, MissingElement missing);

} // namespace compare
