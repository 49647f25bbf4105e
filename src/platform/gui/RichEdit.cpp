/*
 * A Control around a QTextEdit set up from the template's style bits. setValue stores the raw
 * text, then renders it: RTF goes through readRtf, which brings its own alignment, and anything
 * else goes in as plain text aligned by alignAll. Alignment and options are kept in fields, so
 * they apply to later values and can be read without the widget.
 */
#include "platform/gui/RichEdit.h"

#include "platform/gui/RtfReader.h"
#include "platform/gui/Template.h"
#include "platform/gui/Window.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace gui {

namespace {

// Left, and any value outside the enum, fall through to AlignLeft.
Qt::Alignment toQt(RichEdit::Alignment alignment)
{
    switch (alignment) {
    case RichEdit::Alignment::Right:
        return Qt::AlignRight;
    case RichEdit::Alignment::Center:
        return Qt::AlignHCenter;
    case RichEdit::Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

RichEdit::RichEdit(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QTextEdit(parent))
{
    QTextEdit* e = edit();
    e->setAcceptRichText(false); // what the reader pastes or types is plain text
    e->setVerticalScrollBarPolicy((spec.style & style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
    if (spec.style & style::HScroll) {
        // Lines are left unwrapped only with HScroll; otherwise they wrap to the width and no
        // horizontal bar is needed.
        e->setLineWrapMode(QTextEdit::NoWrap);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (!(spec.style & style::Border))
        e->setFrameShape(QFrame::NoFrame);
    if (spec.style & style::ReadOnly)
        addOptions(ReadOnly);
    // The text lies on the box's viewport: the window sees a press on the text as on the box.
    e->viewport()->installEventFilter(&window);
}

QTextEdit* RichEdit::edit() const
{
    return static_cast<QTextEdit*>(widget());
}

void RichEdit::setValue(const QString& text)
{
    // Stored before the widget check, so value() returns the text even without a widget.
    value_ = text;
    QTextEdit* e = edit();
    if (!e)
        return;
    if (isRtf(text)) {
        readRtf(text, *e->document());
    } else {
        e->setPlainText(text);
        alignAll();
    }
    // Both paths leave the view at the start of the text.
    e->moveCursor(QTextCursor::Start);
    e->ensureCursorVisible();
}

QString RichEdit::plainText() const
{
    return edit() ? edit()->toPlainText() : QString();
}

void RichEdit::setParagraphAlignment(Alignment alignment)
{
    alignment_ = alignment;
    alignAll();
}

void RichEdit::addOptions(int options)
{
    options_ |= options;
    // Options only add up, and nothing here clears ReadOnly once it is set.
    if ((options_ & ReadOnly) && edit())
        edit()->setReadOnly(true);
    // The box scrolls to the cursor by itself; AutoVScroll needs nothing more.
}

void RichEdit::alignAll()
{
    if (!edit())
        return;
    // Merging only the alignment keeps the rest of each block's format, such as margins read from
    // RTF.
    QTextCursor cursor(edit()->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(toQt(alignment_));
    cursor.mergeBlockFormat(format);
}

} // namespace gui
