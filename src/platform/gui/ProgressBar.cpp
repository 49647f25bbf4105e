#include "platform/gui/ProgressBar.h"

#include <algorithm>

namespace gui {

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    setRange(0, 100);
}

void ProgressBar::setRange(int lowest, int highest)
{
    QProgressBar::setRange(lowest, std::max(lowest, highest));
    setValue(lowest);
}

void ProgressBar::advance(int units)
{
    const long long next = static_cast<long long>(value()) + static_cast<long long>(m_unit) * units;
    setValue(static_cast<int>(std::clamp<long long>(next, minimum(), maximum())));
}

} // namespace gui
