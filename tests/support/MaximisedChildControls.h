#pragma once
// Where a reader clicks to close a child of the frame on a real display: the child's controls
// that the canvas puts into the frame's menu bar while the child is maximised (its minimise,
// restore and close buttons at the bar's right end, its system-menu icon at the left end), the
// parts of its caption while it is not, and the Close item of the system menu the icon opens;
// the clicks themselves, a hand's; and what the canvas does while a child goes.

#include "OnScreenWaits.h"
#include "RealInput.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

// A part of the caption of a child that is not maximised (its close box, its system-menu icon),
// on the screen.
inline QPoint captionPart(const QMdiSubWindow& child, QStyle::SubControl part)
{
    QStyleOptionTitleBar option;
    option.initFrom(&child);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = child.windowFlags();
    option.titleBarState = static_cast<int>(child.windowState());
    option.rect = QRect(0, 0, child.width(), child.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &child));
    return child.mapToGlobal(child.style()->subControlRect(QStyle::CC_TitleBar, &option, part, &child).center());
}

// Clicks the close box that maximised CHILD puts at the right end of BAR, the pointer coming
// from elsewhere as a reader's does.
inline void clickMenuBarCloseBox(const QMenuBar& bar, const QMdiSubWindow& child)
{
    const std::optional<QPoint> box = menuBarCloseBox(bar, child);
    ASSERT_TRUE(box) << "the menu bar shows no close box";
    realPointer(*box + QPoint(-200, 200));
    QTest::qWait(300);
    realClick(*box);
}

// Opens CHILD's system menu from its icon (at the left of BAR while the child is maximised, else
// on its caption) and clicks its Close.
inline void clickSystemMenuClose(const QMenuBar& bar, QMdiSubWindow& child)
{
    if (child.isMaximized()) {
        const std::optional<QPoint> icon = menuBarSystemMenuIcon(bar);
        ASSERT_TRUE(icon) << "the menu bar shows no system-menu icon";
        realClick(*icon);
    } else {
        realClick(captionPart(child, QStyle::SC_TitleBarSysMenu));
    }
    ASSERT_TRUE(QTest::qWaitFor([&child] { return systemMenuCloseItem(child).has_value(); }, onscreen::kWindow))
        << "the system menu did not open";
    realClick(*systemMenuCloseItem(child));
}

// What the canvas did while a child went: the children activated and the widgets given the focus.
class ChildActivations : public QObject {
public:
    explicit ChildActivations(QMdiArea* area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (sub)
                activated.push_back(sub);
        });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now)
                focused.push_back(now);
        });
    }
    std::vector<QPointer<QMdiSubWindow>> activated;
    std::vector<QPointer<QWidget>> focused;
};

} // namespace testsupport
