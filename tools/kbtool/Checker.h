#pragma once
// Checks a built knowledge base: every table opens in its layout and its index attaches and
// names every record under the record's own key; every memo a record points to reads; every
// chain walks as its readers walk it, every item of every chain names a record that exists,
// every continuation block is reached from a head block; and the other numbers that name
// records elsewhere (chain keys of the topics, sources and related topics of the elements,
// owners of the web sources, codes) find what they name.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kbtool {

struct CheckReport {
    std::vector<std::string> problems; // one line each: table, record and what is wrong
    std::size_t tables = 0;
    std::size_t records = 0;
    std::size_t chains = 0;
    std::size_t links = 0; // chain items and other references followed

    bool ok() const { return problems.empty(); }
};

CheckReport checkKnowledgeBase(const std::filesystem::path& dir);

} // namespace kbtool
