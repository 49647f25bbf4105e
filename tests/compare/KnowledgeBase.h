#pragma once
// A small knowledge base for the compare tests: the probe table with its element chains, the
// element table, the source table and an empty probe log, written in a fresh folder.

#include "../kb/Fixture.h"

#include "kb/Layouts.h"
#include "platform/xbase/Table.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace comparetest {

struct Element {
    double number = 0;
    double source = 0;
    std::string text;
    std::string soWhat;
    std::vector<int> flags;                       // metaphor and mode numbers set
    std::vector<std::pair<int, double>> pointers; // field position (55 to 90), value
    std::vector<std::string> codes;               // MIN1 .. MIN3
};

inline std::vector<xbase::Value> elementRow(const Element& e)
{
    std::vector<xbase::Value> values(93, xbase::Value{0.0});
    values[0] = e.number;
    values[1] = e.source;
    values[2] = e.text;
    values[3] = e.soWhat;
    for (int i = 0; i < 50; ++i)
        values[static_cast<std::size_t>(4 + i)] = false;
    for (const int n : e.flags)
        values[static_cast<std::size_t>(3 + n)] = true;
    for (const auto& [position, value] : e.pointers)
        values[static_cast<std::size_t>(position - 1)] = value;
    for (std::size_t i = 0; i < 3; ++i)
        values[90 + i] = i < e.codes.size() ? e.codes[i] : std::string();
    return values;
}

// A chain block of MASTEN.DBF: key, continuation, ARTMAP, slots.
using Block = std::vector<xbase::Value>;
inline Block chainBlock(double key, double continuation, double artmap, const std::vector<double>& slots)
{
    return kbtest::block(key, continuation, artmap, slots);
}

struct Source {
    double number = 0;
    std::string text;
};

// A row of the web-source catalogue: its title-and-URL text and the element or metaphor it
// belongs to (0: the general catalogue).
struct WebLink {
    std::string bookUrl;
    double owner = 0;
};

class KnowledgeBase {
public:
    void write(const std::vector<Block>& blocks, const std::vector<Element>& elements,
               const std::vector<Source>& sources)
    {
        m_folder.write(kb::layouts::mastenDbf(), blocks);
        std::vector<std::vector<xbase::Value>> rows;
        for (const auto& e : elements)
            rows.push_back(elementRow(e));
        m_folder.write(kb::layouts::dravelinDbf(), rows);
        std::vector<std::vector<xbase::Value>> sourceRows;
        for (const auto& s : sources)
            sourceRows.push_back({s.number, s.text});
        m_folder.write(kb::layouts::pelkDbf(), sourceRows);
        m_folder.write(kb::layouts::mastenDbt(), {});
    }

    // Replaces the element table.
    void writeElements(const std::vector<Element>& elements)
    {
        std::vector<std::vector<xbase::Value>> rows;
        for (const auto& e : elements)
            rows.push_back(elementRow(e));
        m_folder.write(kb::layouts::dravelinDbf(), rows);
    }

    void writeWebLinks(const std::vector<WebLink>& links)
    {
        std::vector<std::vector<xbase::Value>> rows;
        for (const auto& link : links)
            rows.push_back({0.0, link.bookUrl, link.owner, std::string("SC"), std::string("ECO"), std::string(),
                            std::string(), std::string(), std::string(), std::string(), std::string()});
        m_folder.write(kb::layouts::ovrimDbf(), rows);
        m_folder.write(kb::layouts::ovrimDbt(), {});
    }

    std::unique_ptr<xbase::Table> open(const kb::TableLayout& layout) const { return m_folder.open(layout); }
    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    kbtest::Folder m_folder;
};

} // namespace comparetest
