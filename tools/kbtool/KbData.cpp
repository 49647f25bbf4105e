/*
 * Builds the two web-source index lists from the catalogue alone. Web source n, the row at index n
 * - 1, is added once to the chain of each distinct non-empty topic code it gives, and to its
 * owner's chain when the owner is positive. Both maps order their keys, so the chains come out
 * with keys ascending and items in record order. The new lists replace whatever topicCodeChains
 * and ownerChains held before.
 */
#include "KbData.h"

#include <algorithm>
#include <map>

namespace kbtool {

void deriveWebIndexes(KbData& data)
{
    std::map<std::string, ChainList> byCode;
    std::map<std::int32_t, ChainList> byOwner;
    for (std::size_t i = 0; i < data.webSources.size(); ++i) {
        const WebRow& row = data.webSources[i];
        const auto recordNumber = static_cast<std::int32_t>(i + 1);
        for (std::size_t c = 0; c < row.topicCodes.size(); ++c) {
            const std::string& code = row.topicCodes[c];
            // This skips repeats by searching only the codes before position c in the same row.
            // For example, codes {"abc", "", "abc"} add the record to chain "abc" once.
            if (code.empty() || std::find(row.topicCodes.begin(), row.topicCodes.begin() + long(c), code)
                                    != row.topicCodes.begin() + long(c))
                continue; // no code, or one this source already gave
            // operator[] creates the chain on first use. Its key and origin are rewritten with the
            // same values on every later hit, and mapValue stays 0.
            ChainList& chain = byCode[code];
            chain.key = code;
            chain.origin = "topic code '" + code + "'";
            chain.items.push_back(recordNumber);
        }
        if (row.owner > 0) {
            ChainList& chain = byOwner[row.owner];
            chain.key = row.owner;
            chain.origin = "the web sources of " + std::to_string(row.owner);
            chain.items.push_back(recordNumber);
        }
    }
    // The lists are cleared before they are refilled, so a second call does not duplicate chains.
    data.topicCodeChains.clear();
    for (auto& [code, chain] : byCode)
        data.topicCodeChains.push_back(std::move(chain));
    data.ownerChains.clear();
    for (auto& [owner, chain] : byOwner)
        data.ownerChains.push_back(std::move(chain));
}

} // namespace kbtool
