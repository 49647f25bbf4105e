/*
 * Group membership is decided by position. buttons() scans every control of the window on each
 * call and keeps the radio buttons whose centre lies inside the group's rectangle. windowBuilt
 * joins those buttons into one exclusive QButtonGroup owned by the group box's widget, so it needs
 * every control created first. value and setValue walk the same list.
 */
#include "platform/gui/RadioButtonGroup.h"

#include "platform/gui/RadioButton.h"
#include "platform/gui/Window.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

namespace gui {

RadioButtonGroup::RadioButtonGroup(Window& window, const ControlSpec& spec, QWidget* parent)
    : GroupBox(window, spec, parent)
{
}

std::vector<RadioButton*> RadioButtonGroup::buttons() const
{
    std::vector<RadioButton*> inside;
    for (Control* control : window().controls())
        if (auto* radio = dynamic_cast<RadioButton*>(control))
            if (geometry().contains(radio->geometry().center()))
                inside.push_back(radio);
    return inside;
}

void RadioButtonGroup::windowBuilt()
{
    auto* group = new QButtonGroup(widget());
    group->setExclusive(true);
    for (RadioButton* radio : buttons())
        group->addButton(static_cast<QRadioButton*>(radio->widget()));
}

QString RadioButtonGroup::value() const
{
    for (RadioButton* radio : buttons())
        if (radio->isPressed())
            return radio->name();
    return QString();
}

void RadioButtonGroup::setValue(const QString& buttonName)
{
    // Only upper-cased, not trimmed, before it is compared with each button's name.
    const QString wanted = buttonName.toUpper();
    for (RadioButton* radio : buttons())
        if (radio->name() == wanted)
            radio->setPressed(true);
}

} // namespace gui
