#pragma once

#include <QString>

namespace gui {

class Control;

// The reader's actions on controls that reach the window's event methods of the same names.
enum class ControlEventKind {
    ListBoxSelect,                  // LISTBOXSELECT: the reader changed a list's or combo's selection
    ListBoxClick,                   // LISTBOXCLICK: the reader double-clicked a line
    EditChange,                     // EDITCHANGE: the reader changed an edit's text
    TreeViewSelectionChanged,       // TREEVIEWSELECTIONCHANGED
    TreeViewMouseButtonDoubleClick, // TREEVIEWMOUSEBUTTONDOUBLECLICK
    VerticalSlide,                  // VERTICALSLIDE: a vertical slider moved
    HorizontalSlide,                // HORIZONTALSLIDE: a horizontal slider moved
    TabSelect,                      // TABSELECT: the reader chose another tab
};

struct ControlEvent {
    ControlEventKind kind;
    Control& control;

    const QString& name() const; // the control's name
};

} // namespace gui
