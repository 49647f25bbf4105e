#pragma once
// CITATION_TEXT: the full reference of an article as the article table stores it (PRELT, 300
// characters with trailing blanks), and the values the program takes from it. Positions count
// characters of the text as stored; "first" is the first occurrence in the whole text.
//
// - title extract: from four characters after the first ")." to just before the first
//   closing-quote sequence (a double quote and a full stop); empty when that sequence is
//   missing or stands before the start;
// - title: the extract without leading and trailing blanks;
// - URL: from the first "htt" to two characters before the first "[" after it; with no "["
//   the rest of the text without trailing blanks, with no "htt" the empty text;
// - plain form: without trailing blanks and without the emphasis tags <I> <i> <U> <u>;
// - RTF form: a small RTF document in which the tags switch italics and underlining.
//
// A description of an activity pattern becomes RTF by the same rules, with <p><p> as a new
// paragraph. Backslashes and braces of the text are escaped, so that they show as text.

#include <string>
#include <string_view>

namespace sources::citation {

std::string titleExtract(std::string_view citation);
std::string title(std::string_view citation);
std::string url(std::string_view citation);
std::string plainForm(std::string_view citation);
std::string rtfForm(std::string_view citation);

// The RTF document of a pattern description.
std::string descriptionRtf(std::string_view description);

} // namespace sources::citation
