#pragma once
// The content of a knowledge base, resolved and ready to be written: every number that one
// table uses to name a record of another is filled in, and every list that becomes a chain of
// pointer blocks is a plain list of items. Record numbers of the chain tables and their
// continuation blocks are left to the writer.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kbtool {

// A list that becomes a chain of pointer blocks: its key, the map value of its blocks and its
// items. ORIGIN says where it comes from, for messages ("topics.txt:12: field 'fuzzy'").
struct ChainList {
    std::variant<std::int32_t, std::string> key;
    std::int32_t mapValue = 0;
    std::vector<std::int32_t> items;
    std::string origin;
};

struct ElementRow {
    std::int32_t number = 0;       // ANN_NO
    std::int32_t source = 0;       // AI
    std::string text;              // FCM
    std::string soWhat;            // OOP
    std::array<bool, 50> affiliations{};     // FARG_A1 .. FARG_A50
    std::array<std::int32_t, 9> pointersB{};  // FARG_B1 .. FARG_B9
    std::array<std::int32_t, 27> pointersC{}; // FARG_C1 .. FARG_C27
    std::array<std::string, 3> topicCodes;   // MIN1 .. MIN3
};

struct SourceRow {
    std::int32_t number = 0; // AI
    std::string text;        // NORAND
};

struct TopicRow {
    std::string text;          // SORITES
    std::int32_t matrix = 0;   // MATRIX
    std::int32_t sigmoid = 0;  // focused chain key
    std::int32_t heap = 0;     // fuzzy chain key
};

struct ArticleRow {
    std::int32_t number = 0;          // RUMEK
    std::array<std::string, 3> topicCodes; // MIRVA7 .. MIRVA9
    std::string citation;             // PRELT
};

struct TermRow {
    std::int32_t number = 0; // SORITES
    std::string text;        // DULMA
    std::int32_t listFlag = 0; // FTEST: 0 focused, 1 fuzzy
};

struct PatternRow {
    std::int32_t number = 0; // RUMEK of VARNOLT.DBT, PALREF of PROXELL.DBF
    std::string name;        // KELVANDRIS
    std::string description; // ENIGMA
};

struct WebRow {
    std::string bookUrl;     // "title | URL"
    std::int32_t owner = 0;  // FLT
    std::string category;    // SALVEN
    std::array<std::string, 3> topicCodes; // MIN1 .. MIN3
};

struct KbData {
    std::vector<std::string> settings;   // settings record n is settings[n - 1]
    std::vector<ElementRow> elements;    // in record order; records 1 to 50 are metaphors 1 to 50
    std::vector<SourceRow> sources;
    std::vector<TopicRow> topics;
    std::vector<ArticleRow> articles;
    std::vector<TermRow> terms;
    std::vector<PatternRow> patterns;
    std::vector<WebRow> webSources;      // in record order; record n is webSources[n - 1]

    std::vector<ChainList> probeChains;      // MASTEN.DBF: chain key → element numbers
    std::vector<ChainList> termChains;       // TOLVEN.DBT: term number → article numbers
    std::vector<ChainList> patternChains;    // MIRVA.DBF: pattern number → article numbers
    std::vector<ChainList> connotationChains; // SOLDEX.DBF: term → web-source records
    std::vector<ChainList> topicCodeChains;  // TRENAVO.DBF: topic code → web-source records
    std::vector<ChainList> ownerChains;      // GALDUR.DBF: owner number → web-source records
};

// The web-source chains that follow from the catalogue itself: every topic code's sources
// (TRENAVO.DBF) and every owner's sources (GALDUR.DBF), in record order, keys ascending.
void deriveWebIndexes(KbData& data);

} // namespace kbtool
