/*
 * Reads a folder of text source files into a KbData. It checks each value against the field widths
 * of the kb layouts and each cross-reference against what earlier files declared. Reader::read
 * parses every fixed-name file first and then runs the read steps in dependency order: settings
 * codes, sources, metaphors, topic names, elements, topic chains, articles, terms, patterns, web
 * sources. Each step looks up the names and numbers that earlier steps stored in the Reader's maps
 * and sets. Any problem throws a SourceError naming the file location and field, which ends the
 * read. The settings records are assembled at the end, and the web index chains are derived.
 */
#include "SampleSource.h"

#include "SourceFile.h"
#include "TextRules.h"

#include "kb/Layouts.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

namespace kbtool {

namespace fs = std::filesystem;

namespace {

constexpr int kSettingsFixed = 20;     // records 1 to 20: the fixed texts
constexpr int kMetaphors = 50;
// Categories take settings records 71 to 150, so at most 80 fit. The topic-code lines follow from
// record 151.
constexpr int kFirstCategoryRecord = 71;
constexpr int kLastCategoryRecord = 150;
// Element numbers start right after the metaphor records 1 to 50.
constexpr int kFirstElement = 51;
constexpr int kLastChainElement = 9999; // the probe table's slots are four digits wide
constexpr int kLastArticle = 32767;     // readers hold article numbers in 16 bits
constexpr int kLastPattern = 99;        // the passage index's key, PALREF, is N 5.2
// Chains that are cited only as fuzzy get keys from here up, unless there are more topics than
// this.
constexpr int kFirstFuzzyKey = 5000;
constexpr int kLastChainKey = 9999;     // SIGMOID and HEAP are four digits wide

// Gives the stored width of a named field in a layout. It is used as the limit when checking text
// that goes into that field.
int widthOf(const kb::TableLayout& layout, std::string_view field)
{
    return layout.field(field)->length;
}

// ---- field values -------------------------------------------------------------------------

const SourceField& required(const SourceRecord& record, std::string_view name)
{
    // An absent field is reported at the record's location, an empty one at the field's own line.
    // The returned reference points into RECORD.
    const SourceField* field = record.find(name);
    if (field == nullptr)
        throw SourceError(record.where, name, "missing: a @" + record.kind + " record needs it");
    if (field->value.empty())
        throw SourceError(record.at(*field), name, "is empty");
    return *field;
}

// Turns textProblem's message into a SourceError. Callers pass width 0 together with passage set
// for the long texts, and width 0 alone for web descriptions and URLs.
void checkText(const SourceLocation& where, std::string_view field, std::string_view text, int width,
               bool passage = false)
{
    if (const auto problem = textProblem(text, width, passage))
        throw SourceError(where, field, "the text " + *problem);
}

// Succeeds only when the whole text is one decimal integer that fits in 64 bits. from_chars takes
// no leading blank or '+', so " 5", "+5", "5x" and "" all give nullopt.
std::optional<std::int64_t> parseInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The range check is inclusive. For example, "0" with limits 1 and 999999 throws "the number 0 is
// out of range (1 to 999999)". Callers keep HIGH within 32 bits, so the final cast keeps the
// value.
std::int32_t integerIn(const SourceLocation& where, std::string_view field, std::string_view text,
                       std::int64_t low, std::int64_t high, std::string_view what)
{
    const auto value = parseInteger(text);
    if (!value)
        throw SourceError(where, field, "'" + std::string(text) + "' is not a number");
    if (*value < low || *value > high) {
        throw SourceError(where, field, std::string(what) + " " + std::to_string(*value) + " is out of range ("
                                            + std::to_string(low) + " to " + std::to_string(high) + ")");
    }
    return static_cast<std::int32_t>(*value);
}

// Splits at any one of the separator characters and trims blanks from each part. Parts that are
// empty or all blanks are dropped. For example, "a ; ;b" split on ";" gives {"a", "b"}. The <=
// bound lets a text ending in a separator run once more on an empty tail, which is then dropped.
std::vector<std::string> splitOn(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find_first_of(separators, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const auto first = part.find_first_not_of(' ');
        if (first != std::string_view::npos)
            parts.emplace_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// Numbers and ranges ("51-55"), separated by blanks or commas.
std::vector<std::int32_t> numberList(const SourceLocation& where, std::string_view field, std::string_view text)
{
    std::vector<std::int32_t> numbers;
    for (const auto& token : splitOn(text, " ,")) {
        // The search starts at index 1, so a leading '-' is not taken for a range dash. "-5" then
        // goes to integerIn and fails its range.
        const auto dash = token.find('-', 1);
        if (dash == std::string::npos) {
            numbers.push_back(integerIn(where, field, token, 1, 999999, "the number"));
            continue;
        }
        const auto from = parseInteger(std::string_view(token).substr(0, dash));
        const auto to = parseInteger(std::string_view(token).substr(dash + 1));
        // A range needs both ends numeric, starts at 1 or above, must not run backwards and may
        // span at most 100000 steps. For example, "51-55" expands to 51, 52, 53, 54, 55, while
        // "55-51" throws.
        if (!from || !to || *from < 1 || *to < *from || *to - *from > 100000)
            throw SourceError(where, field, "'" + token + "' is not a number or a range of numbers");
        for (auto n = *from; n <= *to; ++n)
            numbers.push_back(static_cast<std::int32_t>(n));
    }
    return numbers;
}

// An absent field counts as no. Only the exact words "yes" and "no" are accepted; "Yes" throws.
bool yesNo(const SourceRecord& record, std::string_view name)
{
    const SourceField* field = record.find(name);
    if (field == nullptr)
        return false;
    if (field->value == "yes")
        return true;
    if (field->value == "no")
        return false;
    throw SourceError(record.at(*field), name, "must be \"yes\" or \"no\"");
}

bool isLetters(std::string_view text)
{
    // Accepts ASCII letters only. An empty text passes, but both callers check the length first.
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// ---- the reader ------------------------------------------------------------------------------

class Reader final {
public:
    explicit Reader(fs::path dir)
        : m_dir(std::move(dir))
    {
    }

    KbData read();

private:
    std::vector<SourceRecord> file(const std::string& name) const;
    void expectKinds(const std::vector<SourceRecord>& records, std::initializer_list<std::string_view> kinds) const;

    void readSettings(const std::vector<SourceRecord>& records);
    void readSources(const std::vector<SourceRecord>& records);
    void readMetaphors(const std::vector<SourceRecord>& records);
    void collectTopicNames(const std::vector<SourceRecord>& records);
    void readElements(const std::vector<SourceRecord>& records);
    void readTopics(const std::vector<SourceRecord>& records);
    void readArticles(const std::vector<SourceRecord>& records);
    void readTerms(const std::vector<SourceRecord>& records);
    void readPatterns(const std::vector<SourceRecord>& records);
    void readWebSources(const std::vector<SourceRecord>& records);

    std::array<std::string, 3> topicCodes(const SourceRecord& record) const;
    std::int32_t sourceNumber(const SourceRecord& record) const;
    std::vector<std::int32_t> elementList(const SourceRecord& record, const SourceField& field) const;
    std::vector<std::int32_t> articleList(const SourceRecord& record, const SourceField& field) const;
    std::string origin(const SourceRecord& record, const SourceField& field) const;

    fs::path m_dir;
    KbData m_data;
    // Slots for settings records 1 to 20, filled by @record. A number no @record gives stays an
    // empty string.
    std::vector<std::string> m_fixed = std::vector<std::string>(kSettingsFixed);
    // Lines of the form "code name", in file order. Categories and topic codes are kept apart here
    // and joined into the settings in read().
    std::vector<std::string> m_categoryLines;
    std::vector<std::string> m_codeLines;
    std::set<std::string> m_categories;
    std::set<std::string> m_codes;
    std::map<std::string, std::int32_t> m_sources;      // id → AI
    std::map<std::string, std::int32_t> m_metaphorNames; // name → number
    // Indexed by metaphor number 1 to 50; slot 0 is unused. A set slot marks a @reserved number.
    std::array<bool, kMetaphors + 1> m_reserved{};
    // Topic text mapped to its MATRIX, which is its 1-based position among the @topic records.
    std::map<std::string, std::int32_t> m_topicNumbers;  // topic text → MATRIX
    // Holds the non-reserved metaphor numbers and every element number. elementList and the web
    // owner check both consult it.
    std::set<std::int32_t> m_elementNumbers;             // elements and usable metaphor records
    std::set<std::int32_t> m_articleNumbers;
};

std::vector<SourceRecord> Reader::file(const std::string& name) const
{
    const fs::path path = m_dir / name;
    if (!fs::exists(path))
        throw SourceError({name, 0}, "", "is missing from the source folder " + m_dir.string());
    return readSourceFile(path);
}

// The first record of a kind not in KINDS throws. The message lists the allowed kinds, for example
// "(it holds @record, @category, @code)".
void Reader::expectKinds(const std::vector<SourceRecord>& records, std::initializer_list<std::string_view> kinds) const
{
    for (const auto& record : records) {
        if (std::find(kinds.begin(), kinds.end(), record.kind) == kinds.end()) {
            std::string list;
            for (const auto kind : kinds)
                list += (list.empty() ? "@" : ", @") + std::string(kind);
            throw SourceError(record.where, "", "'@" + record.kind + "' is not a record of this file (it holds " + list + ")");
        }
    }
}

// Builds the "file:line: field 'name'" text that ChainList::origin carries into later messages.
std::string Reader::origin(const SourceRecord& record, const SourceField& field) const
{
    return record.where.file + ":" + std::to_string(field.line) + ": field '" + field.name + "'";
}

// Reads three kinds of record. @record n, with n from 1 to 20 and no repeats, sets that fixed
// text. @category with two letters and @code with three letters each add a line "code name" in
// file order. Codes must be unique within their own kind.
void Reader::readSettings(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"record", "category", "code"});
    const int width = widthOf(kb::layouts::koralDbt(), "ART");
    std::set<int> seen;
    for (const auto& record : records) {
        if (record.kind == "record") {
            record.allowOnly({"text"});
            // The header is the record number. Messages name the field as "@record".
            const int n = integerIn(record.where, "@" + record.kind, record.header, 1, kSettingsFixed, "settings record");
            if (!seen.insert(n).second)
                throw SourceError(record.where, "@" + record.kind, "settings record " + record.header + " is given twice");
            const SourceField* text = record.find("text");
            if (text == nullptr)
                throw SourceError(record.where, "text", "missing: a @record needs it");
            checkText(record.at(*text), "text", text->value, width);
            m_fixed[std::size_t(n - 1)] = text->value;
            continue;
        }
        // Reaching here means the kind is category or code, since expectKinds has already rejected
        // anything else.
        record.allowOnly({"name"});
        const bool category = record.kind == "category";
        const std::size_t codeLength = category ? 2 : 3;
        if (record.header.size() != codeLength || !isLetters(record.header)) {
            throw SourceError(record.where, "@" + record.kind, "'" + record.header + "' is no " + (category ? "category code (two letters)" : "topic code (three letters)"));
        }
        auto& codes = category ? m_categories : m_codes;
        if (!codes.insert(record.header).second)
            throw SourceError(record.where, "@" + record.kind, "code '" + record.header + "' is given twice");
        const SourceField& name = required(record, "name");
        const std::string line = record.header + " " + name.value;
        // The whole "code name" line must fit the ART width, not just the name. For example, "ab
        // Name" counts seven characters.
        checkText(record.at(name), "name", line, width);
        (category ? m_categoryLines : m_codeLines).push_back(line);
        // The count is checked after the push, so the 81st category is the one that throws. Topic
        // codes have no such cap here.
        if (category && m_categoryLines.size() > std::size_t(kLastCategoryRecord - kFirstCategoryRecord + 1))
            throw SourceError(record.where, "@" + record.kind, "more categories than settings records 71 to 150 can hold");
    }
}

void Reader::readSources(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"source"});
    // Source numbers are given in file order from 1. Their decimal digits must fit AI's width:
    // with a width of 3, source 1000 has four digits and is refused.
    const int width = kb::layouts::pelkDbf().field("AI")->length;
    for (const auto& record : records) {
        record.allowOnly({"text"});
        if (record.header.empty())
            throw SourceError(record.where, "@" + record.kind, "a @source needs an id");
        const auto number = static_cast<std::int32_t>(m_data.sources.size() + 1);
        if (std::to_string(number).size() > std::size_t(width))
            throw SourceError(record.where, "@" + record.kind, "more sources than field AI can number");
        // The header is the source's id. Elements and metaphors refer to it through their "source"
        // field.
        if (!m_sources.emplace(record.header, number).second)
            throw SourceError(record.where, "@" + record.kind, "source '" + record.header + "' is given twice");
        const SourceField& text = required(record, "text");
        checkText(record.at(text), "text", text.value, 0, true);
        m_data.sources.push_back({number, text.value});
    }
}

// Resolves the required "source" field through the ids that readSources stored, so readSources
// must run first.
std::int32_t Reader::sourceNumber(const SourceRecord& record) const
{
    const SourceField& field = required(record, "source");
    const auto found = m_sources.find(field.value);
    if (found == m_sources.end())
        throw SourceError(record.at(field), "source", "no @source '" + field.value + "' in sources.txt");
    return found->second;
}

// The first pass indexes the records by number and rejects repeats. The second pass walks 1 to 50,
// so the rows and lines come out in number order whatever the file order, and every number must be
// present.
void Reader::readMetaphors(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"metaphor", "mode", "reserved"});
    const int width = widthOf(kb::layouts::koralDbt(), "ART");
    std::array<const SourceRecord*, kMetaphors + 1> byNumber{};
    for (const auto& record : records) {
        const int n = integerIn(record.where, "@" + record.kind, record.header, 1, kMetaphors, "metaphor or mode number");
        if (byNumber[std::size_t(n)] != nullptr)
            throw SourceError(record.where, "@" + record.kind, "metaphor or mode " + record.header + " is given twice");
        byNumber[std::size_t(n)] = &record;
    }
    std::vector<std::string> lines;
    for (int n = 1; n <= kMetaphors; ++n) {
        const SourceRecord* record = byNumber[std::size_t(n)];
        if (record == nullptr)
            throw SourceError({"metaphors.txt", 0}, "", "metaphor or mode " + std::to_string(n) + " is missing; every number from 1 to 50 needs a record");
        ElementRow row;
        row.number = n;
        // A reserved number still gets an element row, with source 0 and no text, plus the
        // settings line "Reserved". It is not added to m_elementNumbers, so nothing can point at
        // it.
        if (record->kind == "reserved") {
            record->allowOnly({});
            m_reserved[std::size_t(n)] = true;
            lines.push_back("Reserved");
            m_data.elements.push_back(row);
            continue;
        }
        record->allowOnly({"name", "source", "text", "sowhat"});
        const SourceField& name = required(*record, "name");
        // Either of these would clash with the "Reserved" line or with the " | " that joins a name
        // to its number.
        if (name.value.find('|') != std::string::npos || name.value == "Reserved")
            throw SourceError(record->at(name), "name", "a metaphor's name may not hold '|' or be \"Reserved\"");
        // The settings line is "name | n", for example "Flow | 7". The whole line must fit ART.
        const std::string line = name.value + " | " + std::to_string(n);
        checkText(record->at(name), "name", line, width);
        if (!m_metaphorNames.emplace(name.value, n).second)
            throw SourceError(record->at(name), "name", "another metaphor or mode has the name '" + name.value + "'");
        lines.push_back(line);
        row.source = sourceNumber(*record);
        const SourceField& text = required(*record, "text");
        checkText(record->at(text), "text", text.value, 0, true);
        row.text = text.value;
        if (const SourceField* soWhat = record->find("sowhat")) {
            checkText(record->at(*soWhat), "sowhat", soWhat->value, 0, true);
            row.soWhat = soWhat->value;
        }
        m_data.elements.push_back(row);
        m_elementNumbers.insert(n);
    }
    // The settings now hold the 20 fixed texts followed by the 50 metaphor lines, 70 records in
    // all. read() relies on this count when it places the categories.
    m_data.settings = m_fixed;
    m_data.settings.insert(m_data.settings.end(), lines.begin(), lines.end());
}

// Numbers only the @topic records, in file order from 1, so that readElements can resolve topic
// texts before readTopics builds the chains. @chain records are skipped here, and this call's
// expectKinds also covers readTopics.
void Reader::collectTopicNames(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"topic", "chain"});
    const int width = widthOf(kb::layouts::koralDbf(), "SORITES");
    for (const auto& record : records) {
        if (record.kind != "topic")
            continue;
        if (record.header.empty())
            throw SourceError(record.where, "@" + record.kind, "a @topic needs its text");
        checkText(record.where, "@" + record.kind, record.header, width);
        const auto matrix = static_cast<std::int32_t>(m_topicNumbers.size() + 1);
        if (!m_topicNumbers.emplace(record.header, matrix).second)
            throw SourceError(record.where, "@" + record.kind, "topic '" + record.header + "' is given twice");
    }
}

// Reads the optional "codes" field, a list of up to three topic codes separated by blanks. Each
// code must come from a @code in settings.txt. A missing field gives three empty strings, and a
// shorter list leaves the remaining slots empty.
std::array<std::string, 3> Reader::topicCodes(const SourceRecord& record) const
{
    std::array<std::string, 3> codes;
    const SourceField* field = record.find("codes");
    if (field == nullptr)
        return codes;
    const auto list = splitOn(field->value, " ");
    if (list.size() > codes.size())
        throw SourceError(record.at(*field), "codes", "at most three topic codes");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (m_codes.count(list[i]) == 0)
            throw SourceError(record.at(*field), "codes", "topic code '" + list[i] + "' is named by no @code in settings.txt");
        codes[i] = list[i];
    }
    return codes;
}

void Reader::readElements(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"element"});
    std::vector<ElementRow> rows;
    for (const auto& record : records) {
        record.allowOnly({"source", "metaphors", "relata", "context", "codes", "text", "sowhat"});
        ElementRow row;
        // Element numbers run from 51 to 9999. The set already holds the metaphor numbers, so one
        // insert catches repeats across all element files.
        row.number = integerIn(record.where, "@" + record.kind, record.header, kFirstElement, kLastChainElement, "element number");
        if (!m_elementNumbers.insert(row.number).second)
            throw SourceError(record.where, "@" + record.kind, "element " + record.header + " is given twice");
        row.source = sourceNumber(record);
        const SourceField& text = required(record, "text");
        checkText(record.at(text), "text", text.value, 0, true);
        row.text = text.value;
        if (const SourceField* soWhat = record.find("sowhat")) {
            checkText(record.at(*soWhat), "sowhat", soWhat->value, 0, true);
            row.soWhat = soWhat->value;
        }
        if (const SourceField* field = record.find("metaphors")) {
            // Metaphors are separated by ';' and may be given by name or by number 1 to 50, with
            // the name looked up first. For example, "Flow; 12" sets the flags for Flow's number
            // and for 12. Flag n - 1 stands for metaphor n.
            for (const auto& name : splitOn(field->value, ";")) {
                std::int32_t n = 0;
                if (const auto found = m_metaphorNames.find(name); found != m_metaphorNames.end())
                    n = found->second;
                else if (const auto number = parseInteger(name); number && *number >= 1 && *number <= kMetaphors)
                    n = static_cast<std::int32_t>(*number);
                else
                    throw SourceError(record.at(*field), "metaphors", "no metaphor or mode is named '" + name + "'");
                if (m_reserved[std::size_t(n)])
                    throw SourceError(record.at(*field), "metaphors", "metaphor or mode " + std::to_string(n) + " is reserved");
                row.affiliations[std::size_t(n - 1)] = true;
            }
        }
        // Resolves a ';'-separated list of topic texts to their MATRIX numbers. Every text is
        // looked up before the count is checked, so an unknown topic is reported ahead of an
        // over-long list. Slots beyond the list stay 0.
        const auto topicNumbers = [&](std::string_view name, std::size_t limit) {
            std::vector<std::int32_t> numbers;
            const SourceField* field = record.find(name);
            if (field == nullptr)
                return numbers;
            for (const auto& topic : splitOn(field->value, ";")) {
                const auto found = m_topicNumbers.find(topic);
                if (found == m_topicNumbers.end())
                    throw SourceError(record.at(*field), name, "no @topic '" + topic + "' in topics.txt");
                numbers.push_back(found->second);
            }
            if (numbers.size() > limit)
                throw SourceError(record.at(*field), name, "at most " + std::to_string(limit) + " topics");
            return numbers;
        };
        const auto b = topicNumbers("relata", row.pointersB.size());
        std::copy(b.begin(), b.end(), row.pointersB.begin());
        const auto c = topicNumbers("context", row.pointersC.size());
        std::copy(c.begin(), c.end(), row.pointersC.begin());
        row.topicCodes = topicCodes(record);
        rows.push_back(std::move(row));
    }
    // Element records may come from several files in any order. Sorting by number and appending
    // after the 50 metaphor rows keeps elements in record order.
    std::sort(rows.begin(), rows.end(), [](const ElementRow& a, const ElementRow& b) { return a.number < b.number; });
    m_data.elements.insert(m_data.elements.end(), rows.begin(), rows.end());
}

std::vector<std::int32_t> Reader::elementList(const SourceRecord& record, const SourceField& field) const
{
    // The literal word "empty" stands for a chain with no items.
    if (field.value == "empty")
        return {};
    const auto numbers = numberList(record.at(field), field.name, field.value);
    for (const auto n : numbers) {
        // All of 1 to 50 exist after readMetaphors, and only the reserved ones are missing from
        // the set. So an unknown number up to 50 must be a reserved metaphor.
        if (m_elementNumbers.count(n) == 0) {
            throw SourceError(record.at(field), field.name,
                              n <= kMetaphors ? "metaphor record " + std::to_string(n) + " is reserved"
                                              : "no element " + std::to_string(n) + " in the elements files");
        }
    }
    return numbers;
}

// Runs in three passes over topics.txt. The first collects the named @chain lists. The second
// gives each named chain the MATRIX of the first topic that cites it as focused. The third builds
// the topic rows, assigns keys and adds one probe chain per inline list. The named chains that are
// used are then appended, and all probe chains are sorted by key.
void Reader::readTopics(const std::vector<SourceRecord>& records)
{
    struct NamedChain {
        std::vector<std::int32_t> items;
        bool relata = false;
        std::string origin;
        std::int32_t key = 0;
    };
    std::map<std::string, NamedChain> named;
    for (const auto& record : records) {
        if (record.kind != "chain")
            continue;
        record.allowOnly({"elements", "relata"});
        if (record.header.empty())
            throw SourceError(record.where, "@" + record.kind, "a @chain needs a name");
        const SourceField& elements = required(record, "elements");
        // The relata flag of a named chain becomes its map value later: 2 for yes, 0 for no.
        NamedChain chain{elementList(record, elements), yesNo(record, "relata"), origin(record, elements), 0};
        if (!named.emplace(record.header, std::move(chain)).second)
            throw SourceError(record.where, "@" + record.kind, "chain '" + record.header + "' is given twice");
    }

    // Keys: a chain's key is the number of the first topic whose focused chain it is; a chain
    // that is only ever fuzzy gets a key from 5000 up (past the topic numbers in any case).
    const std::int32_t topicCount = static_cast<std::int32_t>(m_topicNumbers.size());
    // For example, 120 topics start fuzzy keys at 5000, while 6000 topics start them at 6001.
    // Either way a fuzzy key stays clear of every topic number.
    std::int32_t nextFuzzyKey = std::max<std::int32_t>(kFirstFuzzyKey, topicCount + 1);
    const auto fuzzyKey = [&](const SourceLocation& where, std::string_view field) {
        if (nextFuzzyKey > kLastChainKey)
            throw SourceError(where, field, "more chains than the four-digit chain keys can number");
        return nextFuzzyKey++;
    };
    std::int32_t matrix = 0;
    for (const auto& record : records) {
        if (record.kind != "topic")
            continue;
        ++matrix;
        for (const char* name : {"focused", "fuzzy"}) {
            const SourceField* field = record.find(name);
            // Only '@name' references are resolved here. For example, a chain cited as fuzzy by
            // topic 2 and as focused by topic 5 gets key 5.
            if (field != nullptr && field->value.size() > 1 && field->value[0] == '@') {
                auto found = named.find(field->value.substr(1));
                if (found == named.end())
                    throw SourceError(record.at(*field), name, "no @chain '" + field->value.substr(1) + "' in topics.txt");
                if (std::string_view(name) == "focused" && found->second.key == 0)
                    found->second.key = matrix;
            }
        }
    }
    // Key -1 marks a chain that was never cited as focused. It gets a fuzzy key on first use in
    // the next pass, and a chain no topic cites keeps -1.
    for (auto& [name, chain] : named) {
        (void)name;
        if (chain.key == 0)
            chain.key = -1; // fuzzy only: numbered in order of first use below
    }

    // Keys stay distinct. A named focused key is the matrix of a topic whose focused field is that
    // chain, an inline focused key is its own topic's matrix, and fuzzy keys come from a counter
    // above every matrix.
    matrix = 0;
    for (const auto& record : records) {
        if (record.kind != "topic")
            continue;
        record.allowOnly({"focused", "fuzzy", "relata"});
        ++matrix;
        TopicRow topic{record.header, matrix, 0, 0};
        const bool relata = yesNo(record, "relata");
        for (const char* name : {"focused", "fuzzy"}) {
            const bool focused = std::string_view(name) == "focused";
            const SourceField* field = record.find(name);
            if (field == nullptr)
                continue;
            // An empty value is refused, because leaving the field out already means no chain.
            if (field->value.empty())
                throw SourceError(record.at(*field), name, "is empty (leave the field out for no chain, or write \"empty\")");
            std::int32_t key = 0;
            if (field->value[0] == '@') {
                NamedChain& chain = named.at(field->value.substr(1));
                if (chain.key == -1)
                    chain.key = fuzzyKey(record.at(*field), name);
                key = chain.key;
            } else {
                // An inline list becomes its own probe chain, with map value 2 when the topic's
                // relata is yes. For example, topic 3 with an inline focused list and an inline
                // fuzzy list gets sigmoid 3 and heap 5000 if that fuzzy key is the first one
                // handed out.
                key = focused ? matrix : fuzzyKey(record.at(*field), name);
                m_data.probeChains.push_back({key, relata ? 2 : 0, elementList(record, *field), origin(record, *field)});
            }
            (focused ? topic.sigmoid : topic.heap) = key;
        }
        m_data.topics.push_back(std::move(topic));
    }
    // Named chains are added once each, whatever the number of topics sharing them. The map value
    // comes from the chain's own relata flag, not from a topic's.
    for (const auto& [name, chain] : named) {
        if (chain.key <= 0)
            continue; // a chain no topic uses
        m_data.probeChains.push_back({chain.key, chain.relata ? 2 : 0, chain.items, chain.origin});
    }
    // All probe chain keys are integers here, so std::get cannot fail. The sort puts the inline
    // and named chains into one ascending key order.
    std::sort(m_data.probeChains.begin(), m_data.probeChains.end(), [](const ChainList& a, const ChainList& b) {
        return std::get<std::int32_t>(a.key) < std::get<std::int32_t>(b.key);
    });
}

// Works like elementList but checks against the declared article numbers, so readArticles must run
// before readTerms and readPatterns.
std::vector<std::int32_t> Reader::articleList(const SourceRecord& record, const SourceField& field) const
{
    if (field.value == "empty")
        return {};
    const auto numbers = numberList(record.at(field), field.name, field.value);
    for (const auto n : numbers) {
        if (m_articleNumbers.count(n) == 0)
            throw SourceError(record.at(field), field.name, "no @article " + std::to_string(n) + " in articles.txt");
    }
    return numbers;
}

// Article numbers run from 1 to 32767 and must be unique. The citation must fit PRELT and pass
// citationProblem. Rows keep file order and are not sorted.
void Reader::readArticles(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"article"});
    const int width = widthOf(kb::layouts::varnoltDbf(), "PRELT");
    for (const auto& record : records) {
        record.allowOnly({"codes", "cite"});
        ArticleRow row;
        row.number = integerIn(record.where, "@" + record.kind, record.header, 1, kLastArticle, "article number");
        if (!m_articleNumbers.insert(row.number).second)
            throw SourceError(record.where, "@" + record.kind, "article " + record.header + " is given twice");
        const SourceField& cite = required(record, "cite");
        checkText(record.at(cite), "cite", cite.value, width);
        if (const auto problem = citationProblem(cite.value))
            throw SourceError(record.at(cite), "cite", "the citation " + *problem);
        row.citation = cite.value;
        row.topicCodes = topicCodes(record);
        m_data.articles.push_back(std::move(row));
    }
}

// Terms are numbered by their position in the file, from 1. The list word maps to FTEST: "focused"
// gives 0 and "fuzzy" gives 1.
void Reader::readTerms(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"term"});
    const int width = widthOf(kb::layouts::tolvenDbf(), "DULMA");
    for (const auto& record : records) {
        record.allowOnly({"list", "articles"});
        if (record.header.empty())
            throw SourceError(record.where, "@" + record.kind, "a @term needs its text");
        checkText(record.where, "@" + record.kind, record.header, width);
        TermRow row;
        row.number = static_cast<std::int32_t>(m_data.terms.size() + 1);
        row.text = record.header;
        const SourceField& list = required(record, "list");
        if (list.value != "focused" && list.value != "fuzzy")
            throw SourceError(record.at(list), "list", "must be \"focused\" or \"fuzzy\"");
        row.listFlag = list.value == "fuzzy" ? 1 : 0;
        // A term has an article chain only when the field is present. The chain is keyed by the
        // term's number and has map value 0.
        if (const SourceField* articles = record.find("articles"))
            m_data.termChains.push_back({row.number, 0, articleList(record, *articles), origin(record, *articles)});
        m_data.terms.push_back(std::move(row));
    }
}

// Pattern numbers run from 1 to 99 and must be unique. Every field is required, so each pattern
// has a chain keyed by its number, which may be empty through the word "empty".
void Reader::readPatterns(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"pattern"});
    const int width = widthOf(kb::layouts::varnoltDbt(), "KELVANDRIS");
    std::set<std::int32_t> numbers;
    for (const auto& record : records) {
        record.allowOnly({"name", "articles", "description"});
        PatternRow row;
        row.number = integerIn(record.where, "@" + record.kind, record.header, 1, kLastPattern, "pattern number");
        if (!numbers.insert(row.number).second)
            throw SourceError(record.where, "@" + record.kind, "pattern " + record.header + " is given twice");
        const SourceField& name = required(record, "name");
        checkText(record.at(name), "name", name.value, width);
        row.name = name.value;
        const SourceField& description = required(record, "description");
        checkText(record.at(description), "description", description.value, 0, true);
        row.description = description.value;
        const SourceField& articles = required(record, "articles");
        m_data.patternChains.push_back({row.number, 0, articleList(record, articles), origin(record, articles)});
        m_data.patterns.push_back(std::move(row));
    }
}

// Web sources are numbered by their position in the file. BOOK_URL holds "description | url", and
// its stored length is what must fit. The owner must be an element or a non-reserved metaphor, and
// a source with no owner needs a known category. Each ';'-separated connote term collects the
// record numbers of the sources that name it.
void Reader::readWebSources(const std::vector<SourceRecord>& records)
{
    expectKinds(records, {"web"});
    const int width = widthOf(kb::layouts::ovrimDbf(), "BOOK_URL");
    const int connoteWidth = widthOf(kb::layouts::soldexDbf(), "CONNOTE");
    std::map<std::string, ChainList> connotations;
    for (const auto& record : records) {
        record.allowOnly({"url", "owner", "category", "codes", "connote"});
        const auto recordNumber = static_cast<std::int32_t>(m_data.webSources.size() + 1);
        if (record.header.empty())
            throw SourceError(record.where, "@" + record.kind, "a @web record needs the source's description");
        const SourceField& url = required(record, "url");
        if ((url.value.rfind("http://", 0) != 0 && url.value.rfind("https://", 0) != 0)
            || url.value.find(' ') != std::string::npos)
            throw SourceError(record.at(url), "url", "must be an http or https address without blanks");
        WebRow row;
        row.bookUrl = record.header + " | " + url.value;
        checkText(record.where, "@" + record.kind, record.header, 0);
        checkText(record.at(url), "url", url.value, 0);
        if (const std::size_t length = storedLength(row.bookUrl); length > std::size_t(width)) {
            throw SourceError(record.at(url), "url", "the description, \" | \" and the URL take " + std::to_string(length)
                                                         + " characters; BOOK_URL holds " + std::to_string(width));
        }
        if (const SourceField* owner = record.find("owner")) {
            row.owner = integerIn(record.at(*owner), "owner", owner->value, 1, kLastChainElement, "owner");
            if (m_elementNumbers.count(row.owner) == 0)
                throw SourceError(record.at(*owner), "owner", "no element, metaphor or mode " + owner->value);
        }
        if (const SourceField* category = record.find("category")) {
            if (m_categories.count(category->value) == 0)
                throw SourceError(record.at(*category), "category", "category '" + category->value + "' is named by no @category in settings.txt");
            row.category = category->value;
        } else if (row.owner == 0) {
            throw SourceError(record.where, "category", "missing: a general web source (one without an owner) needs a category");
        }
        row.topicCodes = topicCodes(record);
        if (const SourceField* connote = record.find("connote")) {
            for (const auto& term : splitOn(connote->value, ";")) {
                checkText(record.at(*connote), "connote", term, connoteWidth);
                ChainList& chain = connotations[term];
                // origin() never returns an empty text, so an empty origin marks a chain that
                // operator[] has just created. The first citing record's location is the one kept.
                if (chain.origin.empty()) {
                    chain.key = term;
                    chain.origin = origin(record, *connote);
                }
                chain.items.push_back(recordNumber);
            }
        }
        m_data.webSources.push_back(std::move(row));
    }
    // The map orders the terms, so connotationChains comes out with terms ascending.
    for (auto& [term, chain] : connotations) {
        (void)term;
        m_data.connotationChains.push_back(std::move(chain));
    }
}

KbData Reader::read()
{
    // Every fixed-name file is located and parsed before any content check, so a missing or
    // unreadable file is reported first.
    const auto settings = file("settings.txt");
    const auto sources = file("sources.txt");
    const auto metaphors = file("metaphors.txt");
    const auto topics = file("topics.txt");
    std::vector<fs::path> elementFiles;
    if (fs::is_directory(m_dir)) {
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            // Element files are those in the folder whose names start with "elements" and end in
            // .txt. Sorting the paths fixes the order in which they are read.
            if (name.rfind("elements", 0) == 0 && entry.path().extension() == ".txt")
                elementFiles.push_back(entry.path());
        }
    }
    std::sort(elementFiles.begin(), elementFiles.end());
    if (elementFiles.empty())
        throw SourceError({"elements-*.txt", 0}, "", "no element files in the source folder " + m_dir.string());
    const auto articles = file("articles.txt");
    const auto terms = file("journal-terms.txt");
    const auto patterns = file("patterns.txt");
    const auto web = file("web.txt");

    // The order matters: each step uses what the steps before it collected, such as codes, source
    // ids, metaphor names, topic numbers, element numbers and article numbers.
    readSettings(settings);
    readSources(sources);
    readMetaphors(metaphors);
    collectTopicNames(topics);
    std::vector<SourceRecord> elements;
    for (const auto& path : elementFiles) {
        auto records = readSourceFile(path);
        elements.insert(elements.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    }
    readElements(elements);
    readTopics(topics);
    readArticles(articles);
    readTerms(terms);
    readPatterns(patterns);
    readWebSources(web);

    // Settings: the fixed texts and metaphor lines (records 1 to 70), the categories (71 to
    // 150, blank where unused), then one record per topic code.
    m_data.settings.resize(kFirstCategoryRecord - 1);
    m_data.settings.insert(m_data.settings.end(), m_categoryLines.begin(), m_categoryLines.end());
    m_data.settings.resize(kLastCategoryRecord);
    m_data.settings.insert(m_data.settings.end(), m_codeLines.begin(), m_codeLines.end());
    // This needs webSources complete, so it runs after readWebSources.
    deriveWebIndexes(m_data);
    return std::move(m_data);
}

} // namespace

// Each call builds a fresh Reader, so no state carries over from one folder to the next.
KbData readSampleSource(const fs::path& sourceDir)
{
    return Reader(sourceDir).read();
}

} // namespace kbtool
