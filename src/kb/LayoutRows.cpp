/*
 * Builds a TableLayout by chained calls. field and numbered append rows, the caption, minLength
 * and specClass modifiers change the last row appended, and done() moves the finished layout out.
 */
#include "kb/LayoutRows.h"

#include <cctype>

namespace kb {

LayoutRows::LayoutRows(std::string className, std::string fileName, std::string defaultName,
                       std::string caption, std::string description, std::string helpContext)
{
    // The label copies className before the line below moves it, so this order must be kept.
    m_layout.label = {className, std::move(caption), std::move(description), std::move(helpContext)};
    m_layout.className = std::move(className);
    m_layout.fileName = std::move(fileName);
    m_layout.defaultName = std::move(defaultName);
}

LayoutRows& LayoutRows::field(std::string name, xbase::FieldType type, int length,
                              std::string helpContext, int decimals)
{
    FieldLayout f;
    // Built before name is moved. Class "KORAL" and field "SORITES" give "KORAL_SORITES".
    f.specClass = m_layout.className + "_" + name;
    f.caption = captionOf(name);
    f.name = std::move(name);
    f.type = type;
    f.length = length;
    f.decimals = decimals;
    f.helpContext = std::move(helpContext);
    m_layout.fields.push_back(std::move(f));
    return *this;
}

LayoutRows& LayoutRows::numbered(const std::string& prefix, int from, int to,
                                 xbase::FieldType type, int length,
                                 const std::function<std::string(int)>& helpContext)
{
    // helpContext is called once per number, so each field can get its own context.
    for (int n = from; n <= to; ++n)
        field(prefix + std::to_string(n), type, length, helpContext(n));
    return *this;
}

LayoutRows& LayoutRows::caption(std::string caption)
{
    // Needs at least one field appended already, since back() on an empty list is undefined. The
    // same holds for minLength and specClass.
    m_layout.fields.back().caption = std::move(caption);
    return *this;
}

LayoutRows& LayoutRows::minLength(int length)
{
    m_layout.fields.back().minLength = length;
    return *this;
}

LayoutRows& LayoutRows::specClass(std::string className)
{
    m_layout.fields.back().specClass = std::move(className);
    return *this;
}

LayoutRows& LayoutRows::declaredIndex(IndexEntry entry, int order)
{
    m_layout.indexList.push_back(std::move(entry));
    // Each call replaces the order, so the last declared index's order is the one kept.
    m_layout.order = order;
    return *this;
}

LayoutRows& LayoutRows::index(std::string indexName, std::string keyField)
{
    m_layout.indexName = std::move(indexName);
    m_layout.keyField = std::move(keyField);
    return *this;
}

std::string LayoutRows::captionOf(const std::string& fieldName)
{
    std::string caption;
    bool wordStart = true;
    for (const char c : fieldName) {
        // Each underscore becomes one blank, so "A__B" gives "A  B".
        if (c == '_') {
            caption += ' ';
            wordStart = true;
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        caption += static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = false;
    }
    return caption;
}

} // namespace kb
