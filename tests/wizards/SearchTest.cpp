// The next wizard's search over the start-up lists: case forms, SoundEx fall-backs, chain keys
// and the display lists.

#include "app/State.h"
#include "platform/rtl/SoundEx.h"
#include "wizards/AffiliationSearch.h"
#include "wizards/Lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Pads to the 46-character field, for example "Zeta" gets 42 blanks. Text that is already 46
// characters or longer comes back unchanged.
std::string padded(const std::string& text)
{
    return text + std::string(text.size() < 46 ? 46 - text.size() : 0, ' ');
}

// One SoundEx code per text, in the same order, taken from the padded text as the fixtures store
// it.
std::vector<std::string> codesOf(const std::vector<std::string>& texts)
{
    std::vector<std::string> codes;
    for (const auto& text : texts)
        codes.push_back(rtl::soundex(text));
    return codes;
}

// Seven probe terms, with focused (sigmoid) and fuzzy (heap) keys, where 0 means no key. Key 11
// links "terror cells" and "Cells", key 21 is "terror cells" alone, and key 23 links "Markets" and
// "Market failure".
class Search : public ::testing::Test {
protected:
    void SetUp() override
    {
        // State is reset before seeding so no list from an earlier test survives, and TearDown
        // resets it again.
        app::resetState();
        auto& s = app::state();
        s.aProbeTerms = {padded("Terrorism"), padded("terror cells"), padded("Robert's rules"), padded("Markets"),
                         padded("Market failure"), padded("Cells"), padded("Zeta")};
        s.aProbeSigmoid = {10, 11, 12, 0, 13, 11, 10};
        s.aProbeHeap = {20, 21, 22, 23, 23, 0, 0};
        s.aProbeSoundEx = codesOf(s.aProbeTerms);
        s.aConnoteTerms = {padded("Terror"), padded("Rupert")};
        s.aConnoteSoundEx = codesOf(s.aConnoteTerms);
        s.aJournalFocusedTerms = {padded("TERRORISM STUDIES")};
        s.aJournalFocusedSoundEx = codesOf(s.aJournalFocusedTerms);
        s.aJournalFuzzyTerms = {padded("Terror networks"), padded("Market")};
        s.aJournalFuzzySoundEx = codesOf(s.aJournalFuzzyTerms);
        // Topic names are not padded, which is why "terror in art" appears unpadded among the
        // candidates.
        s.aTopicNames = {"Terror and the state", "terror in art", "Market economies"};
    }
    void TearDown() override { app::resetState(); }

    wizards::DisplayLists run(const std::string& term)
    {
        wizards::AffiliationSearch search(app::state(), term);
        return search.run();
    }
};

TEST(Lookup, EntriesBeginningWithTheTextMatch)
{
    const Lines list = {"Terrorism", "terror", "Ter"};
    // lookUp returns a 1-based position, or 0 when nothing matches. Matching is by prefix and
    // case-sensitive: "terr" skips "Terrorism" and finds entry 2.
    EXPECT_EQ(wizards::lookUp(list, "terr"), 2u) << "letter case counts";
    EXPECT_EQ(wizards::lookUp(list, "Ter"), 1u) << "the first entry that begins with it";
    // The third argument is the 1-based start. Starting at 2 skips "Terrorism", "terror" is
    // rejected on case, and "Ter" is found at 3.
    EXPECT_EQ(wizards::lookUp(list, "Ter", 2), 3u) << "a scan from a later position";
    EXPECT_EQ(wizards::lookUp(list, "Terror "), 0u) << "trailing blanks take part";
    EXPECT_EQ(wizards::lookUp(list, ""), 1u) << "an empty text matches every entry";
    // The same scan works on integers: 5 from position 2 skips entry 1 and 7, and finds entry 3.
    EXPECT_EQ(wizards::lookUp(std::vector<std::int32_t>{5, 7, 5}, 5, 2), 3u);

    Lines grown = {"Terrorism"};
    // The test is prefix, not equality. "Terrorism" begins with "Terror", so "Terror" is refused,
    // while "Terrorist" is not a prefix of any entry and is added.
    EXPECT_FALSE(wizards::addUnlessPresent(grown, "Terror")) << "an entry already begins with it";
    EXPECT_TRUE(wizards::addUnlessPresent(grown, "Terrorist"));
    EXPECT_EQ(wizards::properText("eCONOMY"), "Economy");
    // properText upper-cases the first letter and lower-cases the rest, non-ASCII letters
    // included.
    EXPECT_EQ(wizards::properText("élan VITAL"), "Élan vital");
}

TEST_F(Search, OneCaseFormPerListAndEverySourceOfTerms)
{
    // "terror": upper finds nothing among the probe terms, lower finds "terror cells" before
    // the proper form could find "Terrorism".
    wizards::AffiliationSearch search(app::state(), "terror");
    // The steps are called one by one so the candidate lists can be checked between them.
    search.computeCaseVariants();
    search.FLTAFFILIATIONS();
    EXPECT_EQ(search.focusedCandidates(), Lines{padded("terror cells")});
    // Keys 11 and 21 are the focused and fuzzy keys at index 1, the index of "terror cells".
    EXPECT_EQ(search.sigmoidKeys(), (std::vector<std::int32_t>{11}));
    EXPECT_EQ(search.heapKeys(), (std::vector<std::int32_t>{21}));

    search.URLAFFILIATIONS();   // proper form "Terror"
    search.JRLAFFILIATIONS();   // upper form on the focused keywords, proper on the fuzzy ones
    search.TOPICAFFILIATIONS(); // as typed only: "terror in art"
    search.SZ_ADDITIONS();      // key 11 brings "Cells"; key 21 only "terror cells" again
    EXPECT_EQ(search.focusedCandidates(),
              (Lines{padded("terror cells"), padded("Terror"), padded("TERRORISM STUDIES"), "terror in art",
                     padded("Cells")}));
    EXPECT_EQ(search.fuzzyCandidates(), (Lines{padded("Terror networks"), padded("terror cells")}));

    const auto lists = search.PREPDISPLAY();
    // The display list is a header with the term as typed, a spacer, then trimmed terms sorted
    // without regard to case. "Terror" sorts before "terror cells" because it is shorter, and
    // "terror cells" before "terror in art" because a blank sorts before "i".
    EXPECT_EQ(lists.focused, (Lines{"Velmoran can affiliate terror with the following.", " ", "Cells", "Terror",
                                    "terror cells", "terror in art", "TERRORISM STUDIES"}));
    EXPECT_EQ(lists.fuzzy, (Lines{"Velmoran can affiliate terror with the following.", " ", "Terror networks"}))
        << "terror cells is dropped: the focused list holds it";
    EXPECT_FALSE(lists.noFocused);
    EXPECT_FALSE(lists.noFuzzy);
}

TEST_F(Search, SoundExFindsWhatNoCaseFormBegins)
{
    // "Robbert" begins nothing; it sounds like "Robert's rules" (R163) and "Rupert" (R163).
    const auto lists = run("Robbert");
    // Neither entry begins with any case form of "Robbert". Both arrive through the shared SoundEx
    // code, one from the probe terms and one from the connote terms.
    EXPECT_EQ(lists.focused, (Lines{"Velmoran can affiliate Robbert with the following.", " ", "Robert's rules",
                                    "Rupert"}));
    EXPECT_EQ(lists.fuzzy, (Lines{"Velmoran can affiliate Robbert with the following.", " "}))
        << "the fuzzy key 22 brings only the term itself, which the focused list holds";
    EXPECT_FALSE(lists.noFuzzy) << "the decision is taken before the focused terms are dropped";
}

TEST_F(Search, ChainKeysBringTheirTerms)
{
    // "Markets" has no focused key: it adds no focused terms, but its fuzzy key 23 brings
    // "Market failure"; the fuzzy keyword "Market" (found by its SoundEx code) goes again.
    wizards::AffiliationSearch search(app::state(), "markets");
    const auto lists = search.run();
    // "Markets" is the only focused term; its zero focused key adds nothing more.
    EXPECT_EQ(lists.focused, (Lines{"Velmoran can affiliate markets with the following.", " ", "Markets"}));
    EXPECT_EQ(lists.fuzzy, (Lines{"Velmoran can affiliate markets with the following.", " ", "Market failure"}))
        << "\"Market\" is the beginning of the focused line \"Markets\" and is dropped";
}

// name becomes the instance name through the lambda at the end of INSTANTIATE_TEST_SUITE_P.
struct NoResultCase {
    const char* name;
    const char* term;
};

class NoResult : public Search, public ::testing::WithParamInterface<NoResultCase> {};

TEST_P(NoResult, GivesTheThreeLineForms)
{
    const std::string term = GetParam().term;
    const auto lists = run(term);
    // Both no-result lists are a header naming the term, a spacer, and advice pointing to the
    // other page, and both flags are set.
    EXPECT_EQ(lists.focused, (Lines{"No affiliations found for " + term + " matching the focused criteria.", " ",
                                    "Examine for possible fuzzy affiliations."}));
    EXPECT_EQ(lists.fuzzy, (Lines{"No affiliations found for " + term + " matching the fuzzy criteria.", " ",
                                  "Examine for possible focused affiliations."}));
    EXPECT_TRUE(lists.noFocused);
    EXPECT_TRUE(lists.noFuzzy);
}

// The three cases are a word found nowhere, digits that have no letters for SoundEx, and a term
// longer than the 46-character field.
INSTANTIATE_TEST_SUITE_P(
    Terms, NoResult,
    ::testing::Values(NoResultCase{"NoMatchAnywhere", "Quixotic"},
                      NoResultCase{"NoLettersHasNoSoundAlike", "1234"},
                      NoResultCase{"LongerThanTheField", "Zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Search, TheHeaderShowsTheTermAsTyped)
{
    const auto lists = run(" ZETA ");
    // No case form of " ZETA " begins an entry; its SoundEx code Z300 finds "Zeta".
    EXPECT_EQ(lists.focused.front(), "Velmoran can affiliate  ZETA  with the following.");
    EXPECT_EQ(lists.focused.back(), "Zeta");
}

TEST_F(Search, ATrailingBlankOnlyMatchesABlankAfterTheWord)
{
    auto& s = app::state();
    s.aTopicNames = {"Cellsfold", "Cells of life"};
    wizards::AffiliationSearch search(s, "Cells ");
    search.computeCaseVariants();
    search.TOPICAFFILIATIONS();
    // The trailing blank takes part in the prefix test. "Cells " matches "Cells of life" but not
    // "Cellsfold", and topics are searched only as typed.
    EXPECT_EQ(search.focusedCandidates(), Lines{"Cells of life"});
}

} // namespace
