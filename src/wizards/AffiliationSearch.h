#pragma once
// The search of the next wizard: the typed term is looked up in the term lists start-up built
// (probe terms, connotation terms, e-journal keywords, topic names), in several case forms and
// by SoundEx, and what is found becomes the focused and fuzzy display lists the probe pages
// show. The search dialog INITIAL holds one and runs it; it reads the lists of app::State and
// touches no table.

#include <cstdint>
#include <string>
#include <vector>

namespace app {
struct State;
}

namespace wizards {

// The two display lists and their no-result flags.
struct DisplayLists {
    std::vector<std::string> focused;
    std::vector<std::string> fuzzy;
    bool noFocused = false;
    bool noFuzzy = false;
};

class AffiliationSearch {
public:
    // The search of cWizardTerm over the lists of STATE.
    AffiliationSearch(const app::State& state, std::string wizardTerm);

    // The case variants of the typed term.
    void computeCaseVariants();

    // The matchers, in the order the search runs them.
    void FLTAFFILIATIONS();
    void SOUNDEXFLT();
    void URLAFFILIATIONS();
    void SOUNDEXURL();
    void JRLAFFILIATIONS();
    void TOPICAFFILIATIONS();
    void SZ_ADDITIONS();

    // The display lists made from the candidate sets.
    DisplayLists PREPDISPLAY() const;

    // Every step above, in order.
    DisplayLists run();

    const std::vector<std::string>& focusedCandidates() const { return aFocusedCandidates; }
    const std::vector<std::string>& fuzzyCandidates() const { return aFuzzyCandidates; }
    const std::vector<std::int32_t>& sigmoidKeys() const { return aSigmoidKeys; }
    const std::vector<std::int32_t>& heapKeys() const { return aHeapKeys; }

private:
    // The form of the term to scan LIST with: the first of upper, lower and proper case that
    // begins an entry, else the term as typed.
    std::string chooseForm(const std::vector<std::string>& list) const;
    // Adds every entry of TEXTS that begins with FORM to TARGET; answers the positions found.
    std::vector<std::size_t> collect(const std::vector<std::string>& texts, const std::string& form,
                                     std::vector<std::string>& target);
    // The same through the SoundEx codes: the entries of TEXTS whose code equals the term's.
    std::vector<std::size_t> collectBySound(const std::vector<std::string>& codes,
                                            const std::vector<std::string>& texts,
                                            std::vector<std::string>& target);
    // One journal list with its own case form and fall-back.
    void matchKeywords(const std::vector<std::string>& texts, const std::vector<std::string>& codes,
                       std::vector<std::string>& target);
    void collectKeys(const std::vector<std::size_t>& positions);

    const app::State& state_;
    std::string cWizardTerm;
    std::string cUpperTerm;
    std::string cLowerTerm;
    std::string cProperTerm;
    std::string cTermSoundEx;
    std::vector<std::string> aFocusedCandidates;
    std::vector<std::string> aFuzzyCandidates;
    std::vector<std::int32_t> aSigmoidKeys;
    std::vector<std::int32_t> aHeapKeys;
};

} // namespace wizards
