#pragma once
// A small knowledge base for the start-up tests, written by the builder into a fresh folder:
// known settings, topics, e-journal terms, articles, patterns, web sources and connotations,
// with the edge cases the loaders must take.

#include "Builder.h"
#include "KbData.h"

#include "platform/xbase/Table.h"

#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

namespace starttest {

// Settings records 1 to 153: the texts the frame, the about box and the update dialog show,
// metaphor lines with their edge cases, two categories and three topic records.
inline std::vector<std::string> fixtureSettings()
{
    std::vector<std::string> s(153);
    s[0] = "Ann Arbor, Bea Stone";
    s[4] = "Awaiting the first run";
    s[5] = "Test base";
    s[6] = "About line four";
    s[7] = "About line three";
    s[9] = "the update page   ";
    s[11] = "About line one";
    s[12] = "About line two";
    s[13] = "the test edition.   ";
    s[20] = "Induction | 1";   // 21: plain
    s[21] = "Reserved";        // 22: skipped
    s[22] = "Analogy  | 3";    // 23: two blanks before the bar: the name keeps one
    s[23] = "Deduction| 4";    // 24: no blank before the bar: the name loses its last letter
    s[24] = "Model|12";        // 25: no blanks round the bar: the number loses its first digit
    s[25] = " Reserved";       // 26: a blank before "Reserved": not skipped, no bar
    s[26] = "";                // 27: empty: number 0
    s[27] = "Induction again | 1"; // 28: a second number 1
    for (int n = 29; n <= 70; ++n)
        s[static_cast<std::size_t>(n - 1)] = "Reserved";
    s[70] = "HP History and philosophy";
    s[71] = "PH Physical sciences";
    s[150] = "phy Physics";
    s[151] = "ch Chemistry";   // a two-letter code: the code ends in a blank, the name loses a letter
    s[152] = "";
    return s;
}

inline kbtool::KbData fixtureData()
{
    kbtool::KbData d;
    d.settings = fixtureSettings();
    d.topics = {
        {"Falsifiability", 1, 1, 5000},
        {"Induction", 2, 2, 0},
        {"Entropy", 40000, 3, 5001},
    };
    d.terms = {
        {1, "Paradigm", 0},
        {2, "Revolution", 1},
        {3, "Anomaly", 2},
        {4, "Crisis", 0},
    };
    // Record order 7, 3, 5, 9; the index "Varnolt" reads them 3, 5, 7, 9.
    d.articles = {
        {7, {"phs", "", ""},
         "Kuhn, T. (1962). \"The Structure of Scientific Revolutions\". Chicago. https://a.example/kuhn [note]"},
        {3, {}, "Anon \"A Title\". See https://b.example/anon [x]"},
        {5, {}, "Nobody (1900). No quote, no address."},
        {9, {}, "Popper, K. (1959). \"Logic\". Online https://c.example/logic"},
    };
    d.patterns = {
        {1, "Overturning a settled view", "How a view falls.   "},
        {2, "No chain", "Described but without articles"},
        {3, "Lost description", "Removed after the build"},
        {4, "Not yet written", ""},
    };
    d.patternChains = {
        {std::int32_t{1}, 0, {7, 3}, "p1"},
        {std::int32_t{3}, 0, {5}, "p3"},
        {std::int32_t{4}, 0, {9}, "p4"},
    };
    d.webSources = {
        {"Kuhn | https://a.example/kuhn", 0, "HP", {"phs", "his", ""}},
        {"Element link | https://b.example/", 57, "PH", {"zzz", "", ""}},
        {"Popper | https://c.example/popper", 0, "HP", {"phs", "", "met"}},
        {"No bar here", 0, "hp", {"", "", ""}},
        {"A | B | https://d.example/", 0, "PH", {"met", "phy", "phs"}},
    };
    d.connotationChains = {
        {std::string("paradigm"), 0, {1}, "c1"},
        {std::string("anomaly"), 0, {3}, "c2"},
        {std::string("crisis"), 0, {1, 3}, "c3"},
    };
    kbtool::deriveWebIndexes(d);
    return d;
}

// Writes a knowledge base into a fresh folder and takes out the description of pattern 3 (so
// MIRVA.DBF holds its chain and PROXELL.DBF no record for it).
class FixtureBase {
public:
    explicit FixtureBase(const kbtool::KbData& data = fixtureData())
    {
        kbtool::writeKnowledgeBase(data, path());
        removeDescription(3);
    }

    std::filesystem::path path() const { return std::filesystem::path(dir_.path().toStdString()) / "kb"; }
    std::filesystem::path file(const std::string& name) const { return path() / name; }

    void removeDescription(std::int32_t pattern)
    {
        {
            auto proxell = xbase::Table::open(path(), "PROXELL.DBF");
            for (proxell->goTop(); !proxell->eof(); proxell->skip())
                if (proxell->integer("PALREF") == pattern)
                    proxell->deleteRecord();
            proxell->pack();
        }
        std::filesystem::remove(file("Proxell.Ntx"));
        xbase::buildIndex(file("PROXELL.DBF"), file("Proxell.Ntx"), "PALREF");
    }

private:
    QTemporaryDir dir_;
};

} // namespace starttest
