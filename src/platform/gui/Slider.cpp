/*
 * Wraps a QSlider for a template control, with its orientation taken from the control kind, and
 * turns the reader's moves into slide notifications. setRange and setPosition raise quiet_ around
 * the Qt call, so the valueChanged it emits sends nothing.
 */
#include "platform/gui/Slider.h"

#include "platform/gui/DisplayControls.h"
#include "platform/gui/Names.h"
#include "platform/gui/Template.h"

#include <QSlider>

namespace gui {

namespace {

bool isVertical(const ControlSpec& spec)
{
    // The kinds are compared through canonicalName, the same form the name lookups use.
    return canonicalName(spec.kind) == canonicalName(kind::VerticalSlider);
}

} // namespace

Slider::Slider(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QSlider(isVertical(spec) ? Qt::Vertical : Qt::Horizontal, parent))
    , vertical_(isVertical(spec))
{
    QSlider* s = slider();
    s->setTickPosition(vertical_ ? QSlider::TicksBothSides : QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setSingleStep(1);
    s->setPageStep(1);
    if (vertical_) {
        // This puts the lowest value at the top. Inverted controls make the down arrow key raise
        // the value to match.
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
    }
    QObject::connect(s, &QSlider::valueChanged, s, [this] {
        if (quiet_ == 0)
            notify(vertical_ ? ControlEventKind::VerticalSlide : ControlEventKind::HorizontalSlide);
    });
}

QSlider* Slider::slider() const
{
    return static_cast<QSlider*>(widget());
}

void Slider::setRange(int lowest, int highest)
{
    // setRange can clamp the current value and emit valueChanged. For example, position 10 with
    // range 0..5 becomes 5.
    ++quiet_;
    slider()->setRange(lowest, highest);
    --quiet_;
}

int Slider::position() const
{
    return slider()->value();
}

void Slider::setPosition(int position)
{
    ++quiet_;
    slider()->setValue(position);
    --quiet_;
}

} // namespace gui
