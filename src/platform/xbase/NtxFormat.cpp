/*
 * Reads and writes the header page of an NTX index and works out how many keys a page takes. parse
 * checks the signature, that the item size is the key plus its overhead and that the stated keys a
 * page can fit, then reads the NUL-ended expression. forKeys derives the sizes for new keys, and
 * encode writes the fields into a zeroed page.
 */
#include "platform/xbase/NtxFormat.h"

#include "platform/xbase/ByteOrder.h"
#include "platform/xbase/Table.h"

#include <algorithm>
#include <cstring>

namespace xbase::detail {

int maxItemsFor(std::size_t itemSize)
{
    // Each item takes its slot and a 2-byte offset entry, and there is one slot more than the
    // keys. An odd count above 2 drops by one, so for example 27 becomes 26 and halfItems is an
    // even 13.
    int items = static_cast<int>((ntx::kPageSize - 2) / (itemSize + 2)) - 1;
    if (items > 2 && items % 2 == 1)
        --items;
    return items;
}

std::string unfitKeyProblem(std::uint32_t recNo, const std::string& field, std::string_view text)
{
    return "record " + std::to_string(recNo) + ": field " + field + " holds '" + std::string(text)
           + "', which an index key cannot take (negative or not a number)";
}

NtxHeader NtxHeader::parse(const char* page, const std::string& file)
{
    NtxHeader h;
    const std::uint16_t signature = getU16(page + ntx::kSignatureAt);
    if (signature != ntx::kSignature)
        throw Error(file, "not an NTX index (signature " + std::to_string(signature) + ")");
    h.version = getU16(page + ntx::kVersionAt);
    h.root = getU32(page + ntx::kRootAt);
    h.freePage = getU32(page + ntx::kFreeAt);
    h.itemSize = getU16(page + ntx::kItemSizeAt);
    h.keyLength = getU16(page + ntx::kKeyLengthAt);
    h.decimals = getU16(page + ntx::kDecimalsAt);
    h.maxItems = getU16(page + ntx::kMaxItemsAt);
    h.halfItems = getU16(page + ntx::kHalfItemsAt);
    h.unique = page[ntx::kUniqueAt] != 0;
    if (h.keyLength == 0 || h.itemSize != h.keyLength + ntx::kItemOverhead)
        throw Error(file, "bad key length " + std::to_string(h.keyLength) + " or item size "
                              + std::to_string(h.itemSize));
    // The offset table and the item slots (one more than the keys) must fit in a page.
    const long fitting = long((ntx::kPageSize - ntx::kOffsetsAt) / (2 + std::size_t(h.itemSize))) - 1;
    if (fitting < 2) {
        throw Error(file, "keys of " + std::to_string(h.keyLength) + " bytes are too long: a page of "
                              + std::to_string(ntx::kPageSize) + " bytes holds fewer than 2 of them");
    }
    // A stated count above what a page fits is refused, as is one below 2.
    if (h.maxItems > fitting) {
        throw Error(file, "the header gives " + std::to_string(h.maxItems) + " keys a page, more than the "
                              + std::to_string(fitting) + " keys of " + std::to_string(h.keyLength)
                              + " bytes that fit in a page of " + std::to_string(ntx::kPageSize) + " bytes");
    }
    if (h.maxItems < 2) {
        throw Error(file, "the header gives " + std::to_string(h.maxItems)
                              + " keys a page; every index page holds at least 2");
    }
    const char* expression = page + ntx::kExpressionAt;
    // The expression must end with a NUL inside its field.
    const void* end = std::memchr(expression, '\0', ntx::kExpressionSize);
    if (end == nullptr)
        throw Error(file, "the key expression has no end");
    h.expression.assign(expression, static_cast<const char*>(end));
    return h;
}

NtxHeader NtxHeader::forKeys(std::uint16_t keyLength, std::uint16_t decimals)
{
    NtxHeader h;
    h.keyLength = keyLength;
    h.decimals = decimals;
    h.itemSize = static_cast<std::uint16_t>(keyLength + ntx::kItemOverhead);
    // halfItems is always half of maxItems, rounded down.
    h.maxItems = static_cast<std::uint16_t>(maxItemsFor(h.itemSize));
    h.halfItems = static_cast<std::uint16_t>(h.maxItems / 2);
    return h;
}

void NtxHeader::encode(char* page) const
{
    // Zeroing the page first, and copying at most one byte less than the expression field, leaves
    // a NUL inside that field, which parse requires.
    std::memset(page, 0, ntx::kPageSize);
    putU16(page + ntx::kSignatureAt, ntx::kSignature);
    putU16(page + ntx::kVersionAt, version);
    putU32(page + ntx::kRootAt, root);
    putU32(page + ntx::kFreeAt, freePage);
    putU16(page + ntx::kItemSizeAt, itemSize);
    putU16(page + ntx::kKeyLengthAt, keyLength);
    putU16(page + ntx::kDecimalsAt, decimals);
    putU16(page + ntx::kMaxItemsAt, maxItems);
    putU16(page + ntx::kHalfItemsAt, halfItems);
    expression.copy(page + ntx::kExpressionAt, std::min(expression.size(), ntx::kExpressionSize - 1));
    page[ntx::kUniqueAt] = unique ? 1 : 0;
}

} // namespace xbase::detail
