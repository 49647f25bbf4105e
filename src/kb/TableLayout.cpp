/*
 * Answers questions about a layout from its fields vector: the record length, the xbase field
 * definitions, lookup by name in any case, the index file name on disk, and whether any field is a
 * memo.
 */
#include "kb/TableLayout.h"

#include <algorithm>
#include <cctype>

namespace kb {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    // Casting to unsigned char keeps toupper defined for bytes above 127.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

int TableLayout::recordLength() const
{
    // The count starts at 1 for the deletion flag. VARNOLT.DBT gives 1 + 6 + 95 = 102.
    int length = 1;
    for (const auto& f : fields)
        length += f.length;
    return length;
}

std::vector<xbase::FieldDef> TableLayout::fieldDefs() const
{
    std::vector<xbase::FieldDef> defs;
    defs.reserve(fields.size());
    for (const auto& f : fields)
        defs.push_back(f.def());
    return defs;
}

int TableLayout::fieldPosition(std::string_view name) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (sameName(fields[i].name, name))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

const FieldLayout* TableLayout::field(std::string_view name) const
{
    const int position = fieldPosition(name);
    return position == 0 ? nullptr : &fields[static_cast<std::size_t>(position - 1)];
}

std::string TableLayout::indexFileName() const
{
    // "Masten" becomes "Masten.NTX", while "Tolven.Ntx" and an empty name are returned unchanged.
    if (indexName.empty() || indexName.find('.') != std::string::npos)
        return indexName;
    return indexName + ".NTX";
}

bool TableLayout::hasMemo() const
{
    return std::any_of(fields.begin(), fields.end(),
                       [](const FieldLayout& f) { return f.type == xbase::FieldType::Memo; });
}

} // namespace kb
