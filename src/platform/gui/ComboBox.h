#pragma once

#include "platform/gui/Control.h"

#include <QStringList>
#include <QVariant>

class QComboBox;

namespace gui {

// A combo box: a drop-down list (style::DropDownList) or a list with an editable text field
// (style::DropDown), sorted or not, with a value kept per line. Lines are numbered from 1.
// Closed, it is one line tall; the height of its box is the height of its open list.
// The reader's pick runs LISTBOXSELECT and the reader's typing EDITCHANGE; the program's
// fills and selections run neither, and neither does a typed text that happens to match a
// line when the text field loses the focus. The text field holds what is typed: nothing fills
// in the rest of a line that begins with it.
class ComboBox : public Control {
public:
    ComboBox(Window& window, const ControlSpec& spec, QWidget* parent);

    void clear();
    void fill(const QStringList& lines);
    int addItem(const QString& text, const QVariant& value = QVariant());
    void deleteItem(int itemNo);
    int itemCount() const;
    QString itemText(int itemNo) const;
    QVariant itemValue(int itemNo) const;
    QStringList items() const;
    int findItem(const QString& text, bool leadingMatch = false) const;

    int currentItemNo() const;
    void setCurrentItemNo(int itemNo);
    QVariant currentValue() const;
    // The text field (editable combo) or the current line's text.
    QString text() const;
    void setText(const QString& text);
    QString caption() const override { return text(); }
    void setCaption(const QString&) override {}

    bool isEditable() const;
    bool isSorted() const { return sorted_; }
    QComboBox* combo() const;

protected:
    void placeWidget(const QRect& box) override;

private:
    bool sorted_ = false;
    bool editEnding_ = false;
};

} // namespace gui
