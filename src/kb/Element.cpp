/*
 * Reads element records from DRAVELIN.DBF by field position and name, and derives their flag and
 * pointer lists. Look-ups seek a non-negative number and then read the current record. The excerpt
 * helper shapes already-plain text for listing.
 */
#include "kb/Element.h"

#include "platform/rtl/Text.h"

namespace kb {

std::vector<int> ElementRecord::affiliationNumbers() const
{
    std::vector<int> numbers;
    // Flag slot n-1 stands for number n. With slots 0 and 2 set, the result is {1, 3}.
    for (int n = 1; n <= element::kFlags; ++n) {
        if (affiliations[static_cast<std::size_t>(n - 1)])
            numbers.push_back(n);
    }
    return numbers;
}

namespace {

template <std::size_t Count>
std::vector<std::int32_t> positive(const std::array<std::int32_t, Count>& values)
{
    std::vector<std::int32_t> result;
    for (const auto v : values) {
        // Zero and negative entries are dropped, and the order of the survivors is kept.
        if (v > 0)
            result.push_back(v);
    }
    return result;
}

} // namespace

std::vector<std::int32_t> ElementRecord::relatedB() const { return positive(pointersB); }
std::vector<std::int32_t> ElementRecord::relatedC() const { return positive(pointersC); }

bool findElement(xbase::Table& dravelin, std::int32_t number)
{
    if (number < 0) // no key is negative
        return false;
    return dravelin.seek(static_cast<double>(number));
}

ElementRecord readElement(const xbase::Table& dravelin)
{
    using namespace element;
    ElementRecord record;
    record.number = dravelin.integer(kNumber);
    record.source = dravelin.integer("AI");
    record.text = dravelin.text("FCM");
    record.soWhat = dravelin.text("OOP");
    // Flag i comes from field kFirstFlag+i, so i = 49 reads field 54. The loops below follow the
    // same pattern for their own first positions.
    for (int i = 0; i < kFlags; ++i)
        record.affiliations[static_cast<std::size_t>(i)] = dravelin.logical(kFirstFlag + i);
    for (int i = 0; i < kPointersB; ++i)
        record.pointersB[static_cast<std::size_t>(i)] = dravelin.integer(kFirstPointerB + i);
    for (int i = 0; i < kPointersC; ++i)
        record.pointersC[static_cast<std::size_t>(i)] = dravelin.integer(kFirstPointerC + i);
    for (int i = 0; i < kTopicCodes; ++i)
        record.topicCodes[static_cast<std::size_t>(i)] = dravelin.text(kFirstTopicCode + i);
    return record;
}

std::optional<ElementRecord> lookUpElement(xbase::Table& dravelin, std::int32_t number)
{
    if (!findElement(dravelin, number))
        return std::nullopt;
    return readElement(dravelin);
}

std::optional<std::string> sourceText(xbase::Table& pelk, std::int32_t source)
{
    if (source < 0 || !pelk.seek(static_cast<double>(source)))
        return std::nullopt;
    return pelk.text("NORAND");
}

std::string excerpt(std::string_view plainText)
{
    // Cutting to 95 happens before trimming, so leading blanks use up part of the 95. "  abc"
    // becomes "abc . . .". The ellipsis is added even to short text.
    return rtl::ltrim(rtl::left(plainText, 95)) + " . . .";
}

} // namespace kb
