// The sample knowledge base, built from data/sample-kb, checked, and read back through the
// table layouts and the readers the program uses.

#include "TestFolder.h"

#include "Checker.h"
#include "TextRules.h"

#include "kb/ArticleTables.h"
#include "kb/Element.h"
#include "kb/Layouts.h"
#include "kb/Metaphors.h"
#include "kb/ProbeTable.h"
#include "kb/TitleUrl.h"
#include "kb/Topics.h"
#include "kb/WebIndexes.h"
#include "kb/WebSources.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using kbtooltest::builtSample;
using testing::ElementsAre;
using testing::HasSubstr;
namespace L = kb::layouts;

// Opens a table of the built sample and selects its index when the layout names one. EXPECT rather
// than ASSERT lets the table still be returned if setting the index fails.
std::unique_ptr<xbase::Table> open(const kb::TableLayout& layout)
{
    auto table = xbase::Table::open(builtSample(), layout.fileName, {true, true});
    if (!layout.indexName.empty()) {
        EXPECT_TRUE(table->setIndex(layout.indexName)) << layout.indexFileName();
    }
    return table;
}

// The topics in record order, by their text without trailing blanks.
std::map<std::string, kb::Topic> topicsByText()
{
    auto koral = open(L::koralDbf());
    std::map<std::string, kb::Topic> topics;
    // Topics are keyed by their text with trailing blanks removed, so lookups use the plain text.
    // emplace keeps the first topic when two share a text.
    for (koral->goTop(); !koral->eof(); koral->skip()) {
        const kb::Topic topic = kb::readTopic(*koral);
        topics.emplace(rtl::rtrim(topic.text), topic);
    }
    return topics;
}

// Reads the ART field of one KORAL.DBT record, opening the table again on every call.
std::string setting(std::int64_t record)
{
    auto settings = open(L::koralDbt());
    settings->goTo(record);
    return settings->text("ART");
}

// The built sample must pass the check with no problems and 18 tables, and each table must open
// with as many fields as its layout lists.
TEST(SampleBuild, PassesTheCheckWithEveryTableInItsLayout)
{
    const kbtool::CheckReport report = kbtool::checkKnowledgeBase(builtSample());
    EXPECT_THAT(report.problems, testing::IsEmpty());
    EXPECT_EQ(report.tables, 18u);

    // Record counts are pinned only for these tables; three of them must hold no records. The
    // remaining tables are checked only for their field count.
    const std::map<std::string, std::int64_t> expectedCounts{
        {"KORAL.DBF", 54},   {"DRAVELIN.DBF", 300}, {"PELK.DBF", 137}, {"VARNOLT.DBF", 100},
        {"TOLVEN.DBF", 43},  {"VARNOLT.DBT", 14},   {"PROXELL.DBF", 14}, {"OVRIM.DBF", 241},
        {"MASTEN.DBT", 0},   {"MIRVA.DBT", 0},      {"OVRIM.DBT", 0}};
    for (const kb::TableLayout* layout : L::all()) {
        auto table = open(*layout);
        EXPECT_EQ(table->fieldCount(), int(layout->fields.size())) << layout->fileName;
        if (const auto count = expectedCounts.find(layout->fileName); count != expectedCounts.end()) {
            EXPECT_EQ(table->recCount(), count->second) << layout->fileName;
        }
    }
}

TEST(SampleBuild, TopicsLeadToTheirChainsWithContinuationBlocks)
{
    const auto topics = topicsByText();
    ASSERT_GE(topics.size(), 40u);
    auto masten = open(L::mastenDbf());

    // The survey's untrimmed text is 46 characters long, so it fills its field with no trailing
    // blank.
    const kb::Topic& survey = topics.at("How science knows: a survey of the whole field");
    EXPECT_EQ(survey.text.size(), 46u) << "the topic fills its field";
    // Key 1's focused chain of 120 entries runs from record 1 through its continuation blocks. The
    // checked positions sit at the one-digit 51st entry, later in the chain, and at its end.
    const auto focused = kb::elementChain(*masten, survey.sigmoid);
    ASSERT_EQ(focused.size(), 120u);
    EXPECT_EQ(focused[49], 100);
    EXPECT_EQ(focused[50], 1) << "a metaphor record in the one-digit 51st slot";
    EXPECT_EQ(focused[101], 2);
    EXPECT_EQ(focused.back(), 168);
    // The fuzzy chain, found under the topic's heap key, is read the same way and holds 134
    // entries.
    const auto fuzzy = kb::elementChain(*masten, survey.heap);
    ASSERT_EQ(fuzzy.size(), 134u);
    EXPECT_EQ(fuzzy[50], 3);
    EXPECT_EQ(fuzzy[101], 4);

    // Shared chains: two topics with one focused key, three with one fuzzy key.
    EXPECT_EQ(topics.at("Falsificationism (Popper)").sigmoid, topics.at("Falsifiability").sigmoid);
    // Topics that share a key share one chain: the fuzzy chain of Scientific method holds 66
    // entries, while its focused chain holds just five.
    EXPECT_EQ(topics.at("Scientific method").heap, topics.at("Experiments and controls").heap);
    EXPECT_EQ(kb::elementChain(*masten, topics.at("Scientific method").heap).size(), 66u);
    EXPECT_THAT(kb::elementChain(*masten, topics.at("Scientific method").sigmoid), ElementsAre(51, 52, 53, 54, 55));

    // Empty cases: a focused chain that holds nothing, a topic without chains, one without a fuzzy chain.
    const kb::Topic& open = topics.at("Open questions at the frontier");
    // A nonzero key whose chain is empty, unlike key 0, which the next topics use to mean they
    // have no chain.
    EXPECT_GT(open.sigmoid, 0);
    EXPECT_TRUE(kb::elementChain(*masten, open.sigmoid).empty());
    EXPECT_THAT(kb::elementChain(*masten, open.heap), ElementsAre(185, 195, 215));
    EXPECT_EQ(topics.at("Science and the arts").sigmoid, 0);
    EXPECT_EQ(topics.at("Science and the arts").heap, 0);
    EXPECT_EQ(topics.at("The ozone layer").heap, 0);

    EXPECT_TRUE(kb::offersRelata(*masten, topics.at("Scientific method").sigmoid));
    EXPECT_FALSE(kb::offersRelata(*masten, topics.at("Discovery and serendipity").sigmoid));
}

TEST(SampleBuild, ElementsCarryTextsObservationsSourcesAffiliationsAndRelata)
{
    auto dravelin = open(L::dravelinDbf());
    auto pelk = open(L::pelkDbf());
    const auto topics = topicsByText();

    // Element 57 is looked up by number and checked for its affiliation numbers, related topics
    // and topic codes. An unused topic code reads back as three blanks.
    const auto element = kb::lookUpElement(*dravelin, 57);
    ASSERT_TRUE(element.has_value());
    EXPECT_THAT(element->text, HasSubstr("A theory is <B>falsifiable<b> if"));
    EXPECT_THAT(element->soWhat, HasSubstr("what would show"));
    EXPECT_THAT(element->affiliationNumbers(), ElementsAre(8, 29)); // Map and territory, Falsification
    EXPECT_THAT(element->relatedB(), ElementsAre(topics.at("Falsifiability").matrix, topics.at("Knowledge and belief").matrix));
    EXPECT_THAT(element->relatedC(), ElementsAre(topics.at("Science and society").matrix));
    EXPECT_EQ(element->topicCodes[0], "phs");
    EXPECT_EQ(element->topicCodes[2], "   ");
    // The element's source number leads through PELK.DBF to its source text.
    const auto source = kb::sourceText(*pelk, element->source);
    ASSERT_TRUE(source.has_value());
    EXPECT_THAT(*source, HasSubstr("Karl R. Popper"));

    // Windows-1252 text beyond ASCII reads back as written.
    const auto einstein = kb::lookUpElement(*dravelin, 187);
    ASSERT_TRUE(einstein.has_value());
    EXPECT_THAT(einstein->text, HasSubstr("E = mc²"));
    EXPECT_THAT(kb::lookUpElement(*dravelin, 297)->text, HasSubstr("Wilhelm Conrad Röntgen"));

    // Every one of the 250 elements has a source text and a "So What!" text.
    int elements = 0;
    // Records numbered 50 and below are skipped. The other 250 are counted as elements, and each
    // is checked for a source text and a nonempty soWhat.
    for (dravelin->goTop(); !dravelin->eof(); dravelin->skip()) {
        const kb::ElementRecord record = kb::readElement(*dravelin);
        if (record.number <= 50)
            continue;
        ++elements;
        EXPECT_TRUE(kb::sourceText(*pelk, record.source).has_value()) << record.number;
        EXPECT_FALSE(record.soWhat.empty()) << record.number;
    }
    EXPECT_EQ(elements, 250);
}

TEST(SampleBuild, MetaphorLinesAndRecordsAgree)
{
    std::vector<kb::Metaphor> metaphors;
    // Settings records 21 to 70 hold the metaphor lines, and lines that do not parse are left out.
    // So 47 of the 50 give metaphors, and number 48 is one that no line carries.
    for (std::int64_t n = 21; n <= 70; ++n) {
        if (const auto metaphor = kb::parseMetaphorLine(setting(n)))
            metaphors.push_back(*metaphor);
    }
    EXPECT_EQ(metaphors.size(), 47u) << "three numbers are reserved";
    EXPECT_EQ(kb::findMetaphor(metaphors, 48), nullptr);
    ASSERT_NE(kb::findMetaphor(metaphors, 5), nullptr);
    EXPECT_EQ(kb::findMetaphor(metaphors, 5)->name, "Variation and selection");

    auto dravelin = open(L::dravelinDbf());
    auto pelk = open(L::pelkDbf());
    for (const auto& metaphor : metaphors) {
        // Each metaphor is fetched both by record number and by index key. Both lookups must find
        // it with the same text, and the record lookup must carry a source.
        const auto byRecord = kb::metaphorByRecord(*dravelin, *pelk, metaphor.number);
        const auto byKey = kb::metaphorByKey(*dravelin, *pelk, metaphor.number);
        ASSERT_TRUE(byRecord && byKey) << metaphor.name;
        EXPECT_EQ(byRecord->text, byKey->text);
        EXPECT_TRUE(byRecord->sourceText.has_value()) << metaphor.name;
    }
    EXPECT_THAT(kb::metaphorByRecord(*dravelin, *pelk, 1)->text, HasSubstr("To reason by <B>analogy<b>"));
}

TEST(SampleBuild, SettingsHoldTheTextsTheWindowsShow)
{
    // Record 5 must not hold the first-run marker, and record 6 holds the base's title.
    EXPECT_NE(rtl::rtrim(setting(5)), kb::kFirstRunMarker) << "the first run shows the welcome page";
    EXPECT_EQ(rtl::rtrim(setting(6)), "How Science Knows — sample knowledge base");
    // Equal trimmed and untrimmed lengths show that record 1 has no trailing blank, and
    // storedLength confirms its 160 stored characters.
    EXPECT_EQ(rtl::rtrim(setting(1)).size(), std::string(setting(1)).size()) << "record 1 fills its 160 characters";
    EXPECT_EQ(kbtool::storedLength(setting(1)), 160u);
    for (const std::int64_t record : {7, 8, 10, 12, 13, 14})
        EXPECT_FALSE(rtl::rtrim(setting(record)).empty()) << "settings record " << record;
    // Records 71 and 151 begin with codes: a two-letter code followed by a blank, and a
    // three-letter code followed by a blank.
    EXPECT_EQ(setting(71).substr(0, 3), "PH ");
    EXPECT_EQ(setting(151).substr(0, 4), "phy ");
}

TEST(SampleBuild, ArticlesParseAsTheLoaderCutsThem)
{
    auto varnolt = open(L::varnoltDbf());
    int articles = 0;
    for (varnolt->goTop(); !varnolt->eof(); varnolt->skip()) {
        const kb::Article article = kb::readArticle(*varnolt);
        kbtool::CitationParts parts;
        EXPECT_EQ(kbtool::citationProblem(rtl::rtrim(article.citation), &parts), std::nullopt) << article.number;
        EXPECT_FALSE(rtl::alltrim(parts.title).empty()) << article.number;
        EXPECT_TRUE(parts.url.rfind("https://", 0) == 0) << article.number;
        ++articles;
    }
    EXPECT_EQ(articles, 100);

    const auto longest = kb::lookUpArticle(*varnolt, 77);
    ASSERT_TRUE(longest.has_value());
    // Article 77's citation equals its trimmed form, so the field has no trailing blank. Its URL
    // must still be split out when the field is full.
    EXPECT_EQ(rtl::rtrim(longest->citation), longest->citation) << "the citation fills all 300 characters";
    kbtool::CitationParts parts;
    kbtool::citationProblem(longest->citation, &parts);
    EXPECT_EQ(parts.url, "https://en.wikipedia.org/wiki/Alfred_Russel_Wallace");
    EXPECT_THAT(kb::lookUpArticle(*varnolt, 28)->citation, HasSubstr("Delbrück"));
}

TEST(SampleBuild, JournalTermsAndPatternsReachTheirArticles)
{
    auto tolven = open(L::tolvenDbf());
    auto tolvenDbt = open(L::tolvenDbt());
    std::map<std::string, kb::JournalTerm> terms;
    for (tolven->goTop(); !tolven->eof(); tolven->skip()) {
        const kb::JournalTerm term = kb::readJournalTerm(*tolven);
        terms.emplace(rtl::rtrim(term.text), term);
    }
    const kb::JournalTerm& landmark = terms.at("Landmark papers across the sciences, 1763-2015");
    EXPECT_EQ(landmark.text.size(), 46u);
    EXPECT_TRUE(landmark.fuzzy());
    // The fuzzy landmark term leads through TOLVEN.DBT to 100 articles, with article 1 at index
    // 50.
    const auto articles = kb::termArticles(*tolvenDbt, landmark.key);
    ASSERT_EQ(articles.size(), 100u);
    EXPECT_EQ(articles[50], 1) << "article 1 in the one-digit 51st slot";
    EXPECT_FALSE(terms.at("DNA structure").fuzzy());
    EXPECT_THAT(kb::termArticles(*tolvenDbt, terms.at("DNA structure").key), ElementsAre(1, 24, 25, 26, 82, 83));
    // A term whose chain is empty gives no articles.
    EXPECT_TRUE(kb::termArticles(*tolvenDbt, terms.at("Citizen science").key).empty());

    auto mirva = open(L::mirvaDbf());
    auto proxell = open(L::proxellDbf());
    auto names = open(L::varnoltDbt());
    int patterns = 0;
    // Each of the 14 pattern names must have a chain in MIRVA.DBF and a description in
    // PROXELL.DBF. Pattern 13 also checks a full-width name and a 60-article chain.
    for (names->goTop(); !names->eof(); names->skip()) {
        const kb::Pattern pattern = kb::readPattern(*names);
        ++patterns;
        EXPECT_TRUE(kb::hasPatternChain(*mirva, pattern.number)) << pattern.number;
        EXPECT_TRUE(kb::patternDescription(*proxell, pattern.number).has_value()) << pattern.number;
        if (pattern.number == 13) {
            EXPECT_EQ(rtl::rtrim(pattern.name), pattern.name) << "the name fills all 95 characters";
            EXPECT_EQ(kb::patternArticles(*mirva, 13).size(), 60u) << "a chain with a continuation block";
        }
    }
    EXPECT_EQ(patterns, 14);
    // Pattern 14's description is the text pending, the same value dbfread prints for the 14th
    // passage.
    EXPECT_EQ(kb::patternDescription(*proxell, 14), "pending");
}

TEST(SampleBuild, WebSourcesTheirOwnersConnotationsAndTopicCodes)
{
    auto ovrim = open(L::ovrimDbf());
    int general = 0;
    bool barTitle = false;
    bool fullField = false;
    // Web sources are visited by record number with goTo, from 1 to recCount, independent of any
    // index order.
    for (std::int64_t r = 1; r <= ovrim->recCount(); ++r) {
        ovrim->goTo(r);
        const kb::WebSource source = kb::readWebSource(*ovrim);
        const kb::TitleUrl link = source.link();
        EXPECT_TRUE(link.url.rfind("https://", 0) == 0) << r;
        general += source.general() ? 1 : 0;
        // A title containing '|' must come back whole, with the URL still separated from it.
        if (rtl::rtrim(link.title) == "Kuhn | Popper: Lakatos and the 1965 London colloquium") {
            barTitle = true;
            EXPECT_EQ(link.url, "https://plato.stanford.edu/entries/lakatos/");
        }
        // fullField becomes true once some bookUrl has no trailing blank, meaning it fills all 256
        // characters.
        fullField = fullField || rtl::rtrim(source.bookUrl) == source.bookUrl;
    }
    EXPECT_GE(general, 150);
    EXPECT_TRUE(barTitle) << "a title holding '|' keeps it";
    EXPECT_TRUE(fullField) << "one text fills all 256 characters";

    // webLinksOf takes an owner number, and both elements and metaphors own links.
    EXPECT_EQ(kb::webLinksOf(*ovrim, 142).size(), 2u) << "element 142's links";
    EXPECT_EQ(kb::webLinksOf(*ovrim, 5).size(), 2u) << "metaphor 5's links";
    EXPECT_TRUE(kb::webLinksOf(*ovrim, 23).empty()) << "metaphor 23 has none";

    auto soldex = open(L::soldexDbf());
    // The Science connotation's chain holds more than 50 sites, so it reaches into a continuation
    // block, and its first site's bookUrl begins with Classical mechanics. An unknown connotation
    // gives no value at all rather than an empty list.
    const auto science = kb::connotationSites(*soldex, "Science");
    ASSERT_TRUE(science.has_value());
    EXPECT_GT(science->size(), 50u) << "a connotation chain with a continuation block";
    EXPECT_EQ(kb::bookUrlAt(*ovrim, (*science)[0]).substr(0, 20), "Classical mechanics ");
    EXPECT_FALSE(kb::connotationSites(*soldex, "No such connotation").has_value());

    auto trenavo = open(L::trenavoDbf());
    // Every record listed for topic code phs must carry phs among its own topic codes.
    const auto philosophy = kb::topicCodeSites(*trenavo, "phs");
    ASSERT_TRUE(philosophy.has_value());
    EXPECT_FALSE(philosophy->empty());
    for (const auto record : *philosophy) {
        ovrim->goTo(record);
        const kb::WebSource source = kb::readWebSource(*ovrim);
        EXPECT_TRUE(std::find(std::begin(source.topicCodes), std::end(source.topicCodes), "phs") != std::end(source.topicCodes));
    }
}

} // namespace
