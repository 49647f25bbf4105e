#pragma once
// A table class of the data dictionary (KORAL, MASTENDBT, SOLDEX, ...): the declared form of
// one knowledge-base table, built from that table's layout. It carries the class's defaults,
// the opener, the field list and index list, and one read and one write property per field.
// The running program opens its tables by file name instead (xbase::Table); these classes
// state the layouts those readers rely on, and open a table the dictionary's way when asked.

#include "kb/FieldSpec.h"
#include "kb/TableLayout.h"
#include "platform/xbase/Table.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kb {

// An argument of the opener, of any kind: absent, a text, a logical, a number or an array of
// texts. The opener uses an argument only when it has the kind it expects.
using Arg = std::variant<std::monostate, std::string, bool, double, std::vector<std::string>>;

// One entry of the field list: the field's symbol, its name as text and a new field spec.
struct FieldDescEntry {
    std::string symbol;
    std::string name;
    std::unique_ptr<FieldSpec> spec;
};

// A field of the open table bound to its field spec by the opener.
struct DataField {
    std::string symbol;
    std::shared_ptr<const FieldSpec> spec;
    int position = 0; // 0 when the opened file lacks the field
    std::string alias;
};

class DictionaryTable {
public:
    // A new object of the class of LAYOUT, holding the class's defaults; not yet open.
    explicit DictionaryTable(const TableLayout& layout);
    // A new object of the class of that name (any case); nullptr when there is none.
    static std::unique_ptr<DictionaryTable> create(std::string_view className);
    virtual ~DictionaryTable();
    DictionaryTable(const DictionaryTable&) = delete;
    DictionaryTable& operator=(const DictionaryTable&) = delete;

    // The opener: takes the arguments that have the expected kind (a text file name, logical
    // shared and read-only modes, a text or array driver), opens the table, labels it, and
    // when the open succeeded binds every field, attaches the declared indexes that exist,
    // selects the declared order and goes to the first record. A failed open is recorded in
    // status(); the object is returned either way.
    DictionaryTable& init(const Arg& fileName = {}, const Arg& shared = {},
                          const Arg& readOnly = {}, const Arg& driver = {});

    // A new field list, with new field specs, on every call.
    std::vector<FieldDescEntry> fieldDesc() const;
    std::vector<IndexEntry> indexList() const;

    // The field properties: the read gives the field of the current record, the write puts a
    // value into it and gives what the table then holds there. Both raise std::out_of_range
    // for a name the class has no property of, and xbase::Error when the table is not open.
    xbase::Value access(std::string_view field) const;
    xbase::Value assign(std::string_view field, const xbase::Value& value);

    const TableLayout& layout() const { return m_layout; }
    const std::string& className() const { return m_layout.className; }
    // The class's instance variables.
    const std::string& cDbfPath() const { return m_cDbfPath; }
    const std::string& cName() const { return m_cName; }
    const Arg& xDriver() const { return m_xDriver; }
    bool lReadOnlyMode() const { return m_lReadOnlyMode; }
    std::optional<bool> lSharedMode() const { return m_lSharedMode; }
    int nOrder() const { return m_nOrder; }

    // What the opener left: the table's label, its error status (empty after a good open),
    // the bound fields, the order selected (0 for none) and the open table.
    const HyperLabel& label() const { return m_label; }
    const std::string& status() const { return m_status; }
    const std::vector<DataField>& dataFields() const { return m_dataFields; }
    int selectedOrder() const { return m_selectedOrder; }
    xbase::Table* table() const { return m_table.get(); }

    // The run time's setting for opening tables exclusively (on unless changed); a table
    // opened without a shared argument is shared exactly when it is off.
    static void setExclusive(bool exclusive);
    static bool exclusive();

protected:
    // Hooks sent near the start and at the end of the opener.
    virtual void preInit() {}
    virtual void postInit() {}

private:
    const TableLayout& m_layout;
    std::string m_cDbfPath;
    std::string m_cName;
    Arg m_xDriver;
    bool m_lReadOnlyMode = false;
    std::optional<bool> m_lSharedMode;
    int m_nOrder = 0;

    HyperLabel m_label;
    std::string m_status;
    std::vector<DataField> m_dataFields;
    int m_selectedOrder = 0;
    std::unique_ptr<xbase::Table> m_table;
};

} // namespace kb
