#pragma once

#include "platform/gui/Control.h"

class QProgressBar;

namespace gui {

// A progress bar in a dialog (kind ProgressBar; the frame's status bar has gui::ProgressBar).
// It moves by its unit size at each advance and stops at its end; after a new range it stands
// at the lowest position.
class ProgressBarControl final : public Control {
public:
    ProgressBarControl(Window& window, const ControlSpec& spec, QWidget* parent);

    void setRange(int lowest, int highest);
    void setUnitSize(int unit) { unit_ = unit; }
    int unitSize() const { return unit_; }
    void advance(int units = 1);
    int position() const;
    void setPosition(int position);

    QProgressBar* bar() const;

private:
    int unit_ = 1;
};

} // namespace gui
