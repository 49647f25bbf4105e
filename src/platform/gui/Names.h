#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace gui {

// Names of windows, controls, handlers and commands are matched without regard to case:
// every registry keys them by this form (upper case, surrounding blanks removed).
QString canonicalName(std::string_view name);
QString canonicalName(const QString& name);

// Text of a table (UTF-8 in the sources) as a QString.
inline QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Texts of a table as the lines of a list box or combo box, in their order.
inline QStringList linesFromTable(const std::vector<std::string>& texts)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts)
        lines << fromTable(text);
    return lines;
}

} // namespace gui
