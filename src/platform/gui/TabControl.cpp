/*
 * Hosts window pages in a QTabWidget. appendTab builds each page, embeds its frame widget as a
 * tab, and keeps a guarded pointer to the Window in pages_ in append order. Lookups by page go
 * through the frame widget. Changes the program makes are done under a QSignalBlocker, so they
 * send no TABSELECT.
 */
#include "platform/gui/TabControl.h"

#include "platform/gui/Names.h"
#include "platform/gui/Window.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace gui {

TabControl::TabControl(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QTabWidget(parent))
{
    QObject::connect(tabs(), &QTabWidget::currentChanged, tabs(),
                     [this] { notify(ControlEventKind::TabSelect); });
}

QTabWidget* TabControl::tabs() const
{
    return static_cast<QTabWidget*>(widget());
}

void TabControl::appendTab(Window& page, const QString& tabCaption)
{
    // The page must be built before frameWidget is read. setWindowFlags(Qt::Widget) turns a
    // top-level widget into an ordinary child the tab widget can hold.
    page.build();
    QWidget* pageWidget = page.frameWidget();
    if (pageWidget->isWindow())
        pageWidget->setWindowFlags(Qt::Widget);
    // Adding the first tab makes it current, which would otherwise emit currentChanged.
    const QSignalBlocker quiet(tabs());
    tabs()->addTab(pageWidget, tabCaption);
    // Taken out of its own window the page is hidden; only the current page is shown, the
    // others show when their tab is chosen.
    pageWidget->setVisible(tabs()->currentWidget() == pageWidget);
    // page(index) reads pages_, which follows appendTab order rather than the tab widget itself.
    pages_.emplace_back(&page);
}

int TabControl::tabCount() const
{
    return tabs()->count();
}

Window* TabControl::page(int index) const
{
    // An index outside pages_ gives nullptr; for example, page(3) with three pages.
    if (index < 0 || index >= static_cast<int>(pages_.size()))
        return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

QString TabControl::tabCaption(int index) const
{
    return tabs()->tabText(index);
}

int TabControl::currentIndex() const
{
    return tabs()->currentIndex();
}

Window* TabControl::currentPage() const
{
    QWidget* current = tabs()->currentWidget();
    // The null check skips pages destroyed since they were appended.
    for (const QPointer<Window>& page : pages_)
        if (page && page->frameWidget() == current)
            return page;
    return nullptr;
}

void TabControl::selectTab(Window& page)
{
    // indexOf gives -1 for a page not held here, and such a page is ignored.
    const int index = tabs()->indexOf(page.frameWidget());
    if (index >= 0)
        selectTab(index);
}

bool TabControl::selectTab(std::string_view pageName)
{
    const QString wanted = canonicalName(pageName);
    for (const QPointer<Window>& page : pages_)
        if (page && page->name() == wanted) {
            selectTab(*page);
            return true;
        }
    return false;
}

void TabControl::selectTab(int index)
{
    const QSignalBlocker quiet(tabs());
    tabs()->setCurrentIndex(index);
}

} // namespace gui
