/*
 * Wraps a one-column QTreeWidget as a Control. Each item's name, image positions and caller's
 * value live in item data roles, and its icon comes from the view's ImageList. Changes the program
 * makes run inside a Quiet guard that raises quiet_, and currentChanged sends the selection event
 * only when quiet_ is zero. The subclassed widget reports a double click after Qt's own handling.
 * showImage picks the selected or the plain image, and runs again whenever the current item, an
 * item's images or the list change.
 */
#include "platform/gui/TreeView.h"

#include <QFont>
#include <QMouseEvent>
#include <QTreeWidget>

#include <functional>

namespace gui {

namespace {

enum Role {
    // The roles start past Qt::UserRole, the first role Qt leaves to applications, and are all
    // kept in column 0.
    NameRole = Qt::UserRole + 1,
    ImageRole,
    SelectedImageRole,
    ValueRole,
};

// Reports a double click after the tree has expanded or collapsed the item.
class TreeWidget final : public QTreeWidget {
public:
    TreeWidget(QWidget* parent, std::function<void()> doubleClicked)
        : QTreeWidget(parent), doubleClicked_(std::move(doubleClicked))
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The item under the pointer is looked up before the base handler expands or collapses it.
        // Only a left double click on an item is reported.
        const bool onItem = itemAt(event->position().toPoint()) != nullptr;
        QTreeWidget::mouseDoubleClickEvent(event);
        if (onItem && event->button() == Qt::LeftButton)
            doubleClicked_();
    }

private:
    std::function<void()> doubleClicked_;
};

// Counts a change the program makes, so it reports nothing.
struct Quiet {
    // Guards nest: quiet_ returns to zero only when the outermost one ends.
    explicit Quiet(int& depth) : depth_(depth) { ++depth_; }
    ~Quiet() { --depth_; }
    int& depth_;
};

} // namespace

TreeView::TreeView(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new TreeWidget(parent, [this] { doubleClicked(); }))
{
    QTreeWidget* t = tree();
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setRootIsDecorated(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setIconSize(images_.imageSize());
    QObject::connect(t, &QTreeWidget::currentItemChanged, t,
                     [this](Item* current, Item* previous) { currentChanged(current, previous); });
}

QTreeWidget* TreeView::tree() const
{
    return static_cast<QTreeWidget*>(widget());
}

void TreeView::setImageList(const ImageList& images)
{
    images_ = images;
    tree()->setIconSize(images_.imageSize());
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        showImage(*it);
}

TreeView::Item* TreeView::addItem(Item* parent, const QString& text, const QString& name,
                                  int image, bool bold)
{
    // Any current-item change the insertion causes counts as the program's and sends no selection
    // event.
    const Quiet quiet(quiet_);
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, NameRole, name);
    item->setData(0, ImageRole, image);
    if (bold) {
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
    }
    if (parent)
        parent->addChild(item);
    else
        tree()->addTopLevelItem(item);
    showImage(item);
    return item;
}

TreeView::Item* TreeView::addItem(const QString& parentName, const QString& text,
                                  const QString& name, int image, bool bold)
{
    Item* parent = findItem(parentName);
    // An unknown or empty parent name gives null and adds nothing, since findItem rejects an empty
    // name.
    return parent ? addItem(parent, text, name, image, bold) : nullptr;
}

void TreeView::clear()
{
    const Quiet quiet(quiet_);
    tree()->clear();
}

TreeView::Item* TreeView::findItem(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        if (itemName(*it).compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    return nullptr;
}

TreeView::Item* TreeView::findItemByText(const QString& text) const
{
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        if ((*it)->text(0) == text)
            return *it;
    return nullptr;
}

TreeView::Item* TreeView::selectedItem() const
{
    Item* item = tree()->currentItem();
    // A current item that is not selected counts as no selection.
    return item && item->isSelected() ? item : nullptr;
}

void TreeView::selectItem(Item* item)
{
    const Quiet quiet(quiet_);
    tree()->setCurrentItem(item);
}

void TreeView::expandItem(Item* item)
{
    const Quiet quiet(quiet_);
    if (item)
        item->setExpanded(true);
}

void TreeView::collapseItem(Item* item)
{
    const Quiet quiet(quiet_);
    if (item)
        item->setExpanded(false);
}

QString TreeView::itemText(const Item* item)
{
    return item ? item->text(0) : QString();
}

QString TreeView::itemName(const Item* item)
{
    return item ? item->data(0, NameRole).toString() : QString();
}

QVariant TreeView::itemValue(const Item* item)
{
    return item ? item->data(0, ValueRole) : QVariant();
}

void TreeView::setItemValue(Item* item, const QVariant& value)
{
    if (item)
        item->setData(0, ValueRole, value);
}

bool TreeView::isBold(const Item* item)
{
    return item && item->font(0).bold();
}

int TreeView::image(const Item* item)
{
    return item ? item->data(0, ImageRole).toInt() : 0;
}

int TreeView::selectedImage(const Item* item)
{
    if (!item)
        return 0;
    const QVariant selected = item->data(0, SelectedImageRole);
    // With no selected image set, the item's own image stands in: image 3 and none set gives 3.
    return selected.isValid() ? selected.toInt() : image(item);
}

void TreeView::setImage(Item* item, int position)
{
    if (!item)
        return;
    item->setData(0, ImageRole, position);
    showImage(item);
}

void TreeView::setSelectedImage(Item* item, int position)
{
    if (!item)
        return;
    item->setData(0, SelectedImageRole, position);
    showImage(item);
}

void TreeView::showImage(Item* item)
{
    // An item shows its selected image only while it is both current and selected.
    const bool selected = item == tree()->currentItem() && item->isSelected();
    item->setIcon(0, images_.icon(selected ? selectedImage(item) : image(item)));
}

void TreeView::currentChanged(Item* current, Item* previous)
{
    // The item left behind gets its plain image back.
    if (previous)
        showImage(previous);
    if (current) {
        // It is marked selected before showImage, which checks isSelected, so it gets its selected
        // image.
        current->setSelected(true);
        showImage(current);
    }
    if (quiet_ == 0)
        notify(ControlEventKind::TreeViewSelectionChanged);
}

void TreeView::doubleClicked()
{
    notify(ControlEventKind::TreeViewMouseButtonDoubleClick);
}

} // namespace gui
