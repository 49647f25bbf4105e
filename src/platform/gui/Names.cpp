/*
 * Gives a name's matching key: table text is converted from UTF-8, then trimmed and upper-cased.
 */
#include "platform/gui/Names.h"

namespace gui {

QString canonicalName(std::string_view name)
{
    return canonicalName(fromTable(name));
}

QString canonicalName(const QString& name)
{
    return name.trimmed().toUpper();
}

} // namespace gui
