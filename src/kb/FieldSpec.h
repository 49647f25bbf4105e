#pragma once
// A field spec of the data dictionary: the description of one field of a knowledge-base
// table (label, type letter, length, decimals and the optional checks, of which the
// dictionary sets only a minimum length, and that on a few fields). Each field-spec class
// (KORAL_SORITES, MASTEN_ANN37, ...) is made from its row of the table's layout.

#include "kb/TableLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

class FieldSpec final {
public:
    // The field spec of a layout row: the base description with the row's label, type,
    // length and decimals, then a minimum length where the row gives one.
    explicit FieldSpec(const FieldLayout& row);
    // A new field spec of the class of that name (any case); nullptr when no table has one.
    static std::unique_ptr<FieldSpec> create(std::string_view specClass);

    const std::string& className() const { return m_className; }
    const HyperLabel& hyperLabel() const { return m_label; }
    char type() const { return m_type; } // 'C', 'N', 'L', 'D' or 'M'
    int length() const { return m_length; }
    int decimals() const { return m_decimals; }
    std::optional<int> minLength() const { return m_minLength; }
    // Checks the dictionary never sets: they keep the base description's defaults.
    const std::string& picture() const { return m_picture; }
    bool required() const { return false; }
    bool hasRange() const { return false; }
    bool hasValidation() const { return false; }

    bool operator==(const FieldSpec&) const = default;

private:
    void setMinLength(int length) { m_minLength = length; }

    std::string m_className;
    HyperLabel m_label;
    char m_type = 'C';
    int m_length = 0;
    int m_decimals = 0;
    std::optional<int> m_minLength;
    std::string m_picture;
};

} // namespace kb
