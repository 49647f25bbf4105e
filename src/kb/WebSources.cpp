/*
 * Reads catalogue records into WebSource values, collects the links of one owner number with a
 * full scan, and fetches one record's BOOK_URL by record number.
 */
#include "kb/WebSources.h"

namespace kb {

WebSource readWebSource(const xbase::Table& ovrim)
{
    WebSource source;
    source.bookUrl = ovrim.text("Book_URL");
    source.owner = ovrim.integer("FLT");
    source.category = ovrim.text("Salven");
    source.topicCodes[0] = ovrim.text("Min1");
    source.topicCodes[1] = ovrim.text("Min2");
    source.topicCodes[2] = ovrim.text("Min3");
    return source;
}

std::vector<TitleUrl> webLinksOf(xbase::Table& ovrim, std::int32_t number)
{
    std::vector<TitleUrl> links;
    // A number below 1 returns before the scan, so general links (FLT 0) are never collected here
    // and the table does not move.
    if (number < 1)
        return links;
    for (ovrim.goTop(); !ovrim.eof(); ovrim.skip()) {
        if (ovrim.integer("FLT") == number)
            links.push_back(splitTitleUrl(ovrim.text("Book_URL")));
    }
    // The scan ends at end of file, so the table is put back on its first record.
    ovrim.goTop();
    return links;
}

std::string bookUrlAt(xbase::Table& ovrim, std::int64_t recNo)
{
    ovrim.goTo(recNo);
    if (ovrim.eof())
        return {};
    return ovrim.text("Book_URL");
}

} // namespace kb
