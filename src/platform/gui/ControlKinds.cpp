/*
 * Keeps one table from kind name to factory, keyed by the canonical form of the name. add replaces
 * any earlier factory of the same kind, so registering the standard controls again changes
 * nothing. create looks the spec's kind up and throws gui::Error naming the control and its kind
 * when no factory matches.
 */
#include "platform/gui/ControlKinds.h"

#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Error.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/RadioButtonGroup.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/TabControl.h"
#include "platform/gui/Template.h"

#include <QHash>

namespace gui::controlkinds {

namespace {
QHash<QString, Factory>& registry()
{
    // A function-local static is built on first use, so registration works whenever it first runs,
    // even during static initialisation.
    static QHash<QString, Factory> factories;
    return factories;
}
} // namespace

void add(std::string_view kindName, Factory factory)
{
    registry().insert(canonicalName(kindName), std::move(factory));
}

bool has(std::string_view kindName)
{
    return registry().contains(canonicalName(kindName));
}

std::unique_ptr<Control> create(Window& window, const ControlSpec& spec, QWidget* parent)
{
    const auto found = registry().constFind(canonicalName(spec.kind));
    if (found == registry().constEnd())
        throw Error(QStringLiteral("Control %1 is of the unknown kind \"%2\".")
                        .arg(fromTable(spec.name), fromTable(spec.kind)));
    // The factory builds the control, which makes its widget as a child of parent.
    return found.value()(window, spec, parent);
}

void registerStandardControls()
{
    add<FixedText>(kind::FixedText);
    add<SingleLineEdit>(kind::SingleLineEdit);
    add<PushButton>(kind::PushButton);
    add<CheckBox>(kind::CheckBox);
    add<RadioButton>(kind::RadioButton);
    add<RadioButtonGroup>(kind::RadioButtonGroup);
    add<GroupBox>(kind::GroupBox);
    add<ListBox>(kind::ListBox);
    add<ComboBox>(kind::ComboBox);
    add<TabControl>(kind::TabControl);
}

} // namespace gui::controlkinds
