#pragma once
// Prints the records of a table, one line each: the record number, '*' for a record marked
// deleted, then FIELD=value for every field that is not blank, zero or false. Text is shown in
// double quotes, with quotes, backslashes and line breaks escaped.

#include <filesystem>
#include <ostream>
#include <string>

namespace kbtool {

// INDEX, when not empty, names an index file beside the table (with or without its folder);
// the records then come in its order.
void dumpTable(const std::filesystem::path& table, const std::string& index, std::ostream& out);

} // namespace kbtool
