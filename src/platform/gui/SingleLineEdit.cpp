#include "platform/gui/SingleLineEdit.h"

#include "platform/gui/Template.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace gui {

namespace {

// The line's widget. A line the keys move into (Tab, Shift+Tab, a mnemonic) selects its whole
// text, with the cursor at its end, so that typing replaces it. A read-only line takes no typing:
// it selects its text up to its last letter, from there back to its start, and so shows from its
// beginning. The texts the program puts into such lines are often padded with blanks to the width
// of their field; a cursor at the end would scroll every letter out of the box and leave only the
// selected blanks in view.
class LineWidget final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        const QString shown = text();
        if (!isReadOnly() || shown.isEmpty() || selectionStart() != 0 || selectionLength() != shown.size())
            return;
        qsizetype end = shown.size();
        while (end > 0 && shown.at(end - 1).isSpace())
            --end;
        if (end == 0) {
            deselect();
            setCursorPosition(0);
            return;
        }
        setSelection(static_cast<int>(end), -static_cast<int>(end));
    }
};

QLineEdit* edit(QWidget* widget)
{
    return static_cast<QLineEdit*>(widget);
}

} // namespace

SingleLineEdit::SingleLineEdit(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new LineWidget(parent))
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
