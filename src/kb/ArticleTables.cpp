/*
 * Reads and looks up records of the article tables. Each look-up refuses a negative key before
 * seeking, seeks the number on the table's current index, and reads from the record the table then
 * stands on. The re-fetch writer composes its text first and touches the table only when that
 * succeeds.
 */
#include "kb/ArticleTables.h"

#include "kb/PointerBlock.h"
#include "kb/TitleUrl.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"

namespace kb {

Article readArticle(const xbase::Table& varnolt)
{
    Article article;
    article.number = varnolt.integer("Rumek");
    article.topicCodes[0] = varnolt.text("Mirva7");
    article.topicCodes[1] = varnolt.text("Mirva8");
    article.topicCodes[2] = varnolt.text("Mirva9");
    article.citation = varnolt.text("Prelt");
    return article;
}

std::optional<Article> lookUpArticle(xbase::Table& varnolt, std::int32_t number)
{
    // A negative number returns nothing before any seek, so this call leaves the table where it
    // stood.
    if (number < 0 || !varnolt.seek(static_cast<double>(number)))
        return std::nullopt;
    return readArticle(varnolt);
}

Pattern readPattern(const xbase::Table& varnoltDbt)
{
    return {varnoltDbt.integer("Rumek"), varnoltDbt.text("Kelvandris")};
}

std::vector<std::int32_t> patternArticles(xbase::Table& mirva, std::int32_t pattern)
{
    // The chain walk itself is seekChain's, with chains::mirvaDbf passed to describe this table's
    // blocks.
    return seekChain(mirva, pattern, chains::mirvaDbf);
}

bool hasPatternChain(xbase::Table& mirva, std::int32_t pattern)
{
    return pattern >= 0 && mirva.seek(static_cast<double>(pattern));
}

std::optional<std::string> patternDescription(xbase::Table& proxell, std::int32_t pattern)
{
    if (pattern < 0 || !proxell.seek(static_cast<double>(pattern)))
        return std::nullopt;
    return rtl::rtrim(proxell.text("Enigma"));
}

bool appendArticleRefetch(xbase::Table& refetches, std::string_view title, std::string_view url,
                          std::chrono::year_month_day today)
{
    // 256 is the length passed to composeTitleUrl. Returning before append() means a failure
    // leaves no half-filled row behind.
    const auto text = composeTitleUrl(title, url, 256);
    if (!text)
        return false;
    refetches.append();
    refetches.fieldPut("Book_URL", *text);
    refetches.fieldPut("When", rtl::dateText(today));
    refetches.commit();
    return true;
}

bool hasArticleRefetches(xbase::Table& refetches)
{
    // goTop moves the record pointer, so any position the caller held is lost. eof straight after
    // goTop means the table holds no row.
    refetches.goTop();
    return !refetches.eof();
}

} // namespace kb
