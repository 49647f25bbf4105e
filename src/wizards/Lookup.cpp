/*
 * Implements the position-based list rules. Look-ups count from 1 and answer 0 for no match, so
 * callers loop with lookUp(list, x, p + 1) until it answers 0. addUnlessPresent builds lists
 * without repeats under the same prefix rule. The case helpers and the caseless sort go through
 * QString so that non-ASCII letters change case.
 */
#include "wizards/Lookup.h"

#include "platform/rtl/Text.h"

#include <QString>

#include <algorithm>

namespace wizards {

std::size_t lookUp(const std::vector<std::string>& list, std::string_view text, std::size_t from)
{
    // A from of 0 is treated as 1; a from past the end answers 0. Example: in {"Neuron doctrine",
    // "Neuron"}, looking up "Neuron" answers 1, and looking it up from 2 answers 2.
    for (std::size_t i = std::max<std::size_t>(from, 1); i <= list.size(); ++i)
        if (rtl::beginsWith(list[i - 1], text))
            return i;
    return 0;
}

std::size_t lookUp(const std::vector<std::int32_t>& list, std::int32_t value, std::size_t from)
{
    for (std::size_t i = std::max<std::size_t>(from, 1); i <= list.size(); ++i)
        if (list[i - 1] == value)
            return i;
    return 0;
}

bool addUnlessPresent(std::vector<std::string>& list, std::string_view text)
{
    // A text that begins a kept entry is refused: "Neuron" after "Neuron doctrine" is dropped,
    // while "Neuron doctrine" after "Neuron" is added.
    if (lookUp(list, text) != 0)
        return false;
    list.emplace_back(text);
    return true;
}

bool addUnlessPresent(std::vector<std::int32_t>& list, std::int32_t value)
{
    if (lookUp(list, value) != 0)
        return false;
    list.push_back(value);
    return true;
}

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string upperText(std::string_view text)
{
    return fromUtf8(text).toUpper().toStdString();
}

std::string lowerText(std::string_view text)
{
    return fromUtf8(text).toLower().toStdString();
}

std::string properText(std::string_view text)
{
    const QString all = fromUtf8(text);
    if (all.isEmpty())
        return {};
    // The first character may be a surrogate pair; keep it whole.
    const qsizetype firstLength = all.at(0).isHighSurrogate() && all.size() > 1 ? 2 : 1;
    return (all.left(firstLength).toUpper() + all.mid(firstLength).toLower()).toStdString();
}

void sortCaseless(std::vector<std::string>& texts)
{
    std::vector<std::pair<QString, std::string>> keyed;
    keyed.reserve(texts.size());
    for (auto& text : texts)
        keyed.emplace_back(fromUtf8(text).toUpper(), std::move(text));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::move(keyed[i].second);
}

} // namespace wizards
