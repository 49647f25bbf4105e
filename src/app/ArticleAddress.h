#pragma once
// An article opens at the web address its citation holds. A citation without one (no "htt" in
// it) gives the empty address, which the browse hand-off would take for a blank page: the
// article openers ask here first, and such an article is neither traced nor opened.

#include <string_view>

namespace app {

// Whether URL, an article's address as taken from its citation, holds anything but blanks;
// when it does not, says that the article has no web address in a message box above the frame.
bool checkArticleAddress(std::string_view url);

} // namespace app
