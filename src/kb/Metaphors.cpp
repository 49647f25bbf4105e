/*
 * Reads the metaphors and modes. It parses settings lines into name and number pairs, finds a name
 * by its number, and reads element-table records. affiliationList and metaphorByKey first place
 * the element table with findElement, while metaphorByRecord moves to a record number. Both record
 * readers then copy the current row's AI, FCM and OOP, and look up the source text on the source
 * table by that AI.
 */
#include "kb/Metaphors.h"

#include "kb/Element.h"
#include "platform/rtl/Text.h"

namespace kb {

namespace {

MetaphorRecord readMetaphor(xbase::Table& dravelin, xbase::Table& pelk)
{
    MetaphorRecord record;
    record.source = dravelin.integer("AI");
    record.text = dravelin.text("FCM");
    record.soWhat = dravelin.text("OOP");
    record.sourceText = sourceText(pelk, record.source);
    return record;
}

} // namespace

std::optional<Metaphor> parseMetaphorLine(std::string_view line)
{
    const std::string trimmed = rtl::rtrim(line);
    if (trimmed == "Reserved")
        return std::nullopt;
    // at gives the bar's 1-based position, or 0 when there is none. For "Analogy | 7" the bar is
    // at 9, so left(…, 7) gives "Analogy" and the text from character 11 gives 7. The slicing
    // expects one blank on each side of the bar.
    const auto bar = static_cast<long long>(rtl::at("|", trimmed));
    if (bar == 0)
        return Metaphor{trimmed, static_cast<std::int32_t>(rtl::val(rtl::substr(trimmed, 2)))};
    return Metaphor{rtl::left(trimmed, bar - 2),
                    static_cast<std::int32_t>(rtl::val(rtl::substr(trimmed, bar + 2)))};
}

const Metaphor* findMetaphor(const std::vector<Metaphor>& metaphors, std::int32_t number)
{
    for (const auto& metaphor : metaphors) {
        if (metaphor.number == number)
            return &metaphor;
    }
    return nullptr;
}

std::vector<Metaphor> affiliationList(xbase::Table& dravelin, std::int32_t elementNumber,
                                      const std::vector<Metaphor>& metaphors)
{
    std::vector<Metaphor> list;
    if (!findElement(dravelin, elementNumber))
        return list;
    for (int n = 1; n <= element::kFlags; ++n) {
        // Flags are read by field position, so n = 1 is the field at element::kFirstFlag. A set
        // flag that no listed metaphor names is skipped.
        if (!dravelin.logical(element::kFirstFlag + n - 1))
            continue;
        if (const auto* metaphor = findMetaphor(metaphors, n))
            list.push_back({metaphor->name, n});
    }
    return list;
}

std::optional<MetaphorRecord> metaphorByRecord(xbase::Table& dravelin, xbase::Table& pelk,
                                               std::int32_t n)
{
    if (n < 1)
        return std::nullopt;
    dravelin.goTo(n);
    if (dravelin.eof())
        return std::nullopt;
    return readMetaphor(dravelin, pelk);
}

std::optional<MetaphorRecord> metaphorByKey(xbase::Table& dravelin, xbase::Table& pelk,
                                            std::int32_t n)
{
    if (!findElement(dravelin, n))
        return std::nullopt;
    return readMetaphor(dravelin, pelk);
}

} // namespace kb
