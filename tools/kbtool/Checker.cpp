/*
 * Checks a built knowledge base folder by opening each table against its layout and following the
 * numbers that name records in other tables, collecting one message per problem instead of
 * stopping. A single Check object runs the steps in a fixed order, because each step fills sets
 * that later steps look numbers up in: settings codes, categories, metaphors and topic numbers
 * first, then sources and elements, then the element chains, then articles, passages and their
 * chains, and last the web sources and their chains. Opened tables stay in one map keyed by
 * layout. Chain walking reads a whole pointer-block table into memory before following its
 * continuations.
 */
#include "Checker.h"

#include "TextRules.h"

#include "kb/Layouts.h"
#include "kb/Metaphors.h"
#include "kb/TitleUrl.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace kbtool {

namespace fs = std::filesystem;

namespace {

// Gives the one-letter xbase code of a field type for messages; a value outside the five cases
// gives "?".
const char* typeName(xbase::FieldType type)
{
    switch (type) {
    case xbase::FieldType::Character: return "C";
    case xbase::FieldType::Numeric: return "N";
    case xbase::FieldType::Logical: return "L";
    case xbase::FieldType::Date: return "D";
    case xbase::FieldType::Memo: return "M";
    }
    return "?";
}

// Renders a field as name, type code and length, adding ".decimals" only when decimals are
// nonzero, so a numeric field of length 10 with 2 decimals reads "NAME N 10.2".
std::string describe(const xbase::FieldDef& def)
{
    std::string text = def.name + " " + typeName(def.type) + " " + std::to_string(def.length);
    if (def.decimals) { // appended: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + a temporary
        text += '.';
        text += std::to_string(def.decimals);
    }
    return text;
}

// A pointer-block table in memory: key text, continuation and slots of every record.
struct Blocks {
    // Field 1 of each record with blanks trimmed, in record order, so record r sits at index r - 1
    // in all three vectors.
    std::vector<std::string> keys;
    // Field 2 of each record: the number of the next block of the same list.
    std::vector<std::int64_t> continuations;
    // Fields 4 to 54 of each record; field 3 is not read.
    std::vector<std::array<std::int64_t, 51>> slots;
};

// Says how the readers of one pointer-block table walk its lists and how to test an item.
struct ChainRule {
    const kb::TableLayout* layout;
    int itemsPerBlock;          // slots taken before the continuation
    bool lastSlotEndsList;      // slot 51 read as the last item when the continuation is 0
    std::string target;         // what the items name, for messages
    // Answers whether the record an item names exists; it is called once for each item read.
    std::function<bool(std::int64_t)> exists;
};

// Holds the folder, the report and every lookup set, which the check steps fill in the order run
// calls them.
class Check final {
public:
    explicit Check(fs::path dir)
        : m_dir(std::move(dir))
    {
    }

    CheckReport run();

private:
    // Records a problem and lets the check go on.
    void problem(const std::string& text) { m_report.problems.push_back(text); }
    xbase::Table* open(const kb::TableLayout& layout);
    void checkIndex(const kb::TableLayout& layout, xbase::Table& table);
    void checkMemos(const kb::TableLayout& layout, xbase::Table& table);
    void checkChains(const ChainRule& rule);
    void checkSettingsAndTopics();
    void checkElements();
    void checkArticles();
    void checkWebSources();
    // Names a record for messages by the table's file name and its 1-based record number.
    std::string at(const kb::TableLayout& layout, std::int64_t record) const
    {
        return layout.fileName + " record " + std::to_string(record);
    }

    fs::path m_dir;
    CheckReport m_report;
    // Owns each table whose fields matched its layout. checkChains and run look tables up here, so
    // they skip a table that failed to open or did not match.
    std::map<const kb::TableLayout*, std::unique_ptr<xbase::Table>> m_tables;
    // Field 1 of every KORAL.DBT record, in record order, so setting n is at index n - 1.
    std::vector<std::string> m_settings;
    // First two characters of settings 71 to 150; SALVEN values are compared in full against
    // these.
    std::set<std::string> m_categories;
    // First three characters of settings 151 on; code fields are compared as read, untrimmed,
    // against these.
    std::set<std::string> m_codes;
    // Metaphor lines parsed from settings 21 on; lines that do not parse are left out.
    std::vector<kb::Metaphor> m_metaphors;
    // ANN_NO of every element record.
    std::set<std::int64_t> m_elements;
    // AI of every source record.
    std::set<std::int64_t> m_sources;
    // MATRIX of every topic record.
    std::set<std::int64_t> m_matrix;
    // RUMEK of every article record.
    std::set<std::int64_t> m_articles;
    // PALREF of every passage, rounded to a whole number.
    std::set<std::int64_t> m_passages;
    // Keys of the head blocks of each chain table, filled by checkChains. Later checks test
    // whether a number, written in decimal, names a chain; a table whose chains were never walked
    // gives an empty set.
    std::map<const kb::TableLayout*, std::set<std::string>> m_headKeys;
};

// Opens a table and compares its fields with the layout. Only on a match does it count the table,
// read its memos, check its index and keep it in m_tables. The returned pointer is owned by that
// map; null means the table is unusable and the problem is already recorded.
xbase::Table* Check::open(const kb::TableLayout& layout)
{
    std::unique_ptr<xbase::Table> table;
    try {
        table = xbase::Table::open(m_dir, layout.fileName, {true, true});
    } catch (const std::exception& e) {
        problem(layout.fileName + ": cannot be opened: " + e.what());
        return nullptr;
    }
    const auto& fields = table->fields();
    const auto expected = layout.fieldDefs();
    // The loop stops at the first field that differs, so at most one field mismatch is reported
    // per table. When the counts differ the loop does not run at all, and only the count problem
    // is reported.
    bool matches = fields.size() == expected.size();
    for (std::size_t i = 0; matches && i < fields.size(); ++i) {
        // Stored names are compared after trimming blanks; type, length and decimals must match
        // exactly.
        matches = rtl::alltrim(fields[i].name) == expected[i].name && fields[i].type == expected[i].type
                  && fields[i].length == expected[i].length && fields[i].decimals == expected[i].decimals;
        if (!matches) {
            problem(layout.fileName + ": field " + std::to_string(i + 1) + " is " + describe(fields[i])
                    + "; the layout has " + describe(expected[i]));
        }
    }
    if (fields.size() != expected.size()) {
        problem(layout.fileName + ": " + std::to_string(fields.size()) + " fields; the layout has "
                + std::to_string(expected.size()));
    }
    // A mismatching table is destroyed here, so no later step reads it with the wrong field
    // numbers.
    if (!matches)
        return nullptr;
    ++m_report.tables;
    m_report.records += std::size_t(table->recCount());
    checkMemos(layout, *table);
    if (!layout.indexName.empty())
        checkIndex(layout, *table);
    xbase::Table* raw = table.get();
    m_tables[&layout] = std::move(table);
    return raw;
}

// Walks the table in index order, counting the visits and the distinct records they land on; both
// must equal the record count. For example, a 5-record table whose index visits record 2 twice
// gives 5 visits but 4 distinct records, and is reported. An error while attaching or walking the
// index also becomes a problem.
void Check::checkIndex(const kb::TableLayout& layout, xbase::Table& table)
{
    try {
        if (!table.setIndex(layout.indexName)) {
            problem(layout.fileName + ": its index " + layout.indexFileName() + " is missing");
            return;
        }
        std::int64_t count = 0;
        std::set<std::int64_t> seen;
        for (table.goTop(); !table.eof(); table.skip())
            seen.insert(table.recNo()), ++count;
        if (count != table.recCount() || std::int64_t(seen.size()) != count) {
            problem(layout.indexFileName() + ": leads to " + std::to_string(seen.size()) + " records of "
                    + layout.fileName + ", which holds " + std::to_string(table.recCount()));
        }
    } catch (const std::exception& e) {
        problem(layout.indexFileName() + ": " + e.what());
    }
}

// Reads every memo the table's records point to, as the program reads them: a block number
// that is no number, a block past the end of the memo file, a memo without its end mark.
void Check::checkMemos(const kb::TableLayout& layout, xbase::Table& table)
{
    // Memo field numbers, 1-based like the table's field accessors.
    std::vector<int> memoFields;
    for (int f = 1; f <= table.fieldCount(); ++f)
        if (table.fields()[std::size_t(f - 1)].type == xbase::FieldType::Memo)
            memoFields.push_back(f);
    // The loop does no work for a table without memo fields.
    for (std::int64_t r = 1; r <= table.recCount() && !memoFields.empty(); ++r) {
        table.goTo(r);
        for (const int f : memoFields) {
            ++m_report.links; // a memo field points to its block
            try {
                // Reading the text is the check; the value is discarded.
                table.text(f);
            } catch (const xbase::Error& e) {
                // Only the failing file's name is kept, which tells an error in the table apart
                // from one in its memo file.
                const std::string file = fs::path(e.file()).filename().string();
                // An error of the table itself already names the record and the field.
                if (file == layout.fileName)
                    problem(layout.fileName + " " + e.problem());
                else
                    problem(at(layout, r) + ": memo field " + table.fields()[std::size_t(f - 1)].name + ": " + file
                            + ": " + e.problem());
            }
        }
    }
}

// Reads every block into memory, finds the head block of each key, and walks each chain from its
// head as the readers do. It reports bad items, bad continuations and blocks that no chain
// reaches. A table that open did not keep is skipped.
void Check::checkChains(const ChainRule& rule)
{
    const kb::TableLayout& layout = *rule.layout;
    const auto found = m_tables.find(&layout);
    if (found == m_tables.end())
        return;
    xbase::Table& table = *found->second;
    const std::int64_t count = table.recCount();
    Blocks blocks;
    for (std::int64_t r = 1; r <= count; ++r) {
        table.goTo(r);
        // Field 1 is the key and the slots start at field 4, so slot s is field s + 3.
        blocks.keys.push_back(rtl::alltrim(table.text(1)));
        blocks.continuations.push_back(table.integer(2));
        std::array<std::int64_t, 51> slots{};
        for (int s = 1; s <= 51; ++s)
            slots[std::size_t(s - 1)] = table.integer(s + 3);
        blocks.slots.push_back(slots);
    }
    // The second field's name, used only in messages about continuations.
    const std::string continuationName = layout.fields[1].name;

    // Head blocks: the first record of each key in index order, which is where a seek lands.
    std::vector<std::int64_t> heads;
    // Taken by reference so the head keys stay in m_headKeys for run and checkArticles.
    std::set<std::string>& headKeys = m_headKeys[&layout];
    for (table.goTop(); !table.eof(); table.skip()) {
        const std::string& key = blocks.keys[std::size_t(table.recNo() - 1)];
        // The first record met for a key becomes the head; later records with the same key can be
        // reached only as continuations.
        if (headKeys.insert(key).second)
            heads.push_back(table.recNo());
    }

    // Indexed by record number, so entry 0 is unused.
    std::vector<bool> reached(std::size_t(count + 1), false);
    for (const std::int64_t head : heads) {
        ++m_report.chains;
        // Blocks of this chain only, used to find a continuation that loops back.
        std::set<std::int64_t> walked;
        std::int64_t record = head;
        while (true) {
            walked.insert(record);
            reached[std::size_t(record)] = true;
            const auto& slots = blocks.slots[std::size_t(record - 1)];
            const std::string where = at(layout, record) + " (key " + blocks.keys[std::size_t(record - 1)] + ")";
            // Counts the leading slots that hold a positive number, up to itemsPerBlock; the first
            // slot holding zero or less ends the list.
            int filled = 0;
            while (filled < rule.itemsPerBlock && slots[std::size_t(filled)] >= 1)
                ++filled;
            // Items after the slot that ended the list are read by no one.
            for (int s = filled + 2; filled < rule.itemsPerBlock && s <= 51; ++s) {
                if (slots[std::size_t(s - 1)] >= 1) {
                    problem(where + ": slot " + std::to_string(s) + " holds " + std::to_string(slots[std::size_t(s - 1)])
                            + " after the list ended at slot " + std::to_string(filled + 1) + "; no reader sees it");
                    break;
                }
            }
            std::vector<std::pair<int, std::int64_t>> items;
            for (int s = 1; s <= filled; ++s)
                items.emplace_back(s, slots[std::size_t(s - 1)]);
            std::int64_t next = 0;
            // Only a full block can go on. With lastSlotEndsList and no continuation, slot 51 is
            // one more item; otherwise the continuation is followed. In a 50-item table without
            // lastSlotEndsList, slot 51 is never read.
            if (filled == rule.itemsPerBlock) {
                const std::int64_t continuation = blocks.continuations[std::size_t(record - 1)];
                if (rule.lastSlotEndsList && continuation < 1) {
                    if (slots[50] >= 1)
                        items.emplace_back(51, slots[50]);
                } else {
                    next = continuation;
                }
            }
            // Each item read counts as one link, whether or not its record exists.
            for (const auto& [slot, item] : items) {
                ++m_report.links;
                if (!rule.exists(item)) {
                    problem(where + ": slot " + std::to_string(slot) + " names " + rule.target + " "
                            + std::to_string(item) + ", which does not exist");
                }
            }
            // A continuation of zero or less ends the chain.
            if (next < 1)
                break;
            ++m_report.links;
            // Stopping at a continuation past the table or at one already walked keeps a looping
            // chain from running forever.
            if (next > count) {
                problem(where + ": " + continuationName + " names record " + std::to_string(next) + ", past the last record ("
                        + std::to_string(count) + ")");
                break;
            }
            if (walked.count(next) != 0) {
                problem(where + ": " + continuationName + " leads back to record " + std::to_string(next)
                        + ", already in this chain");
                break;
            }
            record = next;
        }
    }
    // A block is reported when it is neither a head nor named by a continuation that some walk
    // followed. Blocks beyond a walk that stopped at a bad continuation therefore show up here
    // too.
    for (std::int64_t r = 1; r <= count; ++r) {
        if (!reached[std::size_t(r)]) {
            problem(at(layout, r) + " (key " + blocks.keys[std::size_t(r - 1)]
                    + "): no chain reaches this block: it is no head block, and no full block's "
                    + continuationName + " names it");
        }
    }
}

// Fills the lookup sets from KORAL.DBT and KORAL.DBF that later steps need: metaphors, categories,
// codes and topic numbers. If KORAL.DBT is unusable, every set but the topic numbers stays empty,
// and every later lookup in them fails.
void Check::checkSettingsAndTopics()
{
    namespace L = kb::layouts;
    if (xbase::Table* settings = open(L::koralDbt())) {
        for (std::int64_t r = 1; r <= settings->recCount(); ++r) {
            settings->goTo(r);
            m_settings.push_back(settings->text(1));
        }
        // A store with fewer than 150 records is reported but still read, so the category and code
        // sets may come out short or empty.
        if (m_settings.size() < 150)
            problem("KORAL.DBT: " + std::to_string(m_settings.size()) + " records; the settings store needs at least 150");
        for (std::size_t n = 21; n <= m_settings.size(); ++n) {
            if (const auto metaphor = kb::parseMetaphorLine(m_settings[n - 1]))
                m_metaphors.push_back(*metaphor);
        }
        // Categories come only from settings 71 to 150, bounded by the store's size.
        for (std::size_t n = 71; n <= std::min<std::size_t>(150, m_settings.size()); ++n)
            m_categories.insert(m_settings[n - 1].substr(0, 2));
        // A setting shorter than three characters gives a shorter entry.
        for (std::size_t n = 151; n <= m_settings.size(); ++n)
            m_codes.insert(m_settings[n - 1].substr(0, 3));
    }
    if (xbase::Table* topics = open(L::koralDbf())) {
        for (std::int64_t r = 1; r <= topics->recCount(); ++r) {
            topics->goTo(r);
            m_matrix.insert(topics->integer("MATRIX"));
        }
    }
}

// Collects the source and element numbers, reporting duplicates because a seek finds only the
// first. It then checks each element's source, metaphor flags, related topics and topic codes.
void Check::checkElements()
{
    namespace L = kb::layouts;
    if (xbase::Table* sources = open(L::pelkDbf())) {
        for (std::int64_t r = 1; r <= sources->recCount(); ++r) {
            sources->goTo(r);
            if (!m_sources.insert(sources->integer("AI")).second)
                problem(at(L::pelkDbf(), r) + ": source " + std::to_string(sources->integer("AI")) + " is there twice; a seek reaches only the first");
        }
    }
    // Without a usable DRAVELIN.DBF, m_elements stays empty, so the element chains and web-source
    // owners checked later find no element.
    xbase::Table* elements = open(L::dravelinDbf());
    if (elements == nullptr)
        return;
    for (std::int64_t r = 1; r <= elements->recCount(); ++r) {
        elements->goTo(r);
        if (!m_elements.insert(elements->integer("ANN_NO")).second)
            problem(at(L::dravelinDbf(), r) + ": element " + std::to_string(elements->integer("ANN_NO")) + " is there twice; a seek reaches only the first");
    }
    for (std::int64_t r = 1; r <= elements->recCount(); ++r) {
        elements->goTo(r);
        const std::int64_t number = elements->integer("ANN_NO");
        const std::string where = at(L::dravelinDbf(), r) + " (element " + std::to_string(number) + ")";
        const bool metaphorRecord = r <= 50;
        const bool reserved = metaphorRecord && kb::findMetaphor(m_metaphors, std::int32_t(r)) == nullptr;
        if (metaphorRecord && number != r)
            problem(where + ": records 1 to 50 describe metaphors and modes 1 to 50 and must bear their number");
        const std::int64_t source = elements->integer("AI");
        // The source counts as a link even when it is zero.
        ++m_report.links;
        if (source < 1 && !reserved)
            problem(where + ": names no source (AI is " + std::to_string(source) + ")");
        else if (source >= 1 && m_sources.count(source) == 0)
            problem(where + ": AI names source " + std::to_string(source) + ", which PELK.DBF does not hold");
        // Logical fields 5 to 54 are flags 1 to 50; flag n needs a metaphor line for n.
        for (int n = 1; n <= 50; ++n) {
            if (elements->logical(4 + n) && kb::findMetaphor(m_metaphors, n) == nullptr)
                problem(where + ": FARG_A" + std::to_string(n) + " is set, but no metaphor line names " + std::to_string(n));
        }
        // Fields 55 to 90 name topics by their MATRIX number; zero or less means none.
        for (int f = 55; f <= 90; ++f) {
            const std::int64_t topic = elements->integer(f);
            if (topic >= 1) {
                ++m_report.links;
                if (m_matrix.count(topic) == 0)
                    problem(where + ": " + L::dravelinDbf().fields[std::size_t(f - 1)].name + " names topic " + std::to_string(topic) + ", which KORAL.DBF does not hold");
            }
        }
        // Fields 91 to 93 hold topic codes, compared untrimmed with m_codes; blank codes are
        // skipped.
        for (int f = 91; f <= 93; ++f) {
            const std::string code = elements->text(f);
            if (rtl::alltrim(code).empty())
                continue;
            if (m_codes.count(code) == 0)
                problem(where + ": topic code '" + code + "' is named by no settings record from 151 on");
        }
    }
}

// Checks the articles and their codes, collects the passages, opens the article chain tables and
// walks them. It then checks that each pattern has a chain in MIRVA.DBF and a passage. The chains
// must be walked before the pattern loop, because that loop reads the head keys checkChains
// stores.
void Check::checkArticles()
{
    namespace L = kb::layouts;
    if (xbase::Table* articles = open(L::varnoltDbf())) {
        for (std::int64_t r = 1; r <= articles->recCount(); ++r) {
            articles->goTo(r);
            const std::int64_t number = articles->integer("RUMEK");
            const std::string where = at(L::varnoltDbf(), r) + " (article " + std::to_string(number) + ")";
            if (!m_articles.insert(number).second)
                problem(where + ": the article number is there twice; a seek reaches only the first");
            // citationProblem returns a message for a bad citation, which is read with trailing
            // blanks removed.
            if (const auto bad = citationProblem(rtl::rtrim(articles->text("PRELT"))))
                problem(where + ": the citation " + *bad);
            for (int i = 7; i <= 9; ++i) {
                const std::string code = articles->text("MIRVA" + std::to_string(i));
                if (!rtl::alltrim(code).empty() && m_codes.count(code) == 0)
                    problem(where + ": topic code '" + code + "' is named by no settings record from 151 on");
            }
        }
    }
    if (xbase::Table* passages = open(L::proxellDbf())) {
        for (std::int64_t r = 1; r <= passages->recCount(); ++r) {
            passages->goTo(r);
            // PALREF is read as a floating value and rounded, so 12.0 becomes 12.
            m_passages.insert(std::llround(passages->number("PALREF")));
        }
    }
    // These tables are opened for the layout, memo and index checks, and so that checkChains finds
    // them in m_tables.
    open(L::tolvenDbf());
    open(L::tolvenDbt());
    open(L::mirvaDbf());
    open(L::mirvaDbt());
    xbase::Table* patterns = open(L::varnoltDbt());
    // Reads m_articles at call time, after the article loop above has filled it.
    const auto exists = [this](std::int64_t n) { return m_articles.count(n) != 0; };
    // TOLVEN.DBT takes 51 items a block. MIRVA.DBF takes 50, and reads slot 51 as a last item when
    // the continuation is 0.
    checkChains({&L::tolvenDbt(), 51, false, "article", exists});
    checkChains({&L::mirvaDbf(), 50, true, "article", exists});
    if (patterns != nullptr) {
        // A pattern matches when the decimal text of its RUMEK equals a trimmed head key, so 7
        // matches "7" but not "07".
        const auto& chains = m_headKeys[&L::mirvaDbf()];
        for (std::int64_t r = 1; r <= patterns->recCount(); ++r) {
            patterns->goTo(r);
            const std::int64_t number = patterns->integer("RUMEK");
            const std::string where = at(L::varnoltDbt(), r) + " (pattern " + std::to_string(number) + ")";
            ++m_report.links;
            if (chains.count(std::to_string(number)) == 0)
                problem(where + ": MIRVA.DBF holds no chain for the pattern, so it is never listed");
            if (m_passages.count(number) == 0)
                problem(where + ": PROXELL.DBF holds no passage for the pattern, so it is never listed");
        }
    }
}

// Checks each web source's book URL, owner, category and codes, then walks the three chain tables
// whose items are web-source record numbers.
void Check::checkWebSources()
{
    namespace L = kb::layouts;
    xbase::Table* web = open(L::ovrimDbf());
    open(L::ovrimDbt());
    open(L::soldexDbf());
    open(L::trenavoDbf());
    open(L::galdurDbf());
    // Zero when OVRIM.DBF is unusable, which makes every chain item below fail the existence test.
    const std::int64_t webCount = web ? web->recCount() : 0;
    if (web != nullptr) {
        for (std::int64_t r = 1; r <= webCount; ++r) {
            web->goTo(r);
            const std::string where = at(L::ovrimDbf(), r);
            const std::string bookUrl = web->text("BOOK_URL");
            if (kb::splitTitleUrl(bookUrl).url.empty())
                problem(where + ": BOOK_URL holds no \" | \" and URL");
            const std::int64_t owner = web->integer("FLT");
            if (owner >= 1) {
                ++m_report.links;
                if (m_elements.count(owner) == 0)
                    problem(where + ": FLT names element " + std::to_string(owner) + ", which DRAVELIN.DBF does not hold");
            }
            const std::string category = web->text("SALVEN");
            // Only a web source with FLT exactly 0 must carry a category; SALVEN is compared
            // untrimmed with the two-character categories.
            if (owner == 0 && m_categories.count(category) == 0)
                problem(where + ": category '" + category + "' is named by no settings record from 71 to 150");
            for (int i = 1; i <= 3; ++i) {
                const std::string code = web->text("MIN" + std::to_string(i));
                if (!rtl::alltrim(code).empty() && m_codes.count(code) == 0)
                    problem(where + ": topic code '" + code + "' is named by no settings record from 151 on");
            }
        }
    }
    // Items name OVRIM.DBF records by number, so any number from 1 to its record count exists.
    const auto exists = [webCount](std::int64_t n) { return n >= 1 && n <= webCount; };
    // All three tables take 50 items a block and never read slot 51 as an item.
    checkChains({&L::soldexDbf(), 50, false, "web-source record", exists});
    checkChains({&L::trenavoDbf(), 50, false, "web-source record", exists});
    checkChains({&L::galdurDbf(), 50, false, "web-source record", exists});
}

// Runs the steps in dependency order and returns every problem found. When the folder is missing,
// that is the only problem reported.
CheckReport Check::run()
{
    namespace L = kb::layouts;
    if (!fs::is_directory(m_dir)) {
        problem(m_dir.string() + ": no such folder");
        return m_report;
    }
    checkSettingsAndTopics();
    checkElements();
    // MASTEN chains name elements, so they are walked after checkElements has filled m_elements.
    open(L::mastenDbf());
    open(L::mastenDbt());
    checkChains({&L::mastenDbf(), 51, false, "element", [this](std::int64_t n) { return m_elements.count(n) != 0; }});
    // SIGMOID and HEAP of each topic name MASTEN.DBF chains by key; zero or less means none. If
    // MASTEN.DBF was unusable, no keys were stored and each such number is reported.
    if (const auto topics = m_tables.find(&L::koralDbf()); topics != m_tables.end()) {
        const auto& chains = m_headKeys[&L::mastenDbf()];
        xbase::Table& table = *topics->second;
        for (std::int64_t r = 1; r <= table.recCount(); ++r) {
            table.goTo(r);
            for (const char* field : {"SIGMOID", "HEAP"}) {
                const std::int64_t key = table.integer(field);
                if (key < 1)
                    continue;
                ++m_report.links;
                if (chains.count(std::to_string(key)) == 0)
                    problem(at(L::koralDbf(), r) + " (topic '" + rtl::rtrim(table.text("SORITES")) + "'): " + field + " "
                            + std::to_string(key) + " names no chain of MASTEN.DBF");
            }
        }
    }
    // The remaining steps rely only on the codes, categories and elements collected above.
    checkArticles();
    checkWebSources();
    return m_report;
}

} // namespace

// Each call uses a new Check, so no sets or counts carry over between folders.
CheckReport checkKnowledgeBase(const fs::path& dir)
{
    return Check(dir).run();
}

} // namespace kbtool
