#pragma once

#include <QSlider>

namespace gui {

// A slider with a tick at each position. A vertical slider has its lowest position at the
// top, and the down arrow key moves the thumb down, to a higher position.
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setRange(int lowest, int highest);
    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }
};

} // namespace gui
