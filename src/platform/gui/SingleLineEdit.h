#pragma once

#include "platform/gui/Control.h"

namespace gui {

// A single-line edit. The reader's changes run EDITCHANGE; the program's setText does not.
class SingleLineEdit final : public Control {
public:
    SingleLineEdit(Window& window, const ControlSpec& spec, QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    QString caption() const override { return text(); }
    void setCaption(const QString& caption) override { setText(caption); }
    // A read-only edit shows a text of the program's, which must show whole; what the reader
    // types scrolls.
    double textCrowding() const override;
    void setReadOnly(bool on = true);
    bool isReadOnly() const;
    void selectAll();
};

} // namespace gui
