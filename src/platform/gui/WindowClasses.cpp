/*
 * Keeps one table for the process from canonical class name to factory: add and has canonicalise
 * the name the same way, so a later add under that name replaces the earlier factory, and create
 * runs the stored factory with the owner or gives nullptr.
 */
#include "platform/gui/WindowClasses.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Names.h"

#include <QHash>

namespace gui {

namespace windowclasses {

namespace {
QHash<QString, Factory>& registry()
{
    // A function-local static, so the table exists before the first registration at start-up uses
    // it.
    static QHash<QString, Factory> factories;
    return factories;
}
} // namespace

void add(std::string_view className, Factory factory)
{
    registry().insert(canonicalName(className), std::move(factory));
}

bool has(std::string_view className)
{
    return registry().contains(canonicalName(className));
}

Window* create(std::string_view className, Window* owner)
{
    const auto found = registry().constFind(canonicalName(className));
    if (found == registry().constEnd())
        return nullptr;
    return found.value()(owner);
}

QStringList names()
{
    QStringList all = registry().keys();
    all.sort();
    return all;
}

} // namespace windowclasses

void registerAll()
{
    controlkinds::registerStandardControls();
    controlkinds::registerDisplayControls();
}

} // namespace gui
