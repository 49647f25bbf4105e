#pragma once

#include "platform/gui/Control.h"

namespace gui {

// A radio button; the buttons inside one radio group's rectangle (or one window, without a
// group) exclude each other. The reader's click runs the handler named after the button.
class RadioButton final : public Control {
public:
    RadioButton(Window& window, const ControlSpec& spec, QWidget* parent);

    bool isPressed() const;
    void setPressed(bool on = true);
    QString caption() const override;
    void setCaption(const QString& caption) override;
    void press() override;
    double textCrowding() const override;
};

} // namespace gui
