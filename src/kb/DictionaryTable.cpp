/*
 * Opens a knowledge-base table the data dictionary's way. It starts from the defaults of a
 * TableLayout, lets init's arguments override them, resolves the file's folder and name, and opens
 * it through xbase::Table. After a good open it binds each layout field, attaches the declared
 * indexes found beside the table, and moves to the first record. A process-wide exclusive flag
 * decides sharing when no shared argument is given. The field properties check names against the
 * layout before reaching the open table.
 */
#include "kb/DictionaryTable.h"

#include "kb/Layouts.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace kb {

namespace {

// Shared by every DictionaryTable. init reads it only when neither the argument nor an earlier
// call set the shared mode.
std::atomic<bool> g_exclusive{true};

namespace fs = std::filesystem;

std::string upper(std::string_view text)
{
    std::string result(text);
    for (auto& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// A file name split into folder, name and extension; the folder ends in '/' when it is not
// empty.
struct FileParts {
    std::string path;
    std::string fileName;  // without extension
    std::string extension; // with its dot

    // Splits at the last '/' and then at the last dot of the remainder. For example,
    // "/data/Tolven.dbt" gives path "/data/", fileName "Tolven" and extension ".dbt".
    static FileParts of(std::string_view text)
    {
        FileParts parts;
        const auto slash = text.rfind('/');
        std::string_view name = text;
        if (slash != std::string_view::npos) {
            parts.path = std::string(text.substr(0, slash + 1));
            name = text.substr(slash + 1);
        }
        const auto dot = name.rfind('.');
        // A dot in first place does not start an extension, so ".profile" stays whole as fileName.
        if (dot != std::string_view::npos && dot > 0) {
            parts.fileName = std::string(name.substr(0, dot));
            parts.extension = std::string(name.substr(dot));
        } else {
            parts.fileName = std::string(name);
        }
        return parts;
    }

    std::string fullPath() const { return path + fileName + extension; }
    std::string folder() const { return path; }
    std::string name() const { return fileName + extension; }
};

std::string currentDirectory()
{
    std::error_code error;
    auto dir = fs::current_path(error).string();
    // A failed current_path leaves the string empty, which this turns into "/".
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// Completes an empty folder with the current directory, and an empty file name with NAME.
void complete(FileParts& parts, const std::string& name)
{
    if (parts.path.empty())
        parts.path = currentDirectory();
    if (parts.fileName.empty() && parts.extension.empty())
        parts.fileName = name;
}

// The file that FILENAME names in FOLDER, matched without regard to case; empty when none.
std::optional<fs::path> find(const std::string& folder, const std::string& fileName)
{
    // The exact name is tried first. Only then is the folder scanned, upper-casing each entry, and
    // the first match in directory order wins. A scan error ends the search with nothing.
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code error;
    if (fs::exists(dir / fileName, error))
        return dir / fileName;
    const auto wanted = upper(fileName);
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        if (upper(it->path().filename().string()) == wanted)
            return it->path();
    }
    return std::nullopt;
}

// Only the first element of an array driver counts. Any other kind of Arg is never DBFNTX.
bool isDbfntx(const Arg& driver)
{
    if (const auto* text = std::get_if<std::string>(&driver))
        return upper(*text) == "DBFNTX";
    if (const auto* list = std::get_if<std::vector<std::string>>(&driver))
        return !list->empty() && upper(list->front()) == "DBFNTX";
    return false;
}

std::string driverText(const Arg& driver)
{
    if (const auto* text = std::get_if<std::string>(&driver))
        return *text;
    if (const auto* list = std::get_if<std::vector<std::string>>(&driver))
        return list->empty() ? std::string() : list->front();
    return {};
}

} // namespace

DictionaryTable::DictionaryTable(const TableLayout& layout)
    : m_layout(layout),
      m_cName(layout.defaultName),
      m_xDriver(std::string("DBFNTX")),
      m_nOrder(layout.order)
{
}

DictionaryTable::~DictionaryTable() = default;

std::unique_ptr<DictionaryTable> DictionaryTable::create(std::string_view className)
{
    const auto* layout = layouts::byClass(className);
    return layout ? std::make_unique<DictionaryTable>(*layout) : nullptr;
}

void DictionaryTable::setExclusive(bool exclusive) { g_exclusive = exclusive; }
bool DictionaryTable::exclusive() { return g_exclusive; }

DictionaryTable& DictionaryTable::init(const Arg& fileName, const Arg& shared,
                                       const Arg& readOnly, const Arg& driver)
{
    // Modes and driver: an argument of the expected kind wins over the class's value.
    if (const auto* mode = std::get_if<bool>(&shared))
        m_lSharedMode = *mode;
    else if (!m_lSharedMode)
        m_lSharedMode = !exclusive();
    if (const auto* mode = std::get_if<bool>(&readOnly))
        m_lReadOnlyMode = *mode;
    if (std::holds_alternative<std::string>(driver) ||
        std::holds_alternative<std::vector<std::string>>(driver))
        m_xDriver = driver;

    // Runs once the modes and driver are settled and before the file name is resolved.
    preInit();

    // Where the file is, and whether it is the class's own file in its declared place.
    bool defaultPlace = false;
    FileParts parts;
    if (const auto* text = std::get_if<std::string>(&fileName)) {
        // Both names are completed against the current directory before comparing. With an empty
        // m_cDbfPath and m_cName "Tolven.dbt", the argument "Tolven.dbt" matches and keeps the
        // default place. The argument "/data/" completes to "/data/Tolven.dbt", differs, and moves
        // m_cDbfPath to "/data/".
        FileParts declared = FileParts::of(m_cDbfPath + m_cName);
        complete(declared, m_cName);
        FileParts given = FileParts::of(*text);
        complete(given, m_cName);
        if (given.fullPath() == declared.fullPath()) {
            defaultPlace = true;
            parts = given;
        } else {
            m_cDbfPath = given.folder();
            m_cName = given.name();
            parts = FileParts::of(m_cDbfPath + m_cName);
        }
    } else {
        // With no text name, the stored folder and name are used unchanged. An empty folder is
        // opened as "." below.
        parts = FileParts::of(m_cName);
        parts.path = m_cDbfPath;
    }

    // The base open.
    m_status.clear();
    // Drops any table an earlier init opened, so a failed open leaves table() null and status()
    // set.
    m_table.reset();
    if (!isDbfntx(m_xDriver)) {
        m_status = parts.name() + ": the table driver \"" + driverText(m_xDriver) +
                   "\" is not available";
    } else {
        try {
            const std::string folder = parts.folder().empty() ? std::string(".") : parts.folder();
            // m_lSharedMode always holds a value here, because the block at the top sets it
            // whenever it was empty.
            m_table = xbase::Table::open(folder, parts.name(),
                                         {m_lSharedMode.value_or(false), m_lReadOnlyMode});
        } catch (const std::exception& error) {
            // The exception text becomes the status, and m_table stays null, so the binding below
            // is skipped.
            m_status = error.what();
        }
    }

    // The label is set whether or not the open succeeded.
    m_label = m_layout.label;

    if (m_status.empty() && m_table) {
        m_dataFields.clear();
        for (auto& entry : fieldDesc()) {
            DataField bound;
            bound.position = m_table->fieldPos(entry.name);
            bound.symbol = entry.symbol;
            // The entry's unique spec is moved into shared ownership, which is why the loop takes
            // entries by non-const reference.
            bound.spec = std::shared_ptr<const FieldSpec>(std::move(entry.spec));
            // fieldDesc gives the symbol as the name itself, so an alias appears only when the
            // name has lower-case letters. "Rumek" upper-cases to "RUMEK", which differs, so the
            // alias becomes "Rumek".
            if (upper(entry.name) != entry.symbol)
                bound.alias = entry.symbol;
            m_dataFields.push_back(std::move(bound));
        }

        for (const auto& entry : indexList()) {
            FileParts index = FileParts::of(entry.fileName);
            index.path = m_cDbfPath;
            if (defaultPlace && !entry.folder.empty())
                index.path = entry.folder;
            // A declared index with no file is skipped without changing status or defaultPlace.
            const auto found = find(index.folder(), index.name());
            if (!found)
                continue;
            // The table layer takes an index from the table's own folder.
            std::error_code error;
            const bool sameFolder = fs::equivalent(found->parent_path(),
                                                   m_table->path().parent_path(), error);
            // Each index found overwrites defaultPlace. Later entries' folder choice and the order
            // selection follow the most recent index found: true only if it sat in the table's
            // folder and setIndex accepted it.
            defaultPlace = sameFolder && m_table->setIndex(found->filename().string());
        }

        // The declared order is selected only when it is positive and the last found index
        // attached. Otherwise selectedOrder stays as it was.
        if (defaultPlace && m_nOrder > 0)
            m_selectedOrder = m_nOrder;
        m_table->goTop();
    }

    // Runs after both good and failed opens.
    postInit();
    return *this;
}

std::vector<FieldDescEntry> DictionaryTable::fieldDesc() const
{
    std::vector<FieldDescEntry> entries;
    entries.reserve(m_layout.fields.size());
    // Symbol and name are both the row's name exactly as written in the layout.
    for (const auto& row : m_layout.fields)
        entries.push_back({row.name, row.name, std::make_unique<FieldSpec>(row)});
    return entries;
}

std::vector<IndexEntry> DictionaryTable::indexList() const
{
    return m_layout.indexList;
}

xbase::Value DictionaryTable::access(std::string_view field) const
{
    // The name is checked before the open state, so an unknown name raises out_of_range even on a
    // closed table.
    const auto* row = m_layout.field(field);
    if (!row)
        throw std::out_of_range(m_layout.className + " has no property " + std::string(field));
    if (!m_table || !m_table->isOpen())
        throw xbase::Error(m_cName, "the table is not open");
    return m_table->fieldGet(row->name);
}

xbase::Value DictionaryTable::assign(std::string_view field, const xbase::Value& value)
{
    const auto* row = m_layout.field(field);
    if (!row)
        throw std::out_of_range(m_layout.className + " has no property " + std::string(field));
    if (!m_table || !m_table->isOpen())
        throw xbase::Error(m_cName, "the table is not open");
    m_table->fieldPut(row->name, value);
    // Reads the field back so the caller gets what the table actually stored, not the value passed
    // in.
    return m_table->fieldGet(row->name);
}

} // namespace kb
