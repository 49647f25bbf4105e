#pragma once

#include "platform/gui/Control.h"

#include <QString>

namespace gui {

// A fixed text: shows its caption, wrapped at the width of its box, in its window's font (or
// the one the program gives it); the window grows until the caption fits.
class FixedText final : public Control {
public:
    FixedText(Window& window, const ControlSpec& spec, QWidget* parent);
    QString caption() const override;
    void setCaption(const QString& caption) override;
    double textCrowding() const override;
};

} // namespace gui
