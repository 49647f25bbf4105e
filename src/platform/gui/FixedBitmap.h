#pragma once

#include "platform/gui/Control.h"

#include <QPixmap>

namespace gui {

class PictureWidget;

// A fixed bitmap: the template's caption names the bitmap resource it shows ("Faces"). The
// picture is drawn fitted into the control; style::RaisedEdge gives it a raised edge. A
// dialog that shows a picture places it with fitTo() over the hidden group box FRAMEONLY.
// A missing bitmap is reported as Resources says (an error in tests, blank at run time).
class FixedBitmap : public Control {
public:
    FixedBitmap(Window& window, const ControlSpec& spec, QWidget* parent);

    void setBitmap(const QString& resourceName);
    void setIcon(const QString& resourceName);
    QPixmap picture() const;

    // Takes the origin and size of another control of the same window.
    void fitTo(const Control& box);

    PictureWidget* pictureWidget() const;
};

// A fixed icon: the template's caption names the icon resource it shows.
class FixedIcon final : public FixedBitmap {
public:
    FixedIcon(Window& window, const ControlSpec& spec, QWidget* parent);
};

} // namespace gui
