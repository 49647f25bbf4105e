#include "wizards/AffiliationGathering.h"

// Before any Qt header: the chain shapes have a member that Qt's keywords would take.
#include "kb/PointerBlock.h"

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

bool isOpen(const std::unique_ptr<xbase::Table>& table)
{
    return table && table->isOpen();
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The citation's own backslashes and braces are written as RTF escapes, so that a stray one
// cannot change the document around it.
std::string rtfEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
    return out;
}

constexpr std::string_view kRtfHeader = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
                                        "{\\f1\\froman\\fcharset2 SYMBOL;}}\r\n\\deflang1033\\pard\\plain\\f0 \\fs16";
constexpr std::string_view kRtfTrailer = "\r\n\\par }\r\n";

} // namespace

ArticleRecord makeArticleRecord(std::int32_t number, std::string_view citation)
{
    ArticleRecord record;
    record.number = number;

    const auto titleStart = static_cast<long long>(rtl::at(").", citation)) + 4;
    const auto titleEnd = static_cast<long long>(rtl::at("\".", citation));
    std::string title = rtl::substr(citation, titleStart, titleEnd - titleStart);
    if (rtl::length(title) > 70)
        title = rtl::left(title, 70) + " . .";
    record.titleItem = std::move(title);

    if (const auto http = rtl::at("htt", citation); http != 0) {
        const std::string fromHttp = rtl::substr(citation, static_cast<long long>(http));
        // Without a "[" the address runs to the end of the reference, as the article listing
        // reads it.
        const auto bracket = static_cast<long long>(rtl::at("[", fromHttp));
        record.url = bracket != 0 ? rtl::left(fromHttp, bracket - 2) : rtl::rtrim(fromHttp);
    }

    std::string plain = rtl::rtrim(citation);
    for (const std::string_view tag : {"<I>", "<i>", "<U>", "<u>"})
        replaceAll(plain, tag, "");
    record.plainCitation = std::move(plain);

    std::string body = rtfEscaped(citation);
    replaceAll(body, "<I>", " \\plain\\f0\\fs16\\i ");
    replaceAll(body, "<U>", " \\plain\\f0\\fs16\\ul ");
    replaceAll(body, "<i>", " \\plain\\f0\\fs16 ");
    replaceAll(body, "<u>", " \\plain\\f0\\fs16 ");
    record.rtfSource = std::string(kRtfHeader) + body + std::string(kRtfTrailer);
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
        sources.goTo(recNo);
        if (sources.eof())
            continue;
        const std::string text = sources.text("Book_URL");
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
    if (connotations.seek(std::string_view(term_))) {
        addSites(kb::walkChain(connotations, kb::chains::soldexDbf));
        return;
    }

    // The topic route: the first topic whose name begins with the term.
    std::vector<std::string> codes;
    std::vector<std::string> names;
    for (std::size_t n = 151; n <= state_.aSettings.size(); ++n) {
        const std::string& line = state_.aSettings[n - 1];
        codes.push_back(rtl::left(line, 3));
        names.push_back(rtl::alltrim(rtl::substr(line, 5)));
    }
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
    sortCaseless(aSiteTexts);
    for (const auto& text : aSiteTexts) {
        const kb::TitleUrl parts = kb::splitTitleUrl(rtl::rtrim(text));
        if (lookUp(aSiteTitles, parts.title) != 0)
            continue;
        aSiteTitles.push_back(parts.title);
        aSiteUrls.push_back(rtl::rtrim(parts.url));
    }
}

void AffiliationGathering::ASSEMBLEFLTDATA(const std::function<void()>& midway)
{
    const bool named = !rtl::alltrim(term_).empty();
    const std::size_t k = named ? lookUp(state_.aProbeTerms, term_) : 0;
    std::vector<std::string> terms;
    const auto scan = [&](const std::vector<std::int32_t>& chain) {
        const std::int32_t key = k > 0 && k <= chain.size() ? chain[k - 1] : 0;
        if (key <= 0)
            return;
        for (std::size_t j = lookUp(chain, key); j != 0; j = lookUp(chain, key, j + 1))
            if (j <= state_.aProbeTerms.size())
                addUnlessPresent(terms, rtl::rtrim(state_.aProbeTerms[j - 1]));
    };
    scan(state_.aProbeSigmoid);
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
    for (const std::int32_t number : aArticleNumbers) {
        if (!citations.seek(static_cast<double>(number)))
            continue;
        articles.push_back(makeArticleRecord(number, citations.text("Prelt")));
    }
    std::stable_sort(articles.begin(), articles.end(), [](const ArticleRecord& a, const ArticleRecord& b) {
        return QString::fromStdString(a.titleItem).toUpper() < QString::fromStdString(b.titleItem).toUpper();
    });
    for (const auto& record : articles)
        addUnlessPresent(aArticleItems, record.titleItem + " .");
}

} // namespace wizards
