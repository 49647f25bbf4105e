#include "platform/gui/SingleLineEdit.h"

#include "platform/gui/Template.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace gui {

namespace {

QLineEdit* edit(QWidget* widget)
{
    return static_cast<QLineEdit*>(widget);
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
