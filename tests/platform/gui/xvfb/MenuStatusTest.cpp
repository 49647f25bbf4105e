// The status bar follows a menu as the reader moves through it on a real display: an item's
// status text shows while the item is highlighted, greyed or not, and the menu's texts go when
// the menu closes. Real key presses and pointer moves, through the window system.
#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const gui::MenuTemplate& statusMenu()
{
    static const gui::MenuTemplate menu{"StatusMenu", {
        {0, 2000, "F&ile"},
        {1, 2001, "&Open"},
        {1, 2002, "E&xit"},
        {0, 2010, "Co&mpare"},
        {1, 2011, "&Show as full screen", gui::menuflag::Greyed},
        {1, 2012, "Cascade active &views", gui::menuflag::Greyed},
    }};
    return menu;
}

const QString kFileText = QStringLiteral("Beginning and fundamental operations of Velmoran");
const QString kCascadeText = QStringLiteral("Layer non-minimized views for quick, overview comparison");

class MenuStatus : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        gui::registerAll();
        frame_ = new gui::ShellWindow(nullptr);
        frame_->enableStatusBar();
        auto menu = std::make_unique<gui::Menu>(statusMenu());
        menu->registerPopup(2000, {"_FILE", "F&ile", kFileText, {}}, 0);
        menu->registerItem(2001, {"OPEN", "&Open", "Open a window", {}});
        menu->registerItem(2002, {"FILEEXIT", "E&xit", "Quits Velmoran", {}});
        menu->registerPopup(2010, {"_COMPARE", "Co&mpare", "Optons for moving among Velmoran's different views", {}}, 1);
        menu->registerItem(2011, {"FULLSCREEN", "&Show as full screen", "Expand the view on top", {}});
        menu->registerItem(2012, {"CASCADE_VIEWS", "Cascade active &views", kCascadeText, {}});
        frame_->setMenu(std::move(menu));
        frame_->show();
        main_ = frame_->mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    }

    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        frame_->destroy();
        gui::Window::freeDestroyed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString shown() const { return frame_->statusBar()->shownText(); }
    static QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    QMenuBar* bar() const { return main_->menuBar(); }

    gui::ShellWindow* frame_ = nullptr;
    QMainWindow* main_ = nullptr;
};

TEST_F(MenuStatus, AMenuClosedWithEscapeTakesItsStatusTextWithIt)
{
    QTest::keyClick(main_, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return openPopup() != nullptr; }));
    EXPECT_FALSE(shown().isEmpty());

    // The first Escape closes the popup and leaves its title highlighted in the menu bar; the
    // second leaves the menu bar.
    QTest::keyClick(openPopup(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return openPopup() == nullptr; }));
    QTest::keyClick(bar(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar()->activeAction() == nullptr && shown().isEmpty(); }))
        << "the status bar still shows \"" << shown().toStdString() << "\"";
}

TEST_F(MenuStatus, APopupTitleTheMouseLeavesTakesItsStatusTextWithIt)
{
    QAction* file = bar()->actions().at(0);
    QTest::mouseMove(bar(), bar()->actionGeometry(file).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == kFileText; })) << shown().toStdString();

    QWidget* canvas = frame_->mdiArea()->viewport();
    QTest::mouseMove(canvas, canvas->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().isEmpty(); }))
        << "the status bar still shows \"" << shown().toStdString() << "\"";
}

TEST_F(MenuStatus, AGreyedItemShowsItsStatusTextWhileHighlighted)
{
    QTest::keyClick(main_, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return openPopup() != nullptr; }));
    QMenu* popup = openPopup();
    QAction* cascade = frame_->menu()->action(2012);
    ASSERT_FALSE(cascade->isEnabled());

    QTest::mouseMove(popup, popup->actionGeometry(cascade).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == kCascadeText; }))
        << "the status bar shows \"" << shown().toStdString() << "\"";
    EXPECT_EQ(popup->activeAction(), cascade);

    // The keys reach greyed items too.
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == QStringLiteral("Expand the view on top"); }))
        << "the status bar shows \"" << shown().toStdString() << "\"";
}

} // namespace
