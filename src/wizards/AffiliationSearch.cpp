/*
 * Looks the typed term up in the start-up term lists of app::State and fills two candidate lists,
 * focused and fuzzy. Each matcher picks a case form of the term with chooseForm, collects every
 * entry that begins with that form, and falls back to SoundEx codes when the form matches nothing.
 * The probe-term matcher also records the sigmoid and heap keys at the positions it found, and
 * SZ_ADDITIONS later widens these to every probe term that shares those keys. PREPDISPLAY turns
 * the candidates into headed, sorted display lists. computeCaseVariants must come first, because
 * chooseForm reads its three forms; run keeps that order.
 */
#include "wizards/AffiliationSearch.h"

#include "app/State.h"
#include "platform/rtl/SoundEx.h"
#include "platform/rtl/Text.h"
#include "wizards/Lookup.h"

#include <utility>

namespace wizards {

AffiliationSearch::AffiliationSearch(const app::State& state, std::string wizardTerm)
    : state_(state), cWizardTerm(std::move(wizardTerm))
{
}

void AffiliationSearch::computeCaseVariants()
{
    cProperTerm = properText(cWizardTerm);
    cUpperTerm = upperText(cWizardTerm);
    cLowerTerm = lowerText(cWizardTerm);
}

std::string AffiliationSearch::chooseForm(const std::vector<std::string>& list) const
{
    // The forms are tried in the order upper, lower, proper. The typed form is the last resort and
    // can still match a mixed-case entry: for "mRNA", none of "MRNA", "mrna" or "Mrna" begins
    // "mRNA synthesis", but "mRNA" itself does.
    for (const std::string* form : {&cUpperTerm, &cLowerTerm, &cProperTerm})
        if (lookUp(list, *form) != 0)
            return *form;
    return cWizardTerm;
}

std::vector<std::size_t> AffiliationSearch::collect(const std::vector<std::string>& texts, const std::string& form,
                                                    std::vector<std::string>& target)
{
    std::vector<std::size_t> found;
    // Each step searches from the position after the last match, so every matching position is
    // reported once and in list order. A position is returned even when addUnlessPresent refused
    // its text as already present.
    for (std::size_t p = lookUp(texts, form); p != 0; p = lookUp(texts, form, p + 1)) {
        addUnlessPresent(target, texts[p - 1]);
        found.push_back(p);
    }
    return found;
}

std::vector<std::size_t> AffiliationSearch::collectBySound(const std::vector<std::string>& codes,
                                                           const std::vector<std::string>& texts,
                                                           std::vector<std::string>& target)
{
    // The term's code is stored on every call, whichever list is being matched.
    cTermSoundEx = rtl::soundex(cWizardTerm);
    std::vector<std::size_t> found;
    // A term without letters has no code; an empty code would begin every entry and must
    // match none.
    if (cTermSoundEx.empty())
        return found;
    // Codes are matched by the look-up's prefix rule, so any code that begins with the term's code
    // counts.
    for (std::size_t p = lookUp(codes, cTermSoundEx); p != 0; p = lookUp(codes, cTermSoundEx, p + 1)) {
        // A matching code with no text at its position ends the scan; any later codes are not
        // examined.
        if (p > texts.size())
            break;
        addUnlessPresent(target, texts[p - 1]);
        found.push_back(p);
    }
    return found;
}

void AffiliationSearch::collectKeys(const std::vector<std::size_t>& positions)
{
    // The positions index aProbeTerms, and aProbeSigmoid and aProbeHeap run parallel to it; a
    // position past the end of either chain adds no key for that chain. Keys are kept without
    // repeats.
    for (const std::size_t p : positions) {
        if (p <= state_.aProbeSigmoid.size())
            addUnlessPresent(aSigmoidKeys, state_.aProbeSigmoid[p - 1]);
        if (p <= state_.aProbeHeap.size())
            addUnlessPresent(aHeapKeys, state_.aProbeHeap[p - 1]);
    }
}

void AffiliationSearch::FLTAFFILIATIONS()
{
    const std::string form = chooseForm(state_.aProbeTerms);
    const auto found = collect(state_.aProbeTerms, form, aFocusedCandidates);
    collectKeys(found);
    // The SoundEx route runs only when the case-form search found nothing; either route supplies
    // the positions whose keys were recorded above.
    if (found.empty())
        SOUNDEXFLT();
}

void AffiliationSearch::SOUNDEXFLT()
{
    collectKeys(collectBySound(state_.aProbeSoundEx, state_.aProbeTerms, aFocusedCandidates));
}

void AffiliationSearch::URLAFFILIATIONS()
{
    const std::string form = chooseForm(state_.aConnoteTerms);
    // The connotation route feeds the focused list only and records no keys.
    if (collect(state_.aConnoteTerms, form, aFocusedCandidates).empty())
        SOUNDEXURL();
}

void AffiliationSearch::SOUNDEXURL()
{
    collectBySound(state_.aConnoteSoundEx, state_.aConnoteTerms, aFocusedCandidates);
}

void AffiliationSearch::matchKeywords(const std::vector<std::string>& texts, const std::vector<std::string>& codes,
                                      std::vector<std::string>& target)
{
    const std::string form = chooseForm(texts);
    // Each journal list picks its own case form, so the focused and fuzzy keyword lists may be
    // matched with different forms of the same term.
    if (collect(texts, form, target).empty())
        collectBySound(codes, texts, target);
}

void AffiliationSearch::JRLAFFILIATIONS()
{
    matchKeywords(state_.aJournalFocusedTerms, state_.aJournalFocusedSoundEx, aFocusedCandidates);
    matchKeywords(state_.aJournalFuzzyTerms, state_.aJournalFuzzySoundEx, aFuzzyCandidates);
}

void AffiliationSearch::TOPICAFFILIATIONS()
{
    // Topic names are matched with the term exactly as typed, with no case forms and no SoundEx
    // fall-back.
    collect(state_.aTopicNames, cWizardTerm, aFocusedCandidates);
}

void AffiliationSearch::SZ_ADDITIONS()
{
    const auto expand = [this](const std::vector<std::int32_t>& keys, const std::vector<std::int32_t>& chain,
                               std::vector<std::string>& target) {
        for (const std::int32_t k : keys) {
            // Keys of 0 or less are skipped. Example: sigmoid key 12 found at chain positions 4
            // and 9 adds probe terms 4 and 9 to the focused candidates.
            if (k <= 0)
                continue;
            for (std::size_t p = lookUp(chain, k); p != 0; p = lookUp(chain, k, p + 1))
                if (p <= state_.aProbeTerms.size())
                    addUnlessPresent(target, state_.aProbeTerms[p - 1]);
        }
    };
    expand(aSigmoidKeys, state_.aProbeSigmoid, aFocusedCandidates);
    expand(aHeapKeys, state_.aProbeHeap, aFuzzyCandidates);
}

DisplayLists AffiliationSearch::PREPDISPLAY() const
{
    DisplayLists lists;
    std::vector<std::string> fuzzyWork;

    if (!aFocusedCandidates.empty()) {
        // The list holds a heading line, a blank line, then the sorted candidates, right-trimmed
        // and added under the prefix rule.
        lists.focused.push_back("Velmoran can affiliate " + cWizardTerm + " with the following.");
        lists.focused.emplace_back(" ");
        std::vector<std::string> sorted = aFocusedCandidates;
        sortCaseless(sorted);
        for (const auto& candidate : sorted)
            addUnlessPresent(lists.focused, rtl::rtrim(candidate));
    } else {
        lists.focused = {"No affiliations found for " + cWizardTerm + " matching the focused criteria.", " ",
                         "Examine for possible fuzzy affiliations."};
        lists.noFocused = true;
    }

    if (!aFuzzyCandidates.empty()) {
        for (const auto& candidate : aFuzzyCandidates) {
            const std::string trimmed = rtl::alltrim(candidate);
            // A fuzzy candidate is left out when some focused line begins with it, so a term
            // already shown as focused is not shown again.
            if (lookUp(lists.focused, trimmed) == 0)
                fuzzyWork.push_back(trimmed);
        }
        // The heading is added even when every fuzzy candidate was filtered out above; noFuzzy
        // then stays false.
        lists.fuzzy.push_back("Velmoran can affiliate " + cWizardTerm + " with the following.");
        lists.fuzzy.emplace_back(" ");
        sortCaseless(fuzzyWork);
        for (const auto& entry : fuzzyWork)
            addUnlessPresent(lists.fuzzy, rtl::rtrim(entry));
    } else {
        lists.fuzzy = {"No affiliations found for " + cWizardTerm + " matching the fuzzy criteria.", " ",
                       "Examine for possible focused affiliations."};
        lists.noFuzzy = true;
    }
    return lists;
}

DisplayLists AffiliationSearch::run()
{
    computeCaseVariants();
    FLTAFFILIATIONS();
    URLAFFILIATIONS();
    JRLAFFILIATIONS();
    TOPICAFFILIATIONS();
    SZ_ADDITIONS();
    return PREPDISPLAY();
}

} // namespace wizards
