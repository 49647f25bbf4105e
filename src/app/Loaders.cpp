/*
 * Fills the state object's in-memory tables from the knowledge-base files opened at start-up. Each
 * loader gets its tables through openTable(), which throws std::logic_error naming the file when a
 * table is missing or closed. It then clears the arrays it fills and reads every record from the
 * top. Each record pushes one entry to each of a table's arrays together, so index i means the
 * same record in all of them. loadTopicTable() and LOADARTICLES() close some tables they finish
 * with; LOADURLS() closes none.
 */
#include "app/Loaders.h"

#include "app/CitationText.h"
#include "app/State.h"
#include "kb/ArticleTables.h"
#include "kb/Topics.h"
#include "kb/WebSources.h"
#include "platform/rtl/SoundEx.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

#include <algorithm>
#include <stdexcept>

namespace app {

namespace {

// The table a loader needs; a table start-up did not open is an error naming it.
xbase::Table& openTable(const std::unique_ptr<xbase::Table>& table, const char* fileName)
{
    // A null pointer and a closed table give the same error, e.g. "KORAL.DBF is not open."
    if (!table || !table->isOpen())
        throw std::logic_error(std::string(fileName) + " is not open.");
    return *table;
}

void closeTable(std::unique_ptr<xbase::Table>& table)
{
    // Does nothing for a null or already closed table.
    if (table && table->isOpen())
        table->close();
}

// Appends CODE to CODES unless it is blank or already listed (codes of one list have one
// width, so the leading match of the array scan is equality).
void addDistinct(std::vector<std::string>& codes, const std::string& code)
{
    // Blank codes are skipped, but a kept code is stored untrimmed, as read.
    if (rtl::alltrim(code).empty())
        return;
    if (std::find(codes.begin(), codes.end(), code) == codes.end())
        codes.push_back(code);
}

} // namespace

void loadTopicTable()
{
    State& s = state();
    xbase::Table& koral = openTable(s.oKoralDbf, "KORAL.DBF");
    s.aProbeTerms.clear();
    s.aProbeMatrix.clear();
    s.aProbeSigmoid.clear();
    s.aProbeHeap.clear();
    s.aProbeSoundEx.clear();
    for (koral.goTop(); !koral.eof(); koral.skip()) {
        kb::Topic topic = kb::readTopic(koral);
        // The SoundEx code is taken before topic.text is moved into the term array; swapping these
        // lines would encode a moved-from string.
        s.aProbeSoundEx.push_back(rtl::soundex(topic.text));
        s.aProbeTerms.push_back(std::move(topic.text));
        s.aProbeMatrix.push_back(topic.matrix);
        s.aProbeSigmoid.push_back(topic.sigmoid);
        s.aProbeHeap.push_back(topic.heap);
    }
    closeTable(s.oKoralDbf);
}

void LOADARTICLES()
{
    State& s = state();

    xbase::Table& tolven = openTable(s.oTolvenDbf, "TOLVEN.DBF");
    s.aJournalFocusedTerms.clear();
    s.aJournalFocusedKeys.clear();
    s.aJournalFocusedSoundEx.clear();
    s.aJournalFuzzyTerms.clear();
    s.aJournalFuzzyKeys.clear();
    s.aJournalFuzzySoundEx.clear();
    for (tolven.goTop(); !tolven.eof(); tolven.skip()) {
        kb::JournalTerm term = kb::readJournalTerm(tolven);
        // Computed once, before the moves below, and it follows the term into whichever list the
        // fuzzy flag picks.
        const std::string code = rtl::soundex(term.text);
        if (term.fuzzy()) {
            s.aJournalFuzzyTerms.push_back(std::move(term.text));
            s.aJournalFuzzyKeys.push_back(term.key);
            s.aJournalFuzzySoundEx.push_back(code);
        } else {
            s.aJournalFocusedTerms.push_back(std::move(term.text));
            s.aJournalFocusedKeys.push_back(term.key);
            s.aJournalFocusedSoundEx.push_back(code);
        }
    }
    closeTable(s.oTolvenDbf);

    xbase::Table& varnolt = openTable(s.oVarnoltDbf, "VARNOLT.DBF");
    s.aArticleKeys.clear();
    s.aArticleTitles.clear();
    s.aArticleUrls.clear();
    for (varnolt.goTop(); !varnolt.eof(); varnolt.skip()) {
        const kb::Article article = kb::readArticle(varnolt);
        s.aArticleTitles.push_back(citation::title(article.citation));
        s.aArticleKeys.push_back(article.number);
        s.aArticleUrls.push_back(citation::url(article.citation));
    }
    // VARNOLT.DBF stays open, back at its first record.
    varnolt.goTop();

    xbase::Table& patterns = openTable(s.oVarnoltDbt, "VARNOLT.DBT");
    xbase::Table& mirva = openTable(s.oMirvaDbf, "MIRVA.DBF");
    xbase::Table& proxell = openTable(s.oProxellDbf, "PROXELL.DBF");
    s.aPatternTexts.clear();
    s.aPatternNames.clear();
    s.aPatternKeys.clear();
    for (patterns.goTop(); !patterns.eof(); patterns.skip()) {
        const kb::Pattern pattern = kb::readPattern(patterns);
        // A pattern missing its chain in MIRVA.DBF or its description in PROXELL.DBF leaves no
        // entry in any of the three pattern arrays.
        if (!kb::hasPatternChain(mirva, pattern.number))
            continue;
        std::optional<std::string> description = kb::patternDescription(proxell, pattern.number);
        if (!description)
            continue;
        s.aPatternTexts.push_back(std::move(*description));
        s.aPatternNames.push_back(pattern.name);
        s.aPatternKeys.push_back(pattern.number);
    }
    // MIRVA.DBF and PROXELL.DBF stay open; only VARNOLT.DBT is closed here.
    closeTable(s.oVarnoltDbt);
}

void LOADURLS()
{
    State& s = state();

    xbase::Table& ovrim = openTable(s.oOvrimDbf, "OVRIM.DBF");
    s.clearWebSources();
    for (ovrim.goTop(); !ovrim.eof(); ovrim.skip()) {
        const kb::WebSource source = kb::readWebSource(ovrim);
        if (!source.general())
            continue;
        kb::TitleUrl link = source.link();
        s.aWebSourceTitles.push_back(std::move(link.title));
        s.aWebSourceUrls.push_back(std::move(link.url));
        s.aWebSourceCategories.push_back(source.category);
        // Reading indexes 0 to 2 takes for granted that every source has at least three topic
        // codes.
        s.aWebSourceMin1.push_back(source.topicCodes[0]);
        s.aWebSourceMin2.push_back(source.topicCodes[1]);
        s.aWebSourceMin3.push_back(source.topicCodes[2]);
        addDistinct(s.aWebCategoryCodes, source.category);
        for (const std::string& code : source.topicCodes)
            addDistinct(s.aWebTopicCodes, code);
    }

    xbase::Table& soldex = openTable(s.oSoldexDbf, "SOLDEX.DBF");
    s.aConnoteTerms.clear();
    s.aConnoteSoundEx.clear();
    for (soldex.goTop(); !soldex.eof(); soldex.skip()) {
        std::string term = soldex.text("CONNOTE");
        s.aConnoteSoundEx.push_back(rtl::soundex(term));
        s.aConnoteTerms.push_back(std::move(term));
    }
    // SOLDEX.DBF stays open at its top, and OVRIM.DBF stays open at end of file.
    soldex.goTop();
}

} // namespace app
