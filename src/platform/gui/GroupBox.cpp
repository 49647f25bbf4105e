#include "platform/gui/GroupBox.h"

#include <QGroupBox>

namespace gui {

GroupBox::GroupBox(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QGroupBox(parent))
{
    // Controls drawn after the box lie over it; the box itself takes no clicks.
    widget()->lower();
}

QString GroupBox::caption() const
{
    return widget() ? static_cast<QGroupBox*>(widget())->title() : Control::caption();
}

void GroupBox::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    if (widget())
        static_cast<QGroupBox*>(widget())->setTitle(caption);
}

} // namespace gui
