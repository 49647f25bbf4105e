#include "platform/gui/SingleLineEdit.h"

#include "platform/gui/Template.h"
#include "platform/gui/TextFit.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

namespace gui {

namespace {

QLineEdit* edit(QWidget* widget)
{
    return static_cast<QLineEdit*>(widget);
}

QString rtrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

SingleLineEdit::SingleLineEdit(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QLineEdit(parent))
{
    QLineEdit* line = edit(widget());
    line->setReadOnly(spec.style & style::ReadOnly);
    if (spec.style & style::Password)
        line->setEchoMode(QLineEdit::Password);
    QObject::connect(line, &QLineEdit::textEdited, line, [this] { notify(ControlEventKind::EditChange); });
}

QString SingleLineEdit::text() const
{
    return widget() ? edit(widget())->text() : QString();
}

void SingleLineEdit::setText(const QString& text)
{
    if (!widget())
        return;
    const QSignalBlocker quiet(widget());
    edit(widget())->setText(text);
    // A text the program puts in shows from its beginning; in the box the reader is typing in,
    // the cursor stays at the end of the text.
    if (!widget()->hasFocus())
        edit(widget())->setCursorPosition(0);
}

double SingleLineEdit::textCrowding() const
{
    QLineEdit* line = edit(widget());
    // Blanks at the end (a field as stored) show nothing.
    const QString text = line ? rtrimmed(line->text()) : QString();
    if (!line || !line->isReadOnly() || text.isEmpty())
        return 0;
    // The text stands inside the frame, with the edit's own margin of two pixels each side and
    // the text margins, and a pixel for the cursor after it.
    constexpr int kEditMargin = 2;
    const int frame = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) : 0;
    const QMargins margins = line->textMargins();
    const QFontMetrics metrics = line->fontMetrics();
    const QSize needed(metrics.horizontalAdvance(text) + 2 * (frame + kEditMargin) + margins.left()
                           + margins.right() + 1,
                       metrics.height() + 2 * frame + margins.top() + margins.bottom());
    return crowding(needed, box().size());
}

void SingleLineEdit::setReadOnly(bool on)
{
    if (widget())
        edit(widget())->setReadOnly(on);
}

bool SingleLineEdit::isReadOnly() const
{
    return widget() && edit(widget())->isReadOnly();
}

void SingleLineEdit::selectAll()
{
    if (widget())
        edit(widget())->selectAll();
}

} // namespace gui
