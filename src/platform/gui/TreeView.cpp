#include "platform/gui/TreeView.h"

#include <QFont>

namespace gui {

namespace {

enum Role {
    NameRole = Qt::UserRole + 1,
    ImageRole,
    SelectedImageRole,
    ValueRole,
};

} // namespace

TreeView::TreeView(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(m_images.imageSize());
    connect(this, &QTreeWidget::currentItemChanged, this, &TreeView::onCurrentChanged);
}

void TreeView::setImageList(const ImageList& images)
{
    m_images = images;
    setIconSize(m_images.imageSize());
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        showImage(*it);
}

TreeView::Item* TreeView::addItem(Item* parent, const QString& text, const QString& name,
                                  int image, bool bold)
{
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
        addTopLevelItem(item);
    showImage(item);
    return item;
}

TreeView::Item* TreeView::addItem(const QString& parentName, const QString& text,
                                  const QString& name, int image, bool bold)
{
    Item* parent = findItem(parentName);
    return parent ? addItem(parent, text, name, image, bold) : nullptr;
}

TreeView::Item* TreeView::findItem(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<TreeView*>(this)); *it; ++it)
        if (itemName(*it).compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    return nullptr;
}

TreeView::Item* TreeView::selectedItem() const
{
    Item* item = currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void TreeView::selectItem(Item* item)
{
    setCurrentItem(item);
}

void TreeView::expandItem(Item* item)
{
    if (item)
        item->setExpanded(true);
}

void TreeView::collapseItem(Item* item)
{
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
    const bool selected = item == currentItem() && item->isSelected();
    item->setIcon(0, m_images.icon(selected ? selectedImage(item) : image(item)));
}

void TreeView::onCurrentChanged(Item* current, Item* previous)
{
    if (previous)
        showImage(previous);
    if (current) {
        current->setSelected(true);
        showImage(current);
    }
    emit selectionChanged(current);
}

} // namespace gui
