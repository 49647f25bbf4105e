#pragma once

#include <QPointer>
#include <QRect>

#include <QProgressBar>

namespace gui {

class StatusBar;

// A progress bar placed in the frame's status bar at a position and size (pixels within the
// status bar); it goes when the object goes.
class ProgressBar {
public:
    ProgressBar(StatusBar& statusBar, const QRect& geometry);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void setRange(int low, int high);
    void setUnitSize(int unit) { unit_ = unit; }
    void advance(int units = 1);
    void setPosition(int position);
    int position() const;
    void show();
    void hide();

private:
    QPointer<QProgressBar> bar_;
    int unit_ = 1;
};

} // namespace gui
