#pragma once

#include "platform/gui/Control.h"

#include <memory>

class QShortcut;

namespace gui {

// A push button: pressing it runs the window's handler named after the button. A button
// that is hidden still answers its mnemonic (Alt and the letter after "&" in its caption).
class PushButton final : public Control {
public:
    PushButton(Window& window, const ControlSpec& spec, QWidget* parent);
    ~PushButton() override;

    QString caption() const override;
    void setCaption(const QString& caption) override;
    void press() override;
    double textCrowding() const override;
    // The window's (or the page's) default button, which Return presses: the template's, or the
    // one the program names. Each page of a window keeps its own.
    void setDefault(bool on = true);
    bool isDefault() const { return default_; }

private:
    void updateMnemonic();
    QShortcut* mnemonic_ = nullptr;
    bool default_ = false;
};

} // namespace gui
