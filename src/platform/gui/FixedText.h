#pragma once

#include "platform/gui/Control.h"

namespace gui {

// A fixed text: shows its caption.
class FixedText final : public Control {
public:
    FixedText(Window& window, const ControlSpec& spec, QWidget* parent);
    QString caption() const override;
    void setCaption(const QString& caption) override;
};

} // namespace gui
