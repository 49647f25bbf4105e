#pragma once

#include "platform/gui/Control.h"

namespace gui {

// A check box. The reader's click runs the window's handler named after the box, if any.
class CheckBox final : public Control {
public:
    CheckBox(Window& window, const ControlSpec& spec, QWidget* parent);

    bool isChecked() const;
    void setChecked(bool on = true);
    QString caption() const override;
    void setCaption(const QString& caption) override;
    void press() override;
    double textCrowding() const override;
};

} // namespace gui
