#pragma once

#include "platform/gui/Control.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace gui {

// The font a fixed text is drawn in: FONT itself when TEXT, wrapped by FLAGS, fits into BOX;
// otherwise FONT a little smaller, down to three quarters of its size, so that a text laid out
// for another face than the one that stands in for it here is not cut off.
QFont fittedFont(const QFont& font, const QRect& box, int flags, const QString& text);

// A fixed text: shows its caption.
class FixedText final : public Control {
public:
    FixedText(Window& window, const ControlSpec& spec, QWidget* parent);
    QString caption() const override;
    void setCaption(const QString& caption) override;
};

} // namespace gui
