#pragma once

#include "platform/gui/GroupBox.h"

#include <vector>

namespace gui {

class RadioButton;

// A radio group: a group box whose radio buttons (those lying inside its rectangle in the
// template) exclude each other.
class RadioButtonGroup final : public GroupBox {
public:
    RadioButtonGroup(Window& window, const ControlSpec& spec, QWidget* parent);

    std::vector<RadioButton*> buttons() const;
    // The name of the pressed button, "" when none is pressed.
    QString value() const;
    // Presses the button of that name.
    void setValue(const QString& buttonName);

    void windowBuilt() override;
};

} // namespace gui
