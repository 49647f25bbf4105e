/*
 * Looks up controls in a template, turns the template's font and dialog units into pixels, and
 * keeps a process-wide registry of templates by canonical name. The registry stores the address of
 * each registered Template, so the entry must outlive its lookups. A second template under the
 * same canonical name replaces the first.
 */
#include "platform/gui/Template.h"

#include "platform/gui/Error.h"
#include "platform/gui/Font.h"
#include "platform/gui/Names.h"

#include <QFontMetrics>
#include <QHash>

namespace gui {

const ControlSpec* Template::find(std::string_view controlName) const
{
    const QString wanted = canonicalName(controlName);
    // This is a linear scan; with duplicate names the first line wins.
    for (const ControlSpec& spec : controls)
        if (canonicalName(spec.name) == wanted)
            return &spec;
    return nullptr;
}

const ControlSpec* Template::find(int id) const
{
    for (const ControlSpec& spec : controls)
        if (spec.id == id)
            return &spec;
    return nullptr;
}

QFont Template::qfont() const
{
    Font f;
    f.family = fromTable(font.family);
    f.pointSize = font.pointSize;
    return f.toQFont();
}

DialogUnits::DialogUnits(const QFont& font)
{
    // The platform's base units: average width of the Latin letters, rounded, and the height
    // of a line of the font.
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The advance of the 52 letters divided by 26 is twice the average width, so adding 1 and
    // halving rounds to the nearest. For example, 364 pixels gives 14, then (14+1)/2 = 7.
    baseX_ = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    baseY_ = metrics.height();
    // The clamp keeps both units at least 1 for degenerate fonts.
    if (baseX_ < 1)
        baseX_ = 1;
    if (baseY_ < 1)
        baseY_ = 1;
}

int DialogUnits::x(int units) const
{
    // Quarters are rounded to the nearest: 10 units at baseX 7 give (70+2)/4 = 18, from 17.5.
    return (units * baseX_ + 2) / 4;
}

int DialogUnits::y(int units) const
{
    // Eighths are rounded the same way: 12 units at baseY 16 give (192+4)/8 = 24.
    return (units * baseY_ + 4) / 8;
}

QRect DialogUnits::rect(int x0, int y0, int width, int height) const
{
    return QRect(x(x0), y(y0), x(width), y(height));
}

QSize DialogUnits::size(int width, int height) const
{
    return QSize(x(width), y(height));
}

namespace templates {

namespace {
QHash<QString, const Template*>& registry()
{
    // The function-local static is created on first use, so add() works from any start-up
    // registration call.
    static QHash<QString, const Template*> entries;
    return entries;
}
} // namespace

void add(const Template& entry)
{
    registry().insert(canonicalName(entry.name), &entry);
}

const Template* find(std::string_view name)
{
    return registry().value(canonicalName(name), nullptr);
}

std::vector<const Template*> all()
{
    // The keys are canonical names, so the order follows those, not the templates' own spelling.
    QStringList names = registry().keys();
    names.sort();
    std::vector<const Template*> entries;
    for (const QString& name : names)
        entries.push_back(registry().value(name));
    return entries;
}

const Template& get(std::string_view name)
{
    if (const Template* found = find(name))
        return *found;
    throw Error(QStringLiteral("No window template named \"%1\".").arg(fromTable(name)));
}

} // namespace templates

} // namespace gui
