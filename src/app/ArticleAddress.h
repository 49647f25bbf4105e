#pragma once
// An article opens at the web address its citation holds. A citation without one (no "htt" in
// it) gives the empty address, which the browse hand-off would take for a blank page: the
// article openers set the address here, and such an article is neither traced nor opened.

#include <string>

namespace app {

// Puts URL, an article's address as taken from its citation, in cUrlToLoad as setUrlToLoad()
// does. When it holds nothing but blanks, says that the article has no web address in a
// message box above the frame instead; either refusal leaves cUrlToLoad as it was and answers
// false.
bool setArticleUrlToLoad(std::string url);

} // namespace app
