/*
 * Builds field specs from layout rows. It either takes a given row, or finds the first row across
 * every table layout whose spec class matches a name regardless of case.
 */
#include "kb/FieldSpec.h"

#include "kb/Layouts.h"

#include <algorithm>
#include <cctype>

namespace kb {

FieldSpec::FieldSpec(const FieldLayout& row)
    : m_className(row.specClass),
      m_label{row.name, row.caption, "", row.helpContext},
      m_type(static_cast<char>(row.type)),
      m_length(row.length),
      m_decimals(row.decimals)
{
    // -1 means the row gives no minimum, leaving minLength() empty.
    if (row.minLength != -1)
        setMinLength(row.minLength);
}

std::unique_ptr<FieldSpec> FieldSpec::create(std::string_view specClass)
{
    const auto same = [specClass](const std::string& name) {
        return name.size() == specClass.size() &&
               std::equal(name.begin(), name.end(), specClass.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) ==
                          std::toupper(static_cast<unsigned char>(b));
               });
    };
    // Layouts are searched in all() order and rows in layout order, and the first match wins.
    for (const auto* layout : layouts::all()) {
        for (const auto& row : layout->fields) {
            if (same(row.specClass))
                return std::make_unique<FieldSpec>(row);
        }
    }
    return nullptr;
}

} // namespace kb
