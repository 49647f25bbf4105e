/*
 * Wraps a QCheckBox as a control. The reader's click or press() runs the window's named handler,
 * setChecked changes the state silently, and each method guards against a missing widget.
 */
#include "platform/gui/CheckBox.h"

#include "platform/gui/TextFit.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace gui {

namespace {
QCheckBox* checkBox(QWidget* widget)
{
    return static_cast<QCheckBox*>(widget);
}
} // namespace

CheckBox::CheckBox(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QCheckBox(parent))
{
    // clicked is emitted for the reader's click and for click(), not for setChecked, so only those
    // two run the handler.
    QObject::connect(checkBox(widget()), &QCheckBox::clicked, widget(), [this] { runNamedHandler(); });
}

bool CheckBox::isChecked() const
{
    return widget() && checkBox(widget())->isChecked();
}

void CheckBox::setChecked(bool on)
{
    if (!widget())
        return;
    const QSignalBlocker quiet(widget());
    checkBox(widget())->setChecked(on);
}

QString CheckBox::caption() const
{
    return widget() ? checkBox(widget())->text() : Control::caption();
}

void CheckBox::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    if (widget())
        checkBox(widget())->setText(caption);
}

double CheckBox::textCrowding() const
{
    // Crowding is measured with the template's caption and the control's box, not with the current
    // text.
    return widget() ? indicatorButtonCrowding(*checkBox(widget()), false, templateCaption(), box().size()) : 0;
}

void CheckBox::press()
{
    if (widget())
        checkBox(widget())->click();
}

} // namespace gui
