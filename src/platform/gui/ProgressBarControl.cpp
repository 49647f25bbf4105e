/*
 * A dialog control whose widget is a QProgressBar handed to Control at construction; bar() casts
 * that widget back. Positions are clamped to the bar's range on every change.
 */
#include "platform/gui/ProgressBarControl.h"

#include <QProgressBar>

#include <algorithm>

namespace gui {

ProgressBarControl::ProgressBarControl(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QProgressBar(parent))
{
    bar()->setTextVisible(false);
    setRange(0, 100);
}

QProgressBar* ProgressBarControl::bar() const
{
    return static_cast<QProgressBar*>(widget());
}

void ProgressBarControl::setRange(int lowest, int highest)
{
    // A high below low collapses the range to a single point, so setRange(5, 2) gives 5..5.
    bar()->setRange(lowest, std::max(lowest, highest));
    bar()->setValue(lowest);
}

void ProgressBarControl::advance(int units)
{
    // Summed in 64 bits so that a large unit times units cannot overflow int before clamping; 90 +
    // 10*5 = 140 stops at 100 on a 0..100 bar.
    const long long next = static_cast<long long>(bar()->value()) + static_cast<long long>(unit_) * units;
    setPosition(static_cast<int>(std::clamp<long long>(next, bar()->minimum(), bar()->maximum())));
}

int ProgressBarControl::position() const
{
    return bar()->value();
}

void ProgressBarControl::setPosition(int position)
{
    bar()->setValue(std::clamp(position, bar()->minimum(), bar()->maximum()));
}

} // namespace gui
