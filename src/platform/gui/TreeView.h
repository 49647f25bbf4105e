#pragma once

#include "platform/gui/Control.h"
#include "platform/gui/ImageList.h"

#include <QString>
#include <QVariant>

class QTreeWidget;
class QTreeWidgetItem;

namespace gui {

// A tree view with buttons and lines. Each item has a text, an optional name (by which
// children are added under it), an image and a selected image from the tree's image list
// (positions from 1; 0 shows none), bold or not, and a value of the caller's. A selected item
// shows its selected image, which is its own image until one is set. Items start collapsed.
//
// The reader's choice of another item runs TREEVIEWSELECTIONCHANGED; a double click first
// expands or collapses the item, then runs TREEVIEWMOUSEBUTTONDOUBLECLICK. What the program
// does (fill, select, expand) runs neither.
class TreeView final : public Control {
public:
    using Item = QTreeWidgetItem;

    TreeView(Window& window, const ControlSpec& spec, QWidget* parent);

    // Takes a copy of the list; the images keep the list's size.
    void setImageList(const ImageList& images);
    const ImageList& imageList() const { return images_; }

    // Adds an item at the end of `parent`'s children (the top level when parent is null).
    Item* addItem(Item* parent, const QString& text, const QString& name = {}, int image = 0,
                  bool bold = false);
    // The same under the item of that name; nothing is added when no item has the name.
    Item* addItem(const QString& parentName, const QString& text, const QString& name = {},
                  int image = 0, bool bold = false);
    void clear();

    // The first item added with this name, matched without regard to case.
    Item* findItem(const QString& name) const;
    // The first item, in the tree's order, whose text is this text.
    Item* findItemByText(const QString& text) const;

    Item* selectedItem() const;
    void selectItem(Item* item);
    void expandItem(Item* item);
    void collapseItem(Item* item);

    static QString itemText(const Item* item);
    static QString itemName(const Item* item);
    static QVariant itemValue(const Item* item);
    static void setItemValue(Item* item, const QVariant& value);
    static bool isBold(const Item* item);
    static int image(const Item* item);
    static int selectedImage(const Item* item);

    void setImage(Item* item, int position);
    void setSelectedImage(Item* item, int position);

    QTreeWidget* tree() const;

private:
    void showImage(Item* item);
    void currentChanged(Item* current, Item* previous);
    void doubleClicked();

    ImageList images_;
    int quiet_ = 0; // changes the program makes itself
};

} // namespace gui
