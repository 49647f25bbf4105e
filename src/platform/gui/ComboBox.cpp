#include "platform/gui/ComboBox.h"

#include "platform/gui/Template.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace gui {

ComboBox::ComboBox(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QComboBox(parent)), sorted_(spec.style & style::Sorted)
{
    QComboBox* c = combo();
    if (spec.style & style::DropDown) {
        // When the text field stops being edited (it loses the focus, or the list opens) and
        // its text matches a line, Qt's combo box takes that line as chosen. The reader chose
        // nothing, so that runs no LISTBOXSELECT: the flag stands while the combo box's own
        // handling runs, between a handler connected before it and one connected after.
        auto* edit = new QLineEdit(c);
        QObject::connect(edit, &QLineEdit::editingFinished, c, [this] { editEnding_ = true; });
        c->setLineEdit(edit);
        QObject::connect(edit, &QLineEdit::editingFinished, c, [this] { editEnding_ = false; });
        // Qt gives an editable combo box a completer that fills in the rest of a listed line,
        // selected, as the reader types its beginning: Return would then take a line the reader
        // did not type. The field holds what is typed; the lines stay in the list. (Without a
        // completer, a typed text also matches a line only in the same case.)
        c->setCompleter(nullptr);
    }
    c->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(c, &QComboBox::activated, c, [this] {
        if (!editEnding_)
            notify(ControlEventKind::ListBoxSelect);
    });
    if (QLineEdit* edit = c->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, c, [this] { notify(ControlEventKind::EditChange); });
}

void ComboBox::placeWidget(const QRect& box)
{
    QComboBox* c = combo();
    const int line = c->sizeHint().height();
    c->setGeometry(QRect(box.topLeft(), QSize(box.width(), line)));
    // The rest of the box is the open list: as many lines as it holds, at least one.
    const int itemHeight = std::max(c->view() ? c->view()->sizeHintForRow(0) : 0, c->fontMetrics().height());
    c->setMaxVisibleItems(std::max(1, (box.height() - line) / std::max(itemHeight, 1)));
}

QComboBox* ComboBox::combo() const
{
    return static_cast<QComboBox*>(widget());
}

void ComboBox::clear()
{
    const QSignalBlocker quiet(combo());
    combo()->clear();
}

void ComboBox::fill(const QStringList& lines)
{
    const QSignalBlocker quiet(combo());
    combo()->clear();
    for (const QString& line : lines)
        addItem(line);
    combo()->setCurrentIndex(-1);
}

int ComboBox::addItem(const QString& text, const QVariant& value)
{
    const QSignalBlocker quiet(combo());
    int row = combo()->count();
    if (sorted_) {
        row = 0;
        while (row < combo()->count()
               && QString::compare(combo()->itemText(row), text, Qt::CaseInsensitive) <= 0)
            ++row;
    }
    const QString edited = isEditable() ? combo()->currentText() : QString();
    const int current = combo()->currentIndex();
    combo()->insertItem(row, text, value);
    // Adding a line leaves the selection (and an editable field's text) as it was.
    if (current < 0)
        combo()->setCurrentIndex(-1);
    if (isEditable())
        combo()->setEditText(edited);
    return row + 1;
}

void ComboBox::deleteItem(int itemNo)
{
    if (itemNo < 1 || itemNo > itemCount())
        return;
    const QSignalBlocker quiet(combo());
    combo()->removeItem(itemNo - 1);
}

int ComboBox::itemCount() const
{
    return combo()->count();
}

QString ComboBox::itemText(int itemNo) const
{
    return itemNo >= 1 && itemNo <= itemCount() ? combo()->itemText(itemNo - 1) : QString();
}

QVariant ComboBox::itemValue(int itemNo) const
{
    return itemNo >= 1 && itemNo <= itemCount() ? combo()->itemData(itemNo - 1) : QVariant();
}

QStringList ComboBox::items() const
{
    QStringList lines;
    for (int row = 0; row < combo()->count(); ++row)
        lines << combo()->itemText(row);
    return lines;
}

int ComboBox::findItem(const QString& text, bool leadingMatch) const
{
    for (int row = 0; row < combo()->count(); ++row) {
        const QString line = combo()->itemText(row);
        if (leadingMatch ? line.startsWith(text) : line == text)
            return row + 1;
    }
    return 0;
}

int ComboBox::currentItemNo() const
{
    return combo()->currentIndex() + 1;
}

void ComboBox::setCurrentItemNo(int itemNo)
{
    const QSignalBlocker quiet(combo());
    combo()->setCurrentIndex(itemNo >= 1 && itemNo <= itemCount() ? itemNo - 1 : -1);
}

QVariant ComboBox::currentValue() const
{
    return itemValue(currentItemNo());
}

QString ComboBox::text() const
{
    return combo()->currentText();
}

void ComboBox::setText(const QString& text)
{
    const QSignalBlocker quiet(combo());
    if (isEditable())
        combo()->setEditText(text);
    else
        combo()->setCurrentIndex(combo()->findText(text));
}

bool ComboBox::isEditable() const
{
    return combo()->isEditable();
}

} // namespace gui
