#include "platform/gui/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace gui {

namespace {
QCheckBox* box(QWidget* widget)
{
    return static_cast<QCheckBox*>(widget);
}
} // namespace

CheckBox::CheckBox(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QCheckBox(parent))
{
    QObject::connect(box(widget()), &QCheckBox::clicked, widget(), [this] { runNamedHandler(); });
}

bool CheckBox::isChecked() const
{
    return widget() && box(widget())->isChecked();
}

void CheckBox::setChecked(bool on)
{
    if (!widget())
        return;
    const QSignalBlocker quiet(widget());
    box(widget())->setChecked(on);
}

QString CheckBox::caption() const
{
    return widget() ? box(widget())->text() : Control::caption();
}

void CheckBox::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    if (widget())
        box(widget())->setText(caption);
}

void CheckBox::press()
{
    if (widget())
        box(widget())->click();
}

} // namespace gui
