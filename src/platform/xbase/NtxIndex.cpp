#include "platform/xbase/NtxIndex.h"

#include "platform/xbase/ByteOrder.h"
#include "platform/xbase/FieldFormat.h"
#include "platform/xbase/NtxFormat.h"
#include "platform/xbase/PosixFile.h"
#include "platform/xbase/Table.h"
#include "platform/xbase/Windows1252.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace xbase::detail {
namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A key as a message shows it: quoted, read in the tables' code page, a control byte (which a
// damaged key may hold) as \xNN.
std::string shownKey(std::string_view key)
{
    std::string out = "'";
    for (const char c : key) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            appendFromWindows1252(out, {&c, 1});
        }
    }
    return out + "'";
}

} // namespace

NtxIndex::NtxIndex(const std::filesystem::path& path, const std::vector<DbfField>& fields,
                   const RecordsView& records)
    : m_path(path)
{
    const std::string name = path.string();
    PosixFile file = PosixFile::openExisting(path, false);
    const std::uint64_t size = file.size();
    if (size < ntx::kPageSize)
        throw Error(name, "the index is shorter than its header page");
    if (size > 0x7FFFFFFFu)
        throw Error(name, "the index is too large");
    std::vector<char> bytes(static_cast<std::size_t>(size));
    file.readExact(bytes.data(), bytes.size(), 0);
    const NtxHeader header = NtxHeader::parse(bytes.data(), name);

    // The key expression of every index here is a bare field name.
    const std::string_view expression = trimmed(header.expression);
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const DbfField& f) { return sameNameWithoutCase(f.def.name, expression); });
    if (field == fields.end())
        throw Error(name, "the key expression '" + header.expression + "' is not a field of the table");
    m_field = static_cast<std::size_t>(field - fields.begin());
    m_keyLength = header.keyLength;
    m_decimals = header.decimals;
    switch (field->def.type) {
    case FieldType::Character:
        if (field->def.length != m_keyLength) {
            throw Error(name, "the key length " + std::to_string(m_keyLength) + " does not match field "
                                  + field->def.name + " of width " + std::to_string(field->def.length));
        }
        break;
    case FieldType::Numeric:
        m_numeric = true;
        if (field->def.length != m_keyLength || field->def.decimals != m_decimals) {
            throw Error(name, "the key length " + std::to_string(m_keyLength) + "." + std::to_string(m_decimals)
                                  + " does not match field " + field->def.name);
        }
        break;
    default:
        throw Error(name, "the key field " + field->def.name + " is neither character nor numeric");
    }
    const std::vector<std::uint32_t> namedOn = load(bytes, header, records.count);
    checkKeys(*field, records, header.unique, namedOn);
}

std::vector<std::uint32_t> NtxIndex::load(const std::vector<char>& file, const NtxHeader& header,
                                          std::uint32_t recordCount)
{
    const std::string name = m_path.string();
    const int maxItems = header.maxItems;
    const int itemSize = header.itemSize;
    const std::size_t pages = file.size() / ntx::kPageSize;
    // WHAT names the pointer: "the root page", "page P: the child page of key K".
    const auto checkPage = [&](std::uint32_t offset, const std::string& what) {
        if (offset % ntx::kPageSize != 0) {
            throw Error(name, what + " is at offset " + std::to_string(offset)
                                  + ", which is not on a page boundary (pages are " + std::to_string(ntx::kPageSize)
                                  + " bytes)");
        }
        if (offset < ntx::kPageSize)
            throw Error(name, what + " is at offset " + std::to_string(offset) + ", which is the header page");
        if (std::size_t(offset) + ntx::kPageSize > file.size()) {
            throw Error(name, what + " is at offset " + std::to_string(offset) + ", which lies outside the index ("
                                  + std::to_string(file.size()) + " bytes)");
        }
    };
    const std::size_t slotsStart = ntx::kOffsetsAt + 2 * (std::size_t(maxItems) + 1);
    std::vector<bool> visited(pages, false);
    // An index names every record of its table once (the table is never appended to or re-keyed
    // while it is attached), and all its leaves lie at one depth: a page that lost a key or a
    // child, or a pointer bent to another page, shows as a record left out or named twice, or
    // as a leaf at another depth. Such an index would hide records without a word. A unique
    // index names one record of each key, so it may name fewer; checkKeys() sees to those.
    std::vector<std::uint32_t> namedOn(std::size_t(recordCount) + 1, 0); // record -> page naming it
    std::size_t leafDepth = 0;     // of the first leaf met; the root is at depth 1
    std::uint32_t firstLeaf = 0;

    struct Frame {
        const char* page;
        std::uint16_t count;
        std::uint16_t next;   // the slot to handle next
        bool childDone;       // the child of slot NEXT has been walked
    };
    std::vector<Frame> stack;
    const auto slot = [&](const Frame& f, std::size_t i) {
        return f.page + getU16(f.page + ntx::kOffsetsAt + 2 * i);
    };
    // Where the child pointer of slot I of a page with COUNT keys sits, for the messages.
    const auto slotName = [](std::size_t i, std::size_t count) {
        return i < count ? "key " + std::to_string(i + 1) : std::string("the slot after the last key");
    };
    const auto enter = [&](std::uint32_t offset, const std::string& what) {
        checkPage(offset, what);
        const std::size_t number = offset / ntx::kPageSize;
        if (visited[number])
            throw Error(name, "page " + std::to_string(offset) + " is reached twice (a cycle of pages)");
        visited[number] = true;
        const char* page = file.data() + offset;
        const std::uint16_t count = getU16(page + ntx::kCountAt);
        if (count > maxItems) {
            throw Error(name, "page " + std::to_string(offset) + " holds " + std::to_string(count)
                                  + " keys, more than the " + std::to_string(maxItems) + " a page holds");
        }
        for (std::size_t i = 0; i <= count; ++i) {
            const std::size_t at = getU16(page + ntx::kOffsetsAt + 2 * i);
            const std::size_t need = i < count ? std::size_t(itemSize) : 4;
            if (at < slotsStart || at + need > ntx::kPageSize) {
                throw Error(name, "page " + std::to_string(offset) + " has item offset " + std::to_string(at)
                                      + " outside the page");
            }
        }
        // A leaf has no child pages; an inner page has one left of every key and one after the
        // last. A page with some of each would hide the keys under its missing children.
        const auto childOf = [&](std::size_t i) {
            return getU32(page + getU16(page + ntx::kOffsetsAt + 2 * i) + ntx::kChildAt);
        };
        const std::uint32_t first = childOf(0);
        for (std::size_t i = 1; i <= count; ++i) {
            const std::uint32_t child = childOf(i);
            if ((child == 0) == (first == 0))
                continue;
            const auto has = [&](std::size_t at, std::uint32_t c) {
                return c == 0 ? slotName(at, count) + " has no child page"
                              : slotName(at, count) + " has child page " + std::to_string(c);
            };
            throw Error(name, "page " + std::to_string(offset) + " is neither a leaf nor an inner page: "
                                  + has(0, first) + ", " + has(i, child));
        }
        const std::size_t depth = stack.size() + 1;
        if (first == 0) {
            if (leafDepth == 0) {
                leafDepth = depth;
                firstLeaf = offset;
            } else if (depth != leafDepth) {
                throw Error(name, "the leaves lie at different depths: page " + std::to_string(firstLeaf)
                                      + " at depth " + std::to_string(leafDepth) + ", page " + std::to_string(offset)
                                      + " at depth " + std::to_string(depth));
            }
        }
        stack.push_back({page, count, 0, false});
    };

    enter(header.root, "the root page");
    bool unordered = false;
    std::uint32_t lastKeyPage = 0; // the page of the last key taken, for the messages
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next > f.count) {
            stack.pop_back();
            continue;
        }
        const char* item = slot(f, f.next);
        if (!f.childDone) {
            f.childDone = true;
            const std::uint32_t child = getU32(item + ntx::kChildAt);
            if (child != 0) {
                const std::uint32_t parent = static_cast<std::uint32_t>(f.page - file.data());
                enter(child, "page " + std::to_string(parent) + ": the child page "
                                 + (f.next < f.count ? "of key " + std::to_string(f.next + 1)
                                                     : std::string("after the last key"))); // invalidates F
            }
            continue;
        }
        if (f.next < f.count) {
            const std::uint32_t recNo = getU32(item + ntx::kRecNoAt);
            if (recNo == 0 || recNo > recordCount) {
                throw Error(name, "the index names record " + std::to_string(recNo) + " of a table of "
                                      + std::to_string(recordCount) + " records");
            }
            const auto pageOffset = static_cast<std::uint32_t>(f.page - file.data());
            if (namedOn[recNo] != 0) {
                throw Error(name, "the index names record " + std::to_string(recNo) + " twice: on page "
                                      + std::to_string(namedOn[recNo]) + " and on page " + std::to_string(pageOffset));
            }
            namedOn[recNo] = pageOffset;
            const char* key = item + ntx::kKeyAt;
            if (!m_recNos.empty()) {
                const std::string_view before = this->key(m_recNos.size() - 1);
                const int order = std::memcmp(before.data(), key, std::size_t(m_keyLength));
                if (order > 0) {
                    // The key met before this one in key order; it may lie on another page.
                    throw Error(name, "the keys are out of order: key " + shownKey(before) + " of record "
                                          + std::to_string(m_recNos.back()) + " on page " + std::to_string(lastKeyPage)
                                          + " comes before the lower key "
                                          + shownKey({key, std::size_t(m_keyLength)}) + " of record "
                                          + std::to_string(recNo) + " on page " + std::to_string(pageOffset));
                }
                if (order == 0 && m_recNos.back() > recNo)
                    unordered = true;
            }
            m_keys.insert(m_keys.end(), key, key + m_keyLength);
            m_recNos.push_back(recNo);
            lastKeyPage = pageOffset;
        }
        ++f.next;
        f.childDone = false;
    }

    if (!header.unique && m_recNos.size() != recordCount) {
        // Every key names a record of the table, none twice: some records have no key.
        const auto missing = std::find(namedOn.begin() + 1, namedOn.end(), 0u) - namedOn.begin();
        throw Error(name, "the index names " + std::to_string(m_recNos.size()) + " of the "
                              + std::to_string(recordCount) + " records of the table; record "
                              + std::to_string(missing) + " is the first it leaves out");
    }

    if (unordered) {
        // Equal keys go in record-number order.
        std::vector<std::size_t> order(m_recNos.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int c = std::memcmp(key(a).data(), key(b).data(), std::size_t(m_keyLength));
            return c != 0 ? c < 0 : m_recNos[a] < m_recNos[b];
        });
        std::vector<char> keys;
        std::vector<std::uint32_t> recNos;
        keys.reserve(m_keys.size());
        recNos.reserve(m_recNos.size());
        for (const std::size_t i : order) {
            keys.insert(keys.end(), key(i).begin(), key(i).end());
            recNos.push_back(m_recNos[i]);
        }
        m_keys = std::move(keys);
        m_recNos = std::move(recNos);
    }
    return namedOn;
}

void NtxIndex::checkKeys(const DbfField& field, const RecordsView& records, bool unique,
                         const std::vector<std::uint32_t>& namedOn) const
{
    // A key that is not its record's sends a seek past the record, or to another one: the index
    // hides the record as surely as one that leaves it out. The record's key is the bytes of
    // its key field as they stand for a text key, and the number's key for a numeric one, so
    // each record's key is read once, into one buffer, and compared byte for byte.
    const std::string name = m_path.string();
    const auto length = std::size_t(m_keyLength);
    std::string buffer(length, '0');
    const auto keyOf = [&](std::uint32_t recNo) {
        const std::string_view bytes(records.record(recNo) + field.offset, length);
        if (!m_numeric)
            return bytes;
        if (!numericFieldKey(bytes, m_decimals, buffer.data()))
            throw Error(std::string(records.table), unfitKeyProblem(recNo, field.def.name, bytes));
        return std::string_view(buffer);
    };
    for (std::size_t pos = 0; pos < size(); ++pos) {
        const std::string_view expected = keyOf(m_recNos[pos]);
        if (std::memcmp(expected.data(), m_keys.data() + pos * length, length) != 0) {
            throw Error(name, "the index holds key " + shownKey(key(pos)) + " for record "
                                  + std::to_string(m_recNos[pos]) + ", whose key is " + shownKey(expected));
        }
    }
    if (!unique)
        return;
    // Each key of the index is now its record's: a unique index holds no key twice and leaves
    // out no key that a record it does not name bears.
    for (std::size_t pos = 1; pos < size(); ++pos) {
        if (std::memcmp(m_keys.data() + (pos - 1) * length, m_keys.data() + pos * length, length) == 0) {
            throw Error(name, "the unique index holds key " + shownKey(key(pos)) + " twice, for records "
                                  + std::to_string(m_recNos[pos - 1]) + " and " + std::to_string(m_recNos[pos]));
        }
    }
    for (std::uint32_t recNo = 1; recNo <= records.count; ++recNo) {
        if (namedOn[recNo] != 0)
            continue;
        const std::string_view expected = keyOf(recNo);
        if (findPrefix(expected) == npos) {
            throw Error(name, "the unique index leaves out key " + shownKey(expected) + " of record "
                                  + std::to_string(recNo));
        }
    }
}

std::size_t NtxIndex::findPrefix(std::string_view prefix) const
{
    if (prefix.size() > std::size_t(m_keyLength))
        return npos;
    std::size_t lo = 0;
    std::size_t hi = size();
    const std::size_t n = prefix.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (std::memcmp(m_keys.data() + mid * std::size_t(m_keyLength), prefix.data(), n) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == size() || std::memcmp(m_keys.data() + lo * std::size_t(m_keyLength), prefix.data(), n) != 0)
        return npos;
    return lo;
}

std::size_t NtxIndex::positionOf(std::uint32_t recNo) const
{
    if (m_positions.empty()) {
        std::uint32_t highest = 0;
        for (const auto r : m_recNos)
            highest = std::max(highest, r);
        m_positions.assign(std::size_t(highest) + 1, 0);
        for (std::size_t pos = m_recNos.size(); pos-- > 0;)
            m_positions[m_recNos[pos]] = static_cast<std::uint32_t>(pos + 1);
    }
    if (recNo >= m_positions.size() || m_positions[recNo] == 0)
        return npos;
    return m_positions[recNo] - 1;
}

} // namespace xbase::detail
