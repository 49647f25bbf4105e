/*
 * Turns a template font into a QFont, replacing family names that the templates use with installed
 * families that have matching metrics.
 */
#include "platform/gui/Font.h"

#include <QHash>

namespace gui {

namespace {

// Metric-compatible stand-ins for the families the templates name.
QString installedFamily(const QString& family)
{
    static const QHash<QString, QString> substitutes = {
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms shell dlg"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("ms serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
    };
    // The lookup lowercases the name, so "Arial" and "ARIAL" both give Liberation Sans; a family
    // that is not in the table, such as "Tahoma", is kept as given.
    return substitutes.value(family.toLower(), family);
}

} // namespace

QFont Font::toQFont() const
{
    QFont font(installedFamily(family));
    font.setStyleHint(QFont::SansSerif);
    // A size of zero or less falls back to 8 points.
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace gui
