#pragma once
// The declared layout of a knowledge-base table: its file, its fields in file order with the
// labels of its data dictionary, its declared index list, and the index that start-up attaches.
// One description per table (see Layouts.h) serves the data-dictionary classes, the readers
// and the knowledge-base builder alike.

#include "platform/xbase/Table.h"

#include <string>
#include <string_view>
#include <vector>

namespace kb {

// A label as the dictionary gives it to a table or a field.
struct HyperLabel {
    std::string name; // the symbol: the class or field name in upper case
    std::string caption;
    std::string description;
    std::string helpContext;

    bool operator==(const HyperLabel&) const = default;
};

struct FieldLayout {
    std::string name;      // upper case, as stored in the file
    xbase::FieldType type = xbase::FieldType::Character;
    int length = 0;
    int decimals = 0;
    std::string specClass; // the field-spec class: table class, '_', field name
    std::string caption;
    std::string helpContext;
    int minLength = -1;    // -1: the field spec sets none

    xbase::FieldDef def() const { return {name, type, length, decimals}; }
};

// One order of a declared index file.
struct IndexOrder {
    std::string name;
    bool flag1 = false;
    bool flag2 = false;
    std::string keyExpression;
    std::string condition;
};

// One entry of a declared index list (what the dictionary's opener attaches).
struct IndexEntry {
    std::string fileName;
    std::string folder;
    std::vector<IndexOrder> orders;
};

struct TableLayout {
    std::string className;   // "KORAL", "KORALDBT"
    std::string fileName;    // the file as start-up opens it: "KORAL.DBF"
    std::string defaultName; // the dictionary's default file name: "Koral.dbf"
    HyperLabel label;
    std::vector<FieldLayout> fields;
    std::vector<IndexEntry> indexList; // declared by the dictionary class; mostly empty
    int order = 0;                     // the order the dictionary's opener selects
    // The index that start-up attaches and the builder writes ("Masten", "Tolven.Ntx"), and
    // the field it is keyed on; both empty for a table without an index.
    std::string indexName;
    std::string keyField;

    // Deletion flag and every field.
    int recordLength() const;
    std::vector<xbase::FieldDef> fieldDefs() const;
    // 1-based position of a field (any case); 0 when the layout has no such field.
    int fieldPosition(std::string_view name) const;
    const FieldLayout* field(std::string_view name) const;
    // The index file's name on disk: the index name, with ".NTX" when it has no extension.
    std::string indexFileName() const;
    bool hasMemo() const;
};

} // namespace kb
