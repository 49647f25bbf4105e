#include "platform/gui/RichEdit.h"

#include "platform/gui/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>

namespace gui {

namespace {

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

RichEdit::RichEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false); // what the reader pastes or types is plain text
}

void RichEdit::setValue(const QString& text)
{
    m_value = text;
    if (isRtf(text)) {
        readRtf(text, *document());
    } else {
        setPlainText(text);
        alignAll();
    }
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}

QString RichEdit::plainText() const
{
    return toPlainText();
}

void RichEdit::setParagraphAlignment(Alignment alignment)
{
    m_alignment = alignment;
    alignAll();
}

void RichEdit::addOptions(int options)
{
    m_options |= options;
    if (m_options & ReadOnly)
        setReadOnly(true);
    // QTextEdit scrolls to the cursor by itself; AutoVScroll needs nothing more.
}

void RichEdit::alignAll()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(toQt(m_alignment));
    cursor.mergeBlockFormat(format);
}

} // namespace gui
