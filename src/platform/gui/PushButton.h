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
    void setDefault(bool on = true);
    bool isDefault() const;

private:
    void updateMnemonic();
    QShortcut* mnemonic_ = nullptr;
};

} // namespace gui
