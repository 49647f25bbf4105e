#pragma once

#include "platform/gui/Control.h"

#include <QStringList>
#include <QVariant>

#include <vector>

class QListWidget;

namespace gui {

// A list box, sorted or not (style::Sorted), single or multiple selection
// (style::MultiSelect), with a value kept per line. Lines are numbered from 1; 0 means none.
// The reader's selection runs LISTBOXSELECT and a double click LISTBOXCLICK; nothing the
// program does (fill, add, delete, select) runs either.
class ListBox : public Control {
public:
    ListBox(Window& window, const ControlSpec& spec, QWidget* parent);

    void clear();
    void fill(const QStringList& lines);
    // Adds a line (at its sorted place in a sorted list); answers its number.
    int addItem(const QString& text, const QVariant& value = QVariant());
    void deleteItem(int itemNo);
    int itemCount() const;
    QString itemText(int itemNo) const;
    QVariant itemValue(int itemNo) const;
    QStringList items() const;
    // The first line that equals the text (or begins with it), 0 when none.
    int findItem(const QString& text, bool leadingMatch = false) const;

    int currentItemNo() const;
    void setCurrentItemNo(int itemNo);
    QString currentText() const;
    QVariant currentValue() const;
    std::vector<int> selectedItemNos() const;
    void setSelected(int itemNo, bool on = true);
    void clearSelection();

    bool isSorted() const { return sorted_; }
    QListWidget* list() const;

private:
    bool sorted_ = false;
};

} // namespace gui
