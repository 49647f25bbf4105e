/*
 * Builds a knowledge base of xbase tables from KbData. planTables turns each kind of data into the
 * records of its table layout, filling each record through RecordValues, which throws BuildError
 * when a text or whole number is too wide for its field. Chain lists are split by splitIntoBlocks
 * into runs of consecutive records, each naming its continuation record. writeKnowledgeBase plans
 * first, writes every table and index into a hidden folder beside the target, then swaps that
 * folder in, putting the earlier target back if a step fails.
 */
#include "Builder.h"

#include "TextRules.h"

#include "kb/Layouts.h"
#include "platform/xbase/Table.h"

#include <map>
#include <set>
#include <unistd.h>

namespace kbtool {

namespace fs = std::filesystem;

namespace {

// Counts the characters of the decimal text, so a minus sign counts: 12345 gives 5, -7 gives 2, 0
// gives 1.
int digits(std::int64_t value)
{
    return static_cast<int>(std::to_string(value).size());
}

// The values of one record, set by field name; fields left unset are blank, zero or false.
class RecordValues final {
public:
    explicit RecordValues(const kb::TableLayout& layout)
        : m_layout(layout)
    {
        m_values.reserve(layout.fields.size());
        for (const auto& field : layout.fields) {
            if (field.type == xbase::FieldType::Numeric)
                m_values.emplace_back(0.0);
            else if (field.type == xbase::FieldType::Logical)
                m_values.emplace_back(false);
            else
                m_values.emplace_back(std::string());
        }
    }

    // Field positions are 1-based; 0 means the layout has no such field, and the name is rejected.
    RecordValues& set(std::string_view name, const xbase::Value& value)
    {
        const int position = m_layout.fieldPosition(name);
        if (position == 0)
            throw BuildError(m_layout.fileName + " has no field " + std::string(name));
        const kb::FieldLayout& field = m_layout.fields[std::size_t(position - 1)];
        // A text is checked only against a Character field, by its stored length from TextRules.
        if (const auto* text = std::get_if<std::string>(&value); text != nullptr && field.type == xbase::FieldType::Character
                                                                   && storedLength(*text) > std::size_t(field.length)) {
            throw BuildError(m_layout.fileName + ": field " + field.name + " holds " + std::to_string(field.length)
                             + " characters; the text \"" + *text + "\" is longer");
        }
        // A number is checked only for a field without decimals, after truncation: in a 3-wide
        // field, 999 fits while 1234 has 4 digits and throws.
        if (const auto* number = std::get_if<double>(&value); number != nullptr && field.decimals == 0
                                                              && digits(std::int64_t(*number)) > field.length) {
            throw BuildError(m_layout.fileName + ": field " + field.name + " holds " + std::to_string(field.length)
                             + " digits; " + std::to_string(std::int64_t(*number)) + " does not fit");
        }
        m_values[std::size_t(position - 1)] = value;
        return *this;
    }

    // Whole numbers are stored as doubles, which xbase::Value uses for numbers.
    RecordValues& set(std::string_view name, std::int32_t number) { return set(name, xbase::Value(double(number))); }
    RecordValues& set(std::string_view name, const std::string& text) { return set(name, xbase::Value(text)); }

    // Moves the values out, so it must be the last call on this object.
    std::vector<xbase::Value>&& take() { return std::move(m_values); }

private:
    const kb::TableLayout& m_layout;
    std::vector<xbase::Value> m_values;
};

struct TablePlan {
    const kb::TableLayout* layout = nullptr;
    std::vector<std::vector<xbase::Value>> records;
};

// A text key is quoted, so the number 42 and the text "42" give different keys and never clash as
// duplicates.
std::string keyText(const ChainList& chain)
{
    if (const auto* number = std::get_if<std::int32_t>(&chain.key))
        return std::to_string(*number);
    return "'" + std::get<std::string>(chain.key) + "'";
}

// A chain table: each list a head block and its continuation blocks, in consecutive records.
TablePlan planChains(const kb::TableLayout& layout, const std::vector<ChainList>& chains, int itemsPerBlock)
{
    // The layout is read by position: field 0 is the key, 1 the continuation, 2 the map, and the
    // slots start at 3. Field 53 is slot index 50, the 51st, which may have its own width.
    TablePlan plan{&layout, {}};
    const kb::FieldLayout& key = layout.fields[0];
    const kb::FieldLayout& continuation = layout.fields[1];
    const kb::FieldLayout& map = layout.fields[2];
    const int slotWidth = layout.fields[3].length;
    const int lastSlotWidth = layout.fields[53].length;
    std::set<std::string> keys;
    for (const ChainList& chain : chains) {
        // Two lists in one table with the same key text are rejected.
        if (!keys.insert(keyText(chain)).second)
            throw BuildError(chain.origin + ": the key " + keyText(chain) + " is taken by another list of " + layout.fileName);
        std::vector<std::vector<std::int32_t>> blocks;
        try {
            // The block error is rethrown with the list's origin in front, so the message names
            // the list at fault.
            blocks = splitIntoBlocks(chain.items, itemsPerBlock, slotWidth, lastSlotWidth);
        } catch (const BuildError& e) {
            throw BuildError(chain.origin + ": " + e.what());
        }
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            // Records are numbered from 1 across the whole table. A block's continuation is the
            // next record, or 0 on the last block: a list of three blocks placed first takes
            // records 1, 2 and 3 with continuations 2, 3 and 0.
            const auto recordNumber = static_cast<std::int64_t>(plan.records.size() + 1);
            const std::int64_t next = b + 1 < blocks.size() ? recordNumber + 1 : 0;
            // Checks that the next record's number fits the continuation field's digits.
            if (digits(next) > continuation.length) {
                throw BuildError(chain.origin + ": the continuation block at record " + std::to_string(next) + " of "
                                 + layout.fileName + " cannot be named in " + continuation.name + " ("
                                 + std::to_string(continuation.length) + " digits)");
            }
            RecordValues values(layout);
            if (const auto* number = std::get_if<std::int32_t>(&chain.key))
                values.set(key.name, *number);
            else
                values.set(key.name, std::get<std::string>(chain.key));
            values.set(continuation.name, static_cast<std::int32_t>(next));
            values.set(map.name, chain.mapValue);
            // Slot s of a block goes to field 3 + s; slots past the block's size keep 0.
            for (std::size_t s = 0; s < blocks[b].size(); ++s)
                values.set(layout.fields[3 + s].name, blocks[b][s]);
            plan.records.push_back(values.take());
        }
    }
    return plan;
}

std::vector<TablePlan> planTables(const KbData& data)
{
    namespace L = kb::layouts;
    std::map<const kb::TableLayout*, TablePlan> plans;
    // Finds or creates a layout's plan and stamps the layout on it, so a plan made by operator[]
    // never keeps a null layout.
    const auto plan = [&](const kb::TableLayout& layout) -> TablePlan& {
        TablePlan& p = plans[&layout];
        p.layout = &layout;
        return p;
    };

    for (const auto& text : data.settings)
        plan(L::koralDbt()).records.push_back(RecordValues(L::koralDbt()).set("ART", text).take());
    for (const auto& topic : data.topics) {
        plan(L::koralDbf()).records.push_back(RecordValues(L::koralDbf())
                                                  .set("SORITES", topic.text)
                                                  .set("MATRIX", topic.matrix)
                                                  .set("SIGMOID", topic.sigmoid)
                                                  .set("HEAP", topic.heap)
                                                  .take());
    }
    for (const auto& element : data.elements) {
        RecordValues values(L::dravelinDbf());
        values.set("ANN_NO", element.number).set("AI", element.source).set("FCM", element.text).set("OOP", element.soWhat);
        for (std::size_t i = 0; i < element.affiliations.size(); ++i)
            values.set("FARG_A" + std::to_string(i + 1), xbase::Value(element.affiliations[i]));
        for (std::size_t i = 0; i < element.pointersB.size(); ++i)
            values.set("FARG_B" + std::to_string(i + 1), element.pointersB[i]);
        for (std::size_t i = 0; i < element.pointersC.size(); ++i)
            values.set("FARG_C" + std::to_string(i + 1), element.pointersC[i]);
        for (std::size_t i = 0; i < element.topicCodes.size(); ++i)
            values.set("MIN" + std::to_string(i + 1), element.topicCodes[i]);
        plan(L::dravelinDbf()).records.push_back(values.take());
    }
    for (const auto& source : data.sources)
        plan(L::pelkDbf()).records.push_back(RecordValues(L::pelkDbf()).set("AI", source.number).set("NORAND", source.text).take());
    for (const auto& article : data.articles) {
        RecordValues values(L::varnoltDbf());
        values.set("RUMEK", article.number).set("PRELT", article.citation);
        for (std::size_t i = 0; i < article.topicCodes.size(); ++i)
            values.set("MIRVA" + std::to_string(i + 7), article.topicCodes[i]);
        plan(L::varnoltDbf()).records.push_back(values.take());
    }
    for (const auto& pattern : data.patterns) {
        // Each pattern adds one record to each of two tables, linked by pattern.number.
        plan(L::varnoltDbt()).records.push_back(
            RecordValues(L::varnoltDbt()).set("RUMEK", pattern.number).set("KELVANDRIS", pattern.name).take());
        plan(L::proxellDbf()).records.push_back(
            RecordValues(L::proxellDbf()).set("ENIGMA", pattern.description).set("PALREF", pattern.number).take());
    }
    for (const auto& term : data.terms) {
        plan(L::tolvenDbf()).records.push_back(RecordValues(L::tolvenDbf())
                                                   .set("SORITES", term.number)
                                                   .set("DULMA", term.text)
                                                   .set("FTEST", term.listFlag)
                                                   .take());
    }
    for (const auto& web : data.webSources) {
        RecordValues values(L::ovrimDbf());
        values.set("BOOK_URL", web.bookUrl).set("FLT", web.owner).set("SALVEN", web.category);
        for (std::size_t i = 0; i < web.topicCodes.size(); ++i)
            values.set("MIN" + std::to_string(i + 1), web.topicCodes[i]);
        plan(L::ovrimDbf()).records.push_back(values.take());
    }
    // Chain tables replace any plan under their layout. The first two use 51 items a block, so
    // their blocks reach the 51st slot; the rest use 50.
    plans[&L::mastenDbf()] = planChains(L::mastenDbf(), data.probeChains, 51);
    plans[&L::tolvenDbt()] = planChains(L::tolvenDbt(), data.termChains, 51);
    plans[&L::mirvaDbf()] = planChains(L::mirvaDbf(), data.patternChains, 50);
    plans[&L::soldexDbf()] = planChains(L::soldexDbf(), data.connotationChains, 50);
    plans[&L::trenavoDbf()] = planChains(L::trenavoDbf(), data.topicCodeChains, 50);
    plans[&L::galdurDbf()] = planChains(L::galdurDbf(), data.ownerChains, 50);

    std::vector<TablePlan> ordered;
    // Follows the order of L::all(). plan() also creates empty plans, so every listed table is
    // written, even one with no records.
    for (const kb::TableLayout* layout : L::all()) {
        TablePlan& p = plan(*layout); // the trace tables start empty
        ordered.push_back(std::move(p));
    }
    return ordered;
}

void writeTables(const std::vector<TablePlan>& plans, const fs::path& dir)
{
    for (const TablePlan& plan : plans) {
        const fs::path table = dir / plan.layout->fileName;
        xbase::TableWriter writer(table, plan.layout->fieldDefs());
        for (const auto& record : plan.records)
            writer.appendRecord(record);
        writer.finish();
        // An index is built only for layouts that name one, after the table is finished.
        if (!plan.layout->indexName.empty())
            xbase::buildIndex(table, dir / plan.layout->indexFileName(), plan.layout->keyField);
    }
}

} // namespace

// Splits a list into blocks of at most itemsPerBlock, always at least one. An empty list gives one
// empty block, and 120 items at 51 a block give 51, 51 and 18.
std::vector<std::vector<std::int32_t>> splitIntoBlocks(const std::vector<std::int32_t>& items, int itemsPerBlock,
                                                       int slotWidth, int lastSlotWidth)
{
    std::vector<std::vector<std::int32_t>> blocks;
    std::size_t position = 0;
    do {
        const std::size_t take = std::min(items.size() - position, std::size_t(itemsPerBlock));
        std::vector<std::int32_t> block(items.begin() + long(position), items.begin() + long(position + take));
        for (std::size_t s = 0; s < block.size(); ++s) {
            // Slot index 50, the 51st, uses lastSlotWidth; every other slot uses slotWidth.
            const int width = s == 50 ? lastSlotWidth : slotWidth;
            // Items below 1 are rejected, and positions in the message count from 1 across the
            // whole list.
            if (block[s] < 1) {
                throw BuildError("item " + std::to_string(position + s + 1) + " is " + std::to_string(block[s])
                                 + "; a list holds numbers from 1 up");
            }
            if (digits(block[s]) > width) {
                if (s == 50) {
                    throw BuildError("its item " + std::to_string(position + s + 1) + " is " + std::to_string(block[s])
                                     + ", but the 51st slot of a block holds " + std::to_string(width)
                                     + " digit(s): a list goes past a full block only when its item there is 1 to 9");
                }
                throw BuildError("item " + std::to_string(position + s + 1) + " (" + std::to_string(block[s])
                                 + ") does not fit a slot of " + std::to_string(width) + " digits");
            }
        }
        blocks.push_back(std::move(block));
        position += take;
    } while (position < items.size());
    return blocks;
}

void writeKnowledgeBase(const KbData& data, const fs::path& outDir)
{
    // Planning runs before the disk is touched, so a data error leaves the target as it was.
    const std::vector<TablePlan> plans = planTables(data);

    const fs::path out = fs::absolute(outDir).lexically_normal();
    // A path ending in a separator has no filename: "out/kb/" yields the target "out/kb".
    const fs::path target = out.has_filename() ? out : out.parent_path();
    if (fs::exists(target) && !fs::is_directory(target))
        throw BuildError(target.string() + " exists and is not a folder");
    fs::create_directories(target.parent_path());
    // A hidden folder beside the target, named for it, for WHAT and for this process. The name is
    // appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + a temporary.
    const auto beside = [&target, tag = std::to_string(::getpid())](const char* what) {
        std::string name = ".";
        name += target.filename().string();
        name += what;
        name += tag;
        return target.parent_path() / name;
    };
    const fs::path building = beside(".building-");
    const fs::path previous = beside(".previous-");
    // Removes a leftover from an earlier run of the same process number before writing.
    fs::remove_all(building);
    fs::create_directory(building);
    try {
        writeTables(plans, building);
        // The old target is moved aside, the new folder moved in, and only then is the old one
        // removed.
        if (fs::exists(target)) {
            fs::remove_all(previous);
            fs::rename(target, previous);
            fs::rename(building, target);
            fs::remove_all(previous);
        } else {
            fs::rename(building, target);
        }
    } catch (...) {
        // Cleanup uses error codes so it cannot throw over the first error. If the target is gone
        // and the earlier one is still aside, it is put back before the first error is rethrown.
        std::error_code ignored;
        fs::remove_all(building, ignored);
        if (!fs::exists(target, ignored) && fs::exists(previous, ignored))
            fs::rename(previous, target, ignored);
        throw;
    }
}

} // namespace kbtool
