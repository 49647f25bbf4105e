#pragma once
// Where a reader clicks to close a maximised child of the frame on a real display: the child's
// controls that the canvas puts into the frame's menu bar while the child is maximised (its
// minimise, restore and close buttons at the bar's right end, its system-menu icon at the left
// end) and the Close item of the system menu the icon opens.

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QWidget>

#include <optional>

namespace testsupport {

// The close button among the maximised child's buttons at the right end of BAR, on the screen
// (nothing while the bar shows no such buttons).
inline std::optional<QPoint> menuBarCloseBox(const QMenuBar& bar, const QMdiSubWindow& child)
{
    QWidget* buttons = bar.cornerWidget(Qt::TopRightCorner);
    if (!buttons || !buttons->isVisible())
        return std::nullopt;
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiCloseButton;
    if (child.windowFlags() & Qt::WindowMinimizeButtonHint)
        option.subControls |= QStyle::SC_MdiMinButton;
    if (child.windowFlags() & Qt::WindowMaximizeButtonHint)
        option.subControls |= QStyle::SC_MdiNormalButton;
    const QRect box = buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiCloseButton, buttons);
    if (box.isEmpty())
        return std::nullopt;
    return buttons->mapToGlobal(box.center());
}

// The maximised child's system-menu icon at the left end of BAR, on the screen.
inline std::optional<QPoint> menuBarSystemMenuIcon(const QMenuBar& bar)
{
    QWidget* icon = bar.cornerWidget(Qt::TopLeftCorner);
    if (!icon || !icon->isVisible())
        return std::nullopt;
    return icon->mapToGlobal(icon->rect().center());
}

// The Close item of CHILD's system menu, on the screen, while that menu is open.
inline std::optional<QPoint> systemMenuCloseItem(const QMdiSubWindow& child)
{
    QMenu* menu = child.systemMenu();
    if (!menu || !menu->isVisible())
        return std::nullopt;
    for (QAction* action : menu->actions())
        if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Close")) && action->isEnabled())
            return menu->mapToGlobal(menu->actionGeometry(action).center());
    return std::nullopt;
}

} // namespace testsupport
