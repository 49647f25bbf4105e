#pragma once

#include "platform/gui/Control.h"

#include <QString>

class QTextEdit;

namespace gui {

// A rich-text box. Its value is RTF (read with readRtf) or, when the text is not an RTF
// document, plain text; plainText() gives the text back without formatting. The template's
// styles: ReadOnly, Border (sunken), VScroll (a vertical scroll bar when the text is longer
// than the box; without it none), HScroll (long lines are not wrapped).
class RichEdit final : public Control {
public:
    // Paragraph alignment, by the numbers the windows use.
    enum class Alignment { Left = 1, Right = 2, Center = 3 };

    // Options, by the numbers the windows use; they add to what the box already has.
    enum Option { AutoVScroll = 0x40, ReadOnly = 0x800 };

    RichEdit(Window& window, const ControlSpec& spec, QWidget* parent);

    void setValue(const QString& text);
    QString value() const { return value_; }
    QString plainText() const;

    // Aligns every paragraph shown now, and the paragraphs of later plain-text values (an
    // RTF value brings its own alignment).
    void setParagraphAlignment(Alignment alignment);
    Alignment paragraphAlignment() const { return alignment_; }

    void addOptions(int options);
    int options() const { return options_; }

    QTextEdit* edit() const;

private:
    void alignAll();

    QString value_;
    Alignment alignment_ = Alignment::Left;
    int options_ = 0;
};

} // namespace gui
