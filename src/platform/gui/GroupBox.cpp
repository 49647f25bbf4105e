#include "platform/gui/GroupBox.h"

#include "platform/gui/TextFit.h"

#include <QFontMetrics>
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

double GroupBox::textCrowding() const
{
    auto* group = static_cast<QGroupBox*>(widget());
    if (!group || templateCaption().isEmpty())
        return 0;
    // The title runs along the top edge: only the width counts, the box's least width with the
    // template's title in place of the one it shows.
    const QFontMetrics metrics = group->fontMetrics();
    const int width = group->minimumSizeHint().width() - metrics.horizontalAdvance(group->title())
        + metrics.horizontalAdvance(templateCaption());
    return crowding(QSize(width, 0), box().size());
}

} // namespace gui
