/*
 * A Control wrapping a QRadioButton. A user's click runs the named handler. setPressed changes the
 * check state with signals blocked, so a change made by the program runs nothing. press() goes
 * through click(), so it does run the handler.
 */
#include "platform/gui/RadioButton.h"

#include "platform/gui/TextFit.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace gui {

namespace {
QRadioButton* radio(QWidget* widget)
{
    return static_cast<QRadioButton*>(widget);
}
} // namespace

RadioButton::RadioButton(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QRadioButton(parent))
{
    QObject::connect(radio(widget()), &QRadioButton::clicked, widget(), [this] { runNamedHandler(); });
}

double RadioButton::textCrowding() const
{
    // Without a widget nothing is measured and the crowding is 0.
    return widget() ? indicatorButtonCrowding(*radio(widget()), true, templateCaption(), box().size()) : 0;
}

bool RadioButton::isPressed() const
{
    return widget() && radio(widget())->isChecked();
}

void RadioButton::setPressed(bool on)
{
    if (!widget())
        return;
    // The blocker lasts to the end of the method, so the toggled signal from setChecked reaches no
    // listener.
    const QSignalBlocker quiet(widget());
    radio(widget())->setChecked(on);
}

QString RadioButton::caption() const
{
    // Falls back to the caption kept by the base class when there is no widget.
    return widget() ? radio(widget())->text() : Control::caption();
}

void RadioButton::setCaption(const QString& caption)
{
    // The base class keeps the caption too, so caption() still has it when there is no widget.
    Control::setCaption(caption);
    if (widget())
        radio(widget())->setText(caption);
}

void RadioButton::press()
{
    if (widget())
        radio(widget())->click();
}

} // namespace gui
