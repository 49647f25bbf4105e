#pragma once
// The web-source catalogue OVRIM.DBF: one web link per record, as title-and-URL text, with the
// number of the element (or metaphor or mode) it belongs to in FLT (0 for a general link), its
// category code and three topic codes. Other tables name its records by record number.

#include "kb/TitleUrl.h"
#include "platform/xbase/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kb {

struct WebSource {
    std::string bookUrl;     // BOOK_URL as stored
    std::int32_t owner = 0;  // FLT
    std::string category;    // SALVEN, as stored
    std::string topicCodes[3]; // MIN1 .. MIN3, as stored

    TitleUrl link() const { return splitTitleUrl(bookUrl); }
    bool general() const { return owner == 0; }
};
WebSource readWebSource(const xbase::Table& ovrim); // the current record

// The links whose FLT equals NUMBER (an element's, or a metaphor's or mode's), in record order;
// none for a number below 1. The scan starts at the first record and goes back to it.
std::vector<TitleUrl> webLinksOf(xbase::Table& ovrim, std::int32_t number);

// BOOK_URL of record RECNO; empty for a record number past the end.
std::string bookUrlAt(xbase::Table& ovrim, std::int64_t recNo);

} // namespace kb
