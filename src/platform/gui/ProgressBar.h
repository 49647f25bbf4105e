#pragma once

#include <QProgressBar>

namespace gui {

// A progress bar that moves by a unit size at each advance and stops at its end. It may stand
// in a dialog or in the frame's status bar, at a given place (setGeometry).
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // The bar stands at the lowest position after a new range.
    void setRange(int lowest, int highest);
    void setUnitSize(int unit) { m_unit = unit; }
    int unitSize() const { return m_unit; }

    void advance(int units = 1);
    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

private:
    int m_unit = 1;
};

} // namespace gui
