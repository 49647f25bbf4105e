#pragma once

#include "platform/gui/Control.h"

class QSlider;

namespace gui {

// A slider (kinds VerticalSlider and HorizontalSlider) with a tick at each position. A
// vertical slider has its lowest position at the top; the down arrow key moves it down, to a
// higher position. The reader's move runs VERTICALSLIDE or HORIZONTALSLIDE; setPosition and
// setRange run neither.
class Slider final : public Control {
public:
    Slider(Window& window, const ControlSpec& spec, QWidget* parent);

    void setRange(int lowest, int highest);
    int position() const;
    void setPosition(int position);

    QSlider* slider() const;

private:
    bool vertical_;
    int quiet_ = 0;
};

} // namespace gui
