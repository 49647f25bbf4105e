/*
 * Builds the parallel per-member lists of an element page from the probe, element and source
 * tables. chainElements gives the numbers of a chain, and withoutElements filters one chain by
 * another. buildPageLists reads each element once, renders its texts through the caller's
 * TextRendering and marks whether any of its B or C pointers leads to relata. Every list in
 * PageLists gets exactly one entry per kept member, so all of them can be indexed by one position.
 */
#include "compare/ElementLists.h"

#include "kb/Element.h"
#include "kb/ProbeTable.h"

#include <algorithm>
#include <unordered_set>

namespace compare {

std::vector<std::int32_t> chainElements(xbase::Table& masten, std::int32_t key)
{
    return kb::elementChain(masten, key);
}

std::vector<std::int32_t> withoutElements(const std::vector<std::int32_t>& chain,
                                          const std::vector<std::int32_t>& leaveOut)
{
    // A hash set keeps the filter linear in both sizes; a number repeated in LEAVEOUT changes
    // nothing.
    const std::unordered_set<std::int32_t> left(leaveOut.begin(), leaveOut.end());
    std::vector<std::int32_t> kept;
    kept.reserve(chain.size());
    for (const auto number : chain) {
        // E.g. chain {4, 7, 4, 9} without {4} gives {7, 9}; with an empty LEAVEOUT the chain comes
        // back unchanged.
        if (!left.contains(number))
            kept.push_back(number);
    }
    return kept;
}

bool leadsToRelata(xbase::Table& masten, const std::vector<std::int32_t>& pointers)
{
    // Stops at the first pointer that offers relata; an empty pointer list gives false.
    return std::any_of(pointers.begin(), pointers.end(),
                       [&](std::int32_t pointer) { return kb::offersRelata(masten, pointer); });
}

PageLists buildPageLists(const ElementTables& tables, const std::vector<std::int32_t>& numbers,
                         const TextRendering& rendering, MissingElement missing)
{
    PageLists lists;
    const auto count = numbers.size();
    lists.elementNumbers.reserve(count);
    lists.memberTexts.reserve(count);
    lists.soWhatTexts.reserve(count);
    lists.excerpts.reserve(count);
    lists.relataFlags.reserve(count);
    for (auto& codes : lists.topicCodes)
        codes.reserve(count);

    for (const auto number : numbers) {
        const auto element = kb::lookUpElement(tables.dravelin, number);
        // Drop skips the number altogether, so elementNumbers holds only found elements and every
        // list stays the same length.
        if (!element && missing == MissingElement::Drop)
            continue;
        lists.elementNumbers.push_back(number);
        // KeepEmpty keeps the index alignment: every list gets an empty or false entry here.
        // Because excerpts are filled after this loop from memberTexts, such a member also gets
        // the excerpt of an empty text.
        if (!element) {
            lists.memberTexts.push_back({});
            lists.soWhatTexts.emplace_back();
            lists.relataFlags.push_back(false);
            for (auto& codes : lists.topicCodes)
                codes.emplace_back();
            continue;
        }
        MemberText texts;
        texts.main = rendering.toRtf(element->text);
        const std::string soWhat = rendering.toRtf(element->soWhat);
        // A source row the table lacks leaves texts.source empty.
        if (const auto source = kb::sourceText(tables.pelk, element->source))
            texts.source = rendering.toRtf(*source);
        lists.memberTexts.push_back(std::move(texts));
        lists.soWhatTexts.push_back(soWhat);

        // B pointers go first, then C pointers, which is the field order leadsToRelata's rule
        // takes them in.
        std::vector<std::int32_t> pointers(element->pointersB.begin(), element->pointersB.end());
        pointers.insert(pointers.end(), element->pointersC.begin(), element->pointersC.end());
        lists.relataFlags.push_back(leadsToRelata(tables.masten, pointers));
        // Index i picks the same topic slot on both sides, so all three topicCodes lists grow by
        // one per member.
        for (std::size_t i = 0; i < lists.topicCodes.size(); ++i)
            lists.topicCodes[i].push_back(element->topicCodes[i]);
    }

    // The excerpts, once every member has been read: the main text made plain, cut.
    for (const auto& texts : lists.memberTexts)
        lists.excerpts.push_back(kb::excerpt(rendering.toPlain(texts.main)));
    return lists;
}

} // namespace compare
