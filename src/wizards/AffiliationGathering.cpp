/*
 * Gathers what the affiliations tree shows for one term. ASSEMBLEURLDATA finds OVRIM record
 * numbers, either through the term's own connotation key or through the first topic whose name
 * begins with the term, and addSites keeps the non-blank Book_URL texts of those records;
 * splitSites then sorts these texts and splits each into a title and a URL. ASSEMBLEFLTDATA
 * collects the probe terms that share the term's sigmoid or heap key. ASSEMBLEJRLDATA follows the
 * journal key to article numbers and builds an ArticleRecord from each citation. A blank term, or
 * a needed table that is absent or closed, adds nothing. splitSites reads aSiteTexts, so it
 * belongs after ASSEMBLEURLDATA.
 */
#include "wizards/AffiliationGathering.h"

// Before any Qt header: the chain shapes have a member that Qt's keywords would take.
#include "kb/PointerBlock.h"

#include "app/CitationText.h"
#include "app/State.h"
#include "kb/TitleUrl.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "wizards/Lookup.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace wizards {

namespace {

// A null pointer counts as closed, so one test covers both an absent table and a closed one.
bool isOpen(const std::unique_ptr<xbase::Table>& table)
{
    return table && table->isOpen();
}

} // namespace

ArticleRecord makeArticleRecord(std::int32_t number, std::string_view citation)
{
    ArticleRecord record;
    record.number = number;

    std::string title = app::citation::titleExtract(citation);
    // Example: an 80-character title keeps its first 70 characters and gains " . .", 74 in all; a
    // title of exactly 70 stays whole.
    if (rtl::length(title) > 70)
        title = rtl::left(title, 70) + " . .";
    record.titleItem = std::move(title);
    record.url = app::citation::url(citation);
    record.plainCitation = app::citation::plainForm(citation);
    record.rtfSource = app::citation::rtfForm(citation);
    return record;
}

AffiliationGathering::AffiliationGathering(app::State& state, std::string term)
    : state_(state), term_(std::move(term))
{
}

void AffiliationGathering::addSites(const std::vector<std::int32_t>& recordNumbers)
{
    if (!isOpen(state_.oOvrimDbf))
        return;
    xbase::Table& sources = *state_.oOvrimDbf;
    for (const std::int32_t recNo : recordNumbers) {
        // A record number the table cannot position on leaves it at end of file, and that record
        // is skipped rather than read.
        sources.goTo(recNo);
        if (sources.eof())
            continue;
        const std::string text = sources.text("Book_URL");
        // The blank test uses the trimmed text, but the untrimmed text is what gets kept; a text
        // that begins an already kept text is not added.
        if (!rtl::alltrim(text).empty())
            addUnlessPresent(aSiteTexts, text);
    }
}

void AffiliationGathering::ASSEMBLEURLDATA()
{
    // A blank term names nothing: it would begin every key and every topic name.
    if (rtl::alltrim(term_).empty() || !isOpen(state_.oSoldexDbf))
        return;
    xbase::Table& connotations = *state_.oSoldexDbf;
    // When the term's key is found, the connotation route is taken alone; the topic route below
    // runs only when the seek fails.
    if (connotations.seek(std::string_view(term_))) {
        addSites(kb::walkChain(connotations, kb::chains::soldexDbf));
        return;
    }

    // The topic route: the first topic whose name begins with the term.
    std::vector<std::string> codes;
    std::vector<std::string> names;
    // Settings entries from the 151st on are read as topic lines: three characters of code, then
    // the trimmed name from the fifth character. With 160 entries, this builds 10 pairs; with
    // fewer than 151, none, and k stays 0.
    for (std::size_t n = 151; n <= state_.aSettings.size(); ++n) {
        const std::string& line = state_.aSettings[n - 1];
        codes.push_back(rtl::left(line, 3));
        names.push_back(rtl::alltrim(rtl::substr(line, 5)));
    }
    // codes and names grow together, so the position k found among the names also indexes the
    // matching code.
    const std::size_t k = lookUp(names, term_);
    if (k == 0 || !isOpen(state_.oTrenavoDbf))
        return;
    xbase::Table& topics = *state_.oTrenavoDbf;
    const std::string code = rtl::alltrim(codes[k - 1]);
    if (code.empty() || !topics.seek(std::string_view(code)))
        return;
    addSites(kb::walkChain(topics, kb::chains::trenavoDbf));
}

void AffiliationGathering::splitSites()
{
    // Sorting comes before the repeat test, so among equal titles the first text in caseless order
    // gives the kept URL.
    sortCaseless(aSiteTexts);
    for (const auto& text : aSiteTexts) {
        const kb::TitleUrl parts = kb::splitTitleUrl(rtl::rtrim(text));
        // Only the same title is a repeat: the look-up's prefix rule would drop "Neuron" after
        // "Neuron doctrine".
        if (std::find(aSiteTitles.begin(), aSiteTitles.end(), parts.title) != aSiteTitles.end())
            continue;
        aSiteTitles.push_back(parts.title);
        aSiteUrls.push_back(rtl::rtrim(parts.url));
    }
}

void AffiliationGathering::ASSEMBLEFLTDATA(const std::function<void()>& midway)
{
    const bool named = !rtl::alltrim(term_).empty();
    // This is the 1-based position of the first probe term that begins with the term, or 0 when
    // the term is blank or no probe term matches; the same position indexes both chains.
    const std::size_t k = named ? lookUp(state_.aProbeTerms, term_) : 0;
    std::vector<std::string> terms;
    const auto scan = [&](const std::vector<std::int32_t>& chain) {
        // Example: k = 3 with chain {5, 0, 7, 7} gives key 7; the look-ups then find positions 3
        // and 4, so probe terms 3 and 4 are added. A k past the end of the chain, or a key of 0 or
        // less, adds nothing.
        const std::int32_t key = k > 0 && k <= chain.size() ? chain[k - 1] : 0;
        if (key <= 0)
            return;
        for (std::size_t j = lookUp(chain, key); j != 0; j = lookUp(chain, key, j + 1))
            if (j <= state_.aProbeTerms.size())
                addUnlessPresent(terms, rtl::rtrim(state_.aProbeTerms[j - 1]));
    };
    scan(state_.aProbeSigmoid);
    // The callback runs only when one was given, and always between the two scans.
    if (midway)
        midway();
    scan(state_.aProbeHeap);
    sortCaseless(terms);
    for (const auto& term : terms)
        addUnlessPresent(aCitationItems, term + "..");
}

void AffiliationGathering::ASSEMBLEJRLDATA()
{
    if (rtl::alltrim(term_).empty())
        return;
    std::int32_t key = 0;
    // The focused keyword list is tried first, and the fuzzy list only when the focused list has
    // no match; with neither, nothing is gathered. A position past the end of its keys list leaves
    // key at 0, which is still sought.
    if (const std::size_t k = lookUp(state_.aJournalFocusedTerms, term_); k != 0) {
        if (k <= state_.aJournalFocusedKeys.size())
            key = state_.aJournalFocusedKeys[k - 1];
    } else if (const std::size_t f = lookUp(state_.aJournalFuzzyTerms, term_); f != 0) {
        if (f <= state_.aJournalFuzzyKeys.size())
            key = state_.aJournalFuzzyKeys[f - 1];
    } else {
        return;
    }
    if (!isOpen(state_.oTolvenDbt) || !state_.oTolvenDbt->seek(static_cast<double>(key)))
        return;
    for (const std::int32_t number : kb::walkChain(*state_.oTolvenDbt, kb::chains::tolvenDbt))
        addUnlessPresent(aArticleNumbers, number);

    if (!isOpen(state_.oVarnoltDbf))
        return;
    xbase::Table& citations = *state_.oVarnoltDbf;
    // Article numbers missing from the citation table are skipped, so articles can be shorter than
    // aArticleNumbers.
    for (const std::int32_t number : aArticleNumbers) {
        if (!citations.seek(static_cast<double>(number)))
            continue;
        articles.push_back(makeArticleRecord(number, citations.text("Prelt")));
    }
    // The sort is stable on the upper-cased titles, so titles that differ only in case keep their
    // chain order.
    std::stable_sort(articles.begin(), articles.end(), [](const ArticleRecord& a, const ArticleRecord& b) {
        return QString::fromStdString(a.titleItem).toUpper() < QString::fromStdString(b.titleItem).toUpper();
    });
    for (const auto& record : articles)
        addUnlessPresent(aArticleItems, record.titleItem + " .");
}

} // namespace wizards
