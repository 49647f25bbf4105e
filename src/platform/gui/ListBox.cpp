/*
 * Wraps a list widget as a control whose lines are numbered from 1, with 0 meaning no line; each
 * method converts between those numbers and the widget's 0-based rows. Sorted lists place each new
 * line by a binary search on its text, ignoring case. Changes made through these methods run with
 * the widget's signals blocked, so only the reader's own selections and double clicks reach
 * notify, as ListBoxSelect and ListBoxClick.
 */
#include "platform/gui/ListBox.h"

#include "platform/gui/Template.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace gui {

namespace {

// Sorted lists order their lines as the platform's sorted list boxes do: by text, without
// regard to case.
int sortedRow(const QListWidget* list, const QString& text)
{
    // An upper-bound search: it returns the row after every line that compares equal or less, so a
    // duplicate goes after those already there. With lines "apple" and "Cherry" and the text
    // "banana", middle 1 sets high to 1, middle 0 sets low to 1, and the line goes at row 1.
    int low = 0;
    int high = list->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (QString::compare(list->item(middle)->text(), text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The list widget: in a single-selection list with no line selected, Down selects the first line
// (the current line may stand anywhere after a refill; Down would skip past it).
class ListWidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keypad Down counts too, as the keypad modifier is masked out; any other modifier leaves
        // the key to the base class.
        if (event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && selectionMode() == QAbstractItemView::SingleSelection && count() > 0 && selectedItems().isEmpty()) {
            // ClearAndSelect makes row 0 both current and selected, and since signals are not
            // blocked here the change reaches notify as ListBoxSelect.
            setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

} // namespace

ListBox::ListBox(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new ListWidget(parent)), sorted_(spec.style & style::Sorted)
{
    QListWidget* l = list();
    l->setSelectionMode((spec.style & style::MultiSelect) ? QAbstractItemView::MultiSelection
                                                          : QAbstractItemView::SingleSelection);
    if (spec.style & style::VScroll)
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (spec.style & style::HScroll)
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(l, &QListWidget::itemSelectionChanged, l,
                     [this] { notify(ControlEventKind::ListBoxSelect); });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                     [this] { notify(ControlEventKind::ListBoxClick); });
}

QListWidget* ListBox::list() const
{
    return static_cast<QListWidget*>(widget());
}

void ListBox::clear()
{
    const QSignalBlocker quiet(list());
    list()->clear();
}

void ListBox::fill(const QStringList& lines)
{
    const QSignalBlocker quiet(list());
    list()->clear();
    for (const QString& line : lines)
        addItem(line);
}

int ListBox::addItem(const QString& text, const QVariant& value)
{
    const QSignalBlocker quiet(list());
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, value);
    // An unsorted list appends; either way the number returned is the row the line landed at, plus
    // one.
    const int row = sorted_ ? sortedRow(list(), text) : list()->count();
    list()->insertItem(row, item);
    return row + 1;
}

void ListBox::deleteItem(int itemNo)
{
    if (itemNo < 1 || itemNo > itemCount())
        return;
    const QSignalBlocker quiet(list());
    delete list()->takeItem(itemNo - 1);
}

int ListBox::itemCount() const
{
    return list()->count();
}

QString ListBox::itemText(int itemNo) const
{
    // Numbers below 1 give no row, and the widget returns no item for rows past the end, so both
    // give an empty string.
    const QListWidgetItem* item = itemNo >= 1 ? list()->item(itemNo - 1) : nullptr;
    return item ? item->text() : QString();
}

QVariant ListBox::itemValue(int itemNo) const
{
    const QListWidgetItem* item = itemNo >= 1 ? list()->item(itemNo - 1) : nullptr;
    return item ? item->data(Qt::UserRole) : QVariant();
}

QStringList ListBox::items() const
{
    QStringList lines;
    for (int row = 0; row < list()->count(); ++row)
        lines << list()->item(row)->text();
    return lines;
}

int ListBox::findItem(const QString& text, bool leadingMatch) const
{
    for (int row = 0; row < list()->count(); ++row) {
        const QString line = list()->item(row)->text();
        // A leading match is a case-sensitive prefix test; the first line that matches wins, and 0
        // means none did.
        if (leadingMatch ? line.startsWith(text) : line == text)
            return row + 1;
    }
    return 0;
}

int ListBox::currentItemNo() const
{
    const QListWidget* l = list();
    // In a multi-selection list the current row stands for the current line whether it is selected
    // or not; a single-selection list reads its selected line, so a current row with nothing
    // selected gives 0.
    if (l->selectionMode() == QAbstractItemView::MultiSelection) {
        const int row = l->currentRow();
        return row >= 0 ? row + 1 : 0;
    }
    const QList<QListWidgetItem*> selected = l->selectedItems();
    return selected.isEmpty() ? 0 : l->row(selected.constFirst()) + 1;
}

void ListBox::setCurrentItemNo(int itemNo)
{
    const QSignalBlocker quiet(list());
    // A number outside 1..itemCount() leaves no current line: the selection is cleared and the
    // current row is unset without touching the selection again.
    if (itemNo < 1 || itemNo > itemCount()) {
        list()->clearSelection();
        list()->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        return;
    }
    list()->setCurrentRow(itemNo - 1, QItemSelectionModel::ClearAndSelect);
}

QString ListBox::currentText() const
{
    // No current line gives 0, which itemText turns into an empty string.
    return itemText(currentItemNo());
}

QVariant ListBox::currentValue() const
{
    return itemValue(currentItemNo());
}

std::vector<int> ListBox::selectedItemNos() const
{
    std::vector<int> numbers;
    for (int row = 0; row < list()->count(); ++row)
        if (list()->item(row)->isSelected())
            numbers.push_back(row + 1);
    return numbers;
}

void ListBox::setSelected(int itemNo, bool on)
{
    QListWidgetItem* item = itemNo >= 1 ? list()->item(itemNo - 1) : nullptr;
    if (!item)
        return;
    const QSignalBlocker quiet(list());
    item->setSelected(on);
}

void ListBox::clearSelection()
{
    const QSignalBlocker quiet(list());
    list()->clearSelection();
}

} // namespace gui
