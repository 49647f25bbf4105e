// The status bar follows a menu as the reader moves through it on a real display: an item's
// status text shows while the item is highlighted, greyed or not (a greyed item is drawn
// highlighted all the same), and the menu's texts go once no title is highlighted and no popup
// is open. Real key presses and pointer moves, through the window system.
#include "FrameOnScreen.h"
#include "../../../support/MenuBarOnScreen.h"
#include "../../../support/RealInput.h"

#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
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

class MenuStatus : public guitest::FrameOnScreen {
protected:
    void SetUp() override
    {
        openFrame(QSize(), [](gui::ShellWindow& frame) {
            frame.enableStatusBar();
            auto menu = std::make_unique<gui::Menu>(statusMenu());
            menu->registerPopup(2000, {"_FILE", "F&ile", kFileText, {}}, 0);
            menu->registerItem(2001, {"OPEN", "&Open", "Open a window", {}});
            menu->registerItem(2002, {"FILEEXIT", "E&xit", "Quits Velmoran", {}});
            menu->registerPopup(2010, {"_COMPARE", "Co&mpare", "Optons for moving among Velmoran's different views", {}}, 1);
            menu->registerItem(2011, {"FULLSCREEN", "&Show as full screen", "Expand the view on top", {}});
            menu->registerItem(2012, {"CASCADE_VIEWS", "Cascade active &views", kCascadeText, {}});
            frame.setMenu(std::move(menu));
        });
        main_ = frame_->mainWindow();
    }

    QString shown() const { return frame_->statusBar()->shownText(); }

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

    // The pointer moves onto the item once the popup is on the screen where it stays; on a loaded
    // machine a move that comes while the window manager still places it finds no item, and the
    // pointer moves on over it as a reader's does.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        if (popup->activeAction() != cascade)
            QTest::mouseMove(popup, popup->actionGeometry(cascade).center());
        return shown() == kCascadeText;
    })) << "the status bar shows \"" << shown().toStdString() << "\"";
    EXPECT_EQ(popup->activeAction(), cascade);

    // It is drawn highlighted, so the reader sees which item the text belongs to; the other
    // greyed item is not.
    const QImage picture = popup->grab().toImage();
    const QColor highlight = popup->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect item = popup->actionGeometry(cascade).adjusted(2, 2, -2, -2);
    const QRect other = popup->actionGeometry(frame_->menu()->action(2011)).adjusted(2, 2, -2, -2);
    EXPECT_GT(testsupport::shareOfColour(picture, item, highlight), 0.5) << "the highlighted greyed item";
    EXPECT_LT(testsupport::shareOfColour(picture, other, highlight), 0.05) << "the greyed item beside it";
    picture.save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/menu-greyed-highlighted.png"));

    // The keys reach greyed items too.
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == QStringLiteral("Expand the view on top"); }))
        << "the status bar shows \"" << shown().toStdString() << "\"";
}

// After the menu bar has been used with the keys (it keeps the focus when nothing else had it),
// a title the pointer highlights and leaves takes its status text with it. Real keys and pointer.
TEST_F(MenuStatus, AfterKeyboardUseATitleThePointerLeavesTakesItsTextWithIt)
{
    struct Use {
        const char* meaning;
        QStringList keys;
    };
    const Use uses[] = {
        {"a popup opened and left with Escape twice", {"alt+m", "Escape", "Escape"}},
        {"an item chosen with the keys", {"alt+i", "o"}},
        {"the bar entered and left with Alt", {"alt", "alt"}},
    };
    QAction* file = bar()->actions().at(0);
    QWidget* canvas = frame_->mdiArea()->viewport();
    const QPoint away = canvas->mapToGlobal(canvas->rect().center());
    for (const Use& use : uses) {
        SCOPED_TRACE(use.meaning);
        ASSERT_TRUE(testsupport::realPointer(away));
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
        ASSERT_TRUE(testsupport::realKeys(use.keys));
        ASSERT_TRUE(QTest::qWaitFor([&] { return openPopup() == nullptr && shown().isEmpty(); }))
            << "the status bar still shows \"" << shown().toStdString() << "\"";

        ASSERT_TRUE(testsupport::realPointer(bar()->mapToGlobal(bar()->actionGeometry(file).center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == kFileText; })) << shown().toStdString();
        ASSERT_TRUE(testsupport::realPointer(away));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown().isEmpty(); }))
            << "the status bar still shows \"" << shown().toStdString() << "\"";
    }
}

// While the keys hold a title highlighted, its text stays, wherever the pointer goes.
TEST_F(MenuStatus, ATitleTheKeysHighlightKeepsItsTextWhileThePointerPasses)
{
    QAction* file = bar()->actions().at(0);
    QWidget* canvas = frame_->mdiArea()->viewport();
    ASSERT_TRUE(testsupport::realPointer(canvas->mapToGlobal(canvas->rect().center())));
    ASSERT_TRUE(testsupport::realKeys({"alt+m", "Escape"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPopup() == nullptr && bar()->activeAction() != nullptr; }));
    const QString compareText = shown();
    EXPECT_FALSE(compareText.isEmpty());
    // Over the File title and away again: the pointer leaves the bar, the keys' title stays.
    const QPoint away = canvas->mapToGlobal(canvas->rect().topLeft() + QPoint(5, 5));
    ASSERT_TRUE(testsupport::realPointer(bar()->mapToGlobal(bar()->actionGeometry(file).center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == kFileText; })) << shown().toStdString();
    ASSERT_TRUE(testsupport::realPointer(away));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == away; }));
    for (int turn = 0; turn < 3; ++turn) // the leave and the check it queues
        QCoreApplication::processEvents();
    EXPECT_FALSE(shown().isEmpty()) << "the keys' title is still highlighted";
    ASSERT_TRUE(testsupport::realKeys({"Escape"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().isEmpty(); })) << shown().toStdString();
}

} // namespace
