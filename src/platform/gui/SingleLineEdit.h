#pragma once

#include "platform/gui/Control.h"

namespace gui {

// A single-line edit. The reader's changes run EDITCHANGE; the program's setText does not. What
// it holds is data: a text longer than the box scrolls sideways, and never grows the window.
class SingleLineEdit final : public Control {
public:
    SingleLineEdit(Window& window, const ControlSpec& spec, QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    QString caption() const override { return text(); }
    void setCaption(const QString& caption) override { setText(caption); }
    void setReadOnly(bool on = true);
    bool isReadOnly() const;
    void selectAll();
};

} // namespace gui
