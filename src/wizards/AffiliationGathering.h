#pragma once
// What the affiliations tree gathers for a term, once, while it is built: the web sites of the
// term's connotation chain (or of the first topic whose name begins with the term), the
// citation terms that share the term's focused or fuzzy chain key, and the e-journal articles
// of the term's article chain. Reads the start-up lists and the open tables of app::State
// (SOLDEX.DBF, TRENAVO.DBF, OVRIM.DBF, TOLVEN.DBT, VARNOLT.DBF); writes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
struct State;
}

namespace wizards {

// One article found: fields taken from its citation text (field "Prelt").
struct ArticleRecord {
    std::int32_t number = 0;
    std::string titleItem;     // the title, cut to 70 characters + " . ." when longer
    std::string url;           // from the first "htt", ending two characters before the next "["
                               // (without one: to the end, trailing blanks removed)
    std::string plainCitation; // right-trimmed, emphasis tags removed
    std::string rtfSource;     // the citation as an RTF document, emphasis as RTF
};

// The record of article NUMBER whose citation text is CITATION (as the table gives it).
ArticleRecord makeArticleRecord(std::int32_t number, std::string_view citation);

class AffiliationGathering {
public:
    AffiliationGathering(app::State& state, std::string term);

    // Fills aSiteTexts.
    void ASSEMBLEURLDATA();
    // Sorts aSiteTexts and fills aSiteTitles and aSiteUrls.
    void splitSites();
    // Fills aCitationItems; MIDWAY runs between the focused and the fuzzy scan.
    void ASSEMBLEFLTDATA(const std::function<void()>& midway = {});
    // Fills aArticleNumbers, articles and aArticleItems.
    void ASSEMBLEJRLDATA();

    std::vector<std::string> aSiteTexts;
    std::vector<std::string> aSiteTitles;
    std::vector<std::string> aSiteUrls;
    std::vector<std::string> aCitationItems;
    std::vector<std::int32_t> aArticleNumbers;
    std::vector<ArticleRecord> articles; // sorted by title item
    std::vector<std::string> aArticleItems;

private:
    void addSites(const std::vector<std::int32_t>& recordNumbers);

    app::State& state_;
    std::string term_;
};

} // namespace wizards
