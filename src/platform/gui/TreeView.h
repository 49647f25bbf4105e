#pragma once

#include "platform/gui/ImageList.h"

#include <QString>
#include <QTreeWidget>
#include <QVariant>

namespace gui {

// A tree of items, each with a text, an optional name (by which children are added under it),
// an image and a selected image from the tree's image list (positions from 1; 0 shows none),
// bold or not, and a value of the caller's. A selected item shows its selected image, which
// is its own image until one is set. A double click expands or collapses an item.
class TreeView : public QTreeWidget {
    Q_OBJECT

public:
    using Item = QTreeWidgetItem;

    explicit TreeView(QWidget* parent = nullptr);

    // Takes a copy of the list; the images keep the list's size.
    void setImageList(const ImageList& images);
    const ImageList& imageList() const { return m_images; }

    // Adds an item at the end of `parent`'s children (the top level when parent is null).
    Item* addItem(Item* parent, const QString& text, const QString& name = {}, int image = 0,
                  bool bold = false);
    // The same under the item of that name; nothing is added when no item has the name.
    Item* addItem(const QString& parentName, const QString& text, const QString& name = {},
                  int image = 0, bool bold = false);

    // The first item added with this name, matched without regard to case.
    Item* findItem(const QString& name) const;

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

signals:
    // The selected item changed (to null when none is selected).
    void selectionChanged(gui::TreeView::Item* item);

private:
    void showImage(Item* item);
    void onCurrentChanged(Item* current, Item* previous);

    ImageList m_images;
};

} // namespace gui
