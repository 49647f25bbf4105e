#pragma once

#include "platform/gui/Control.h"

namespace gui {

// A group box: a frame with an optional title around other controls.
class GroupBox : public Control {
public:
    GroupBox(Window& window, const ControlSpec& spec, QWidget* parent);
    QString caption() const override;
    void setCaption(const QString& caption) override;
    double textCrowding() const override;
};

} // namespace gui
