#pragma once
// A compact way to write a table's layout down row by row (used by the layout definitions).

#include "kb/TableLayout.h"

#include <functional>
#include <string>

namespace kb {

class LayoutRows final {
public:
    // CLASSNAME is the dictionary class ("TOLVENDBT"), FILENAME the file start-up opens
    // ("TOLVEN.DBT"), DEFAULTNAME the class's default file name ("Tolven.dbt"); the table
    // label's name is the class name.
    LayoutRows(std::string className, std::string fileName, std::string defaultName,
               std::string caption, std::string description, std::string helpContext);

    // One field; its caption follows the dictionary's rule (see captionOf).
    LayoutRows& field(std::string name, xbase::FieldType type, int length, std::string helpContext,
                      int decimals = 0);
    // Fields PREFIX+FROM .. PREFIX+TO, alike but for their number.
    LayoutRows& numbered(const std::string& prefix, int from, int to, xbase::FieldType type,
                         int length, const std::function<std::string(int)>& helpContext);
    // Changes the last field written.
    LayoutRows& caption(std::string caption);
    LayoutRows& minLength(int length);
    LayoutRows& specClass(std::string className);

    LayoutRows& declaredIndex(IndexEntry entry, int order);
    // The index that start-up attaches, and its key field.
    LayoutRows& index(std::string indexName, std::string keyField);

    TableLayout done() { return std::move(m_layout); }

    // The dictionary's caption of a field: each underscore-separated word with its first
    // letter in upper case and the rest in lower case, the words joined by blanks
    // ("AHA_MAP" → "Aha Map", "ANN21" → "Ann21").
    static std::string captionOf(const std::string& fieldName);

private:
    TableLayout m_layout;
};

} // namespace kb
