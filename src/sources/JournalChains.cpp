/*
 * Builds article lists, without repeats, from the block chains of MIRVA.DBF and TOLVEN.DBT.
 */
#include "sources/JournalChains.h"

#include "kb/ArticleTables.h"
#include "kb/PointerBlock.h"
#include "platform/xbase/Table.h"

#include <unordered_set>

namespace sources {

// One pass with a set of the numbers already met, where insert reports whether a number is new:
// {5, 3, 5, 7, 3} gives {5, 3, 7}.
std::vector<std::int32_t> firstOccurrences(const std::vector<std::int32_t>& numbers)
{
    std::vector<std::int32_t> unique;
    std::unordered_set<std::int32_t> seen;
    for (const std::int32_t n : numbers)
        if (seen.insert(n).second)
            unique.push_back(n);
    return unique;
}

std::vector<std::int32_t> patternArticleList(const std::unique_ptr<xbase::Table>& mirva, std::int32_t key)
{
    if (!mirva || !mirva->isOpen())
        return {};
    return firstOccurrences(kb::patternArticles(*mirva, key));
}

std::optional<std::vector<std::int32_t>> termArticleList(const std::unique_ptr<xbase::Table>& tolven,
                                                         std::int32_t key)
{
    // A negative key or a failed seek answers nullopt, which callers tell apart from a found but
    // empty chain; walkChain then reads from the position the seek found.
    if (!tolven || !tolven->isOpen() || key < 0 || !tolven->seek(static_cast<double>(key)))
        return std::nullopt;
    return firstOccurrences(kb::walkChain(*tolven, kb::chains::tolvenDbt));
}

} // namespace sources
