/*
 * Seeks a key in one of the two pointer tables and, when it is found, walks the chain from the
 * found record with that table's layout.
 */
#include "kb/WebIndexes.h"

#include "kb/PointerBlock.h"
#include "platform/rtl/Text.h"

namespace kb {

std::optional<std::vector<std::int32_t>> connotationSites(xbase::Table& soldex,
                                                          std::string_view term)
{
    // An empty prefix would begin every key, so it is refused before the seek.
    if (term.empty() || !soldex.seek(term)) // an empty term names no list
        return std::nullopt;
    return walkChain(soldex, chains::soldexDbf);
}

std::optional<std::vector<std::int32_t>> topicCodeSites(xbase::Table& trenavo,
                                                        std::string_view topicCode)
{
    // Blanks are trimmed first, so "  AB " seeks "AB", and an all-blank code answers nothing
    // without a seek.
    const std::string code = rtl::alltrim(topicCode);
    if (code.empty() || !trenavo.seek(code))
        return std::nullopt;
    return walkChain(trenavo, chains::trenavoDbf);
}

} // namespace kb
