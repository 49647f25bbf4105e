/*
 * Builds an NTX index for one character or numeric field of a table. buildIndex reads every
 * record, makes each key (the field's bytes, or numericFieldKey's form of a number), sorts the
 * keys stably, and drops repeats for a unique index. writeNtx then lays the sorted keys out as a
 * tree from the bottom up. It fills the leaves as evenly as it can and lifts one key between each
 * two neighbours to the level above, level by level, until one root holds the rest. PageBuilder
 * gathers the pages in memory, and the header page goes to offset 0 with the pages after it.
 */
#include "platform/xbase/NtxWriter.h"

#include "platform/xbase/ByteOrder.h"
#include "platform/xbase/DbfFile.h"
#include "platform/xbase/FieldFormat.h"
#include "platform/xbase/PosixFile.h"
#include "platform/xbase/Table.h"
#include "platform/xbase/TableLock.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace xbase::detail {
namespace {

// Pages are only appended, never revised, so every child page must be added before the page that
// points to it.
class PageBuilder final {
public:
    PageBuilder(const NtxHeader& header, const NtxKeys& keys)
        : m_header(header), m_keys(keys),
          m_slotsStart(ntx::kOffsetsAt + 2 * (std::size_t(header.maxItems) + 1))
    {
    }

    // Adds a page holding ENTRIES (positions in KEYS) with CHILDREN to their left and LAST to
    // the right of the last; answers its file offset.
    std::uint32_t add(const std::uint32_t* entries, const std::uint32_t* children, std::size_t count,
                      std::uint32_t last)
    {
        // A page's offset is its place in the buffer plus the header page: an empty buffer gives
        // 1024, and a buffer of two pages (2048 bytes) gives 3072.
        const std::size_t offset = (m_pages.size() / ntx::kPageSize + 1) * ntx::kPageSize;
        m_pages.resize(m_pages.size() + ntx::kPageSize, '\0');
        char* page = m_pages.data() + m_pages.size() - ntx::kPageSize;
        putU16(page + ntx::kCountAt, static_cast<std::uint16_t>(count));
        // The whole offset table of maxItems + 1 slots is filled, in slot order, even past COUNT.
        // The loader checks every slot up to COUNT to lie between m_slotsStart and the page's end.
        for (std::size_t i = 0; i <= m_header.maxItems; ++i)
            putU16(page + ntx::kOffsetsAt + 2 * i, static_cast<std::uint16_t>(m_slotsStart + i * m_header.itemSize));
        for (std::size_t i = 0; i < count; ++i) {
            char* item = page + m_slotsStart + i * m_header.itemSize;
            putU32(item + ntx::kChildAt, children == nullptr ? 0 : children[i]);
            putU32(item + ntx::kRecNoAt, m_keys.recNos[entries[i]]);
            std::memcpy(item + ntx::kKeyAt, m_keys.keys.data() + std::size_t(entries[i]) * m_keys.keyLength,
                        m_keys.keyLength);
        }
        // Slot COUNT carries only the right child; its record number and key bytes stay zero from
        // the resize.
        putU32(page + m_slotsStart + count * m_header.itemSize + ntx::kChildAt, last);
        // The page is added before this check; the offset must leave room for a whole page within
        // 32-bit offsets.
        if (offset > 0xFFFFFFFFu - ntx::kPageSize)
            throw Error("", "the index grows past 4 GB");
        return static_cast<std::uint32_t>(offset);
    }

    const std::vector<char>& pages() const { return m_pages; }

private:
    const NtxHeader& m_header;
    const NtxKeys& m_keys;
    std::size_t m_slotsStart;
    std::vector<char> m_pages; // page 1 onward
};

// Splits TOTAL items into PARTS runs as even as can be; answers the size of run I.
std::size_t evenShare(std::size_t total, std::size_t parts, std::size_t i)
{
    // For example, 10 items in 3 parts gives runs of 4, 3 and 3.
    return total / parts + (i < total % parts ? 1 : 0);
}

} // namespace

void writeNtx(const std::filesystem::path& path, NtxHeader header, const NtxKeys& keys)
{
    // The item size and capacities always come from the key length, whatever the caller's header
    // held. A page must hold at least two keys.
    const NtxHeader shape = NtxHeader::forKeys(header.keyLength, header.decimals);
    if (shape.maxItems < 2)
        throw Error(path.string(), "keys of " + std::to_string(header.keyLength) + " bytes are too long for an index");
    header.itemSize = shape.itemSize;
    header.maxItems = shape.maxItems;
    header.halfItems = shape.halfItems;

    PageBuilder builder(header, keys);
    const std::size_t n = keys.recNos.size();
    const std::size_t fanout = std::size_t(header.maxItems) + 1;
    std::vector<std::uint32_t> all(n);
    std::iota(all.begin(), all.end(), 0u);

    // Everything fits in one leaf that is also the root. With no keys, that root holds a count of
    // 0 and a right child of 0.
    if (n <= header.maxItems) {
        header.root = builder.add(all.data(), nullptr, n, 0);
    } else {
        // Leaves, with one key between each two lifted to the level above.
        const std::size_t leaves = (n + 1 + fanout - 1) / fanout;
        std::vector<std::uint32_t> children;
        std::vector<std::uint32_t> separators;
        std::size_t next = 0;
        for (std::size_t j = 0; j < leaves; ++j) {
            // The separators are positions in KEYS taken in order, so they stay in key order, each
            // between the leaves on either side of it.
            const std::size_t take = evenShare(n - (leaves - 1), leaves, j);
            children.push_back(builder.add(all.data() + next, nullptr, take, 0));
            next += take;
            if (j + 1 < leaves)
                separators.push_back(static_cast<std::uint32_t>(next++));
        }
        // Inner levels, until the root can hold every child.
        while (children.size() > fanout) {
            const std::size_t k = children.size();
            // K children need K - 1 separators. Each page of TAKE children uses TAKE - 1 of them,
            // and the one after a group's last child goes up a level, so each level uses them all.
            // Every leaf therefore ends at the same depth, which the loader requires.
            const std::size_t groups = (k + fanout - 1) / fanout;
            std::vector<std::uint32_t> upperChildren;
            std::vector<std::uint32_t> upperSeparators;
            std::size_t first = 0;
            for (std::size_t j = 0; j < groups; ++j) {
                // FIRST indexes both vectors at once: separator i lies between children i and i +
                // 1.
                const std::size_t take = evenShare(k, groups, j);
                upperChildren.push_back(builder.add(separators.data() + first, children.data() + first, take - 1,
                                                    children[first + take - 1]));
                if (j + 1 < groups)
                    upperSeparators.push_back(separators[first + take - 1]);
                first += take;
            }
            children = std::move(upperChildren);
            separators = std::move(upperSeparators);
        }
        // Here at most fanout children remain, so the root holds at most maxItems keys.
        header.root = builder.add(separators.data(), children.data(), children.size() - 1, children.back());
    }

    // The header is encoded only once the root's offset is known.
    std::vector<char> headerPage(ntx::kPageSize);
    header.encode(headerPage.data());
    PosixFile file = PosixFile::create(path);
    file.writeAll(headerPage.data(), headerPage.size(), 0);
    file.writeAll(builder.pages().data(), builder.pages().size(), ntx::kPageSize);
    file.sync();
    file.close();
}

} // namespace xbase::detail

namespace xbase {

void buildIndex(const std::filesystem::path& dbfPath, const std::filesystem::path& ntxPath,
                std::string_view keyField, bool unique)
{
    using namespace detail;
    const std::string name = dbfPath.string();
    // A shared lock: nobody changes the table while its keys are read.
    const PosixFile file = openLocked(dbfPath, false, true);
    const DbfContents contents = readDbf(file);
    const auto field = std::find_if(contents.header.fields.begin(), contents.header.fields.end(),
                                    [&](const DbfField& f) { return sameNameWithoutCase(f.def.name, keyField); });
    if (field == contents.header.fields.end())
        throw Error(name, "the table has no field " + std::string(keyField) + " to index");
    const FieldDef& def = field->def;
    if (def.type != FieldType::Character && def.type != FieldType::Numeric)
        throw Error(name, "field " + def.name + " is neither character nor numeric and cannot be indexed");

    NtxKeys raw;
    // The key is as wide as the field, as the loader demands. A numeric key is written into that
    // width in place. A number that numericFieldKey cannot turn into a key stops the build and
    // names the record.
    raw.keyLength = std::size_t(def.length);
    const std::uint32_t count = contents.header.recordCount;
    raw.keys.reserve(std::size_t(count) * raw.keyLength);
    raw.recNos.reserve(count);
    for (std::uint32_t r = 1; r <= count; ++r) {
        const char* bytes = contents.records.data() + std::size_t(r - 1) * contents.header.recordLength + field->offset;
        const std::string_view text(bytes, raw.keyLength);
        if (def.type == FieldType::Character) {
            raw.keys.insert(raw.keys.end(), text.begin(), text.end());
        } else {
            raw.keys.resize(raw.keys.size() + raw.keyLength);
            if (!numericFieldKey(text, def.decimals, raw.keys.data() + raw.keys.size() - raw.keyLength))
                throw Error(name, unfitKeyProblem(r, def.name, text));
        }
        raw.recNos.push_back(r);
    }

    // Key order; equal keys by record number; a unique index keeps the first of each.
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    const auto keyOf = [&](std::uint32_t i) { return raw.keys.data() + std::size_t(i) * raw.keyLength; };
    // ORDER starts in record order and the sort is stable, so equal keys keep ascending record
    // numbers.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::memcmp(keyOf(a), keyOf(b), raw.keyLength) < 0;
    });
    NtxKeys sorted;
    sorted.keyLength = raw.keyLength;
    sorted.keys.reserve(raw.keys.size());
    sorted.recNos.reserve(count);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Equal keys sit next to each other after the sort, so a unique index keeps only the
        // lowest-numbered record of each key.
        if (unique && i > 0 && std::memcmp(keyOf(order[i]), keyOf(order[i - 1]), raw.keyLength) == 0)
            continue;
        sorted.keys.insert(sorted.keys.end(), keyOf(order[i]), keyOf(order[i]) + raw.keyLength);
        sorted.recNos.push_back(raw.recNos[order[i]]);
    }

    NtxHeader header;
    header.keyLength = static_cast<std::uint16_t>(def.length);
    header.decimals = static_cast<std::uint16_t>(def.decimals);
    header.expression = def.name;
    header.unique = unique;
    // itemSize is the key length plus 8 and must fit in 16 bits.
    if (def.length > 0xFFFF - 8)
        throw Error(ntxPath.string(), "the key of field " + def.name + " is too long for an index");
    writeNtx(ntxPath, header, sorted);
}

} // namespace xbase
