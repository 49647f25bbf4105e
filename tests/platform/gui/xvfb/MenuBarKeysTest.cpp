// The frame's menu bar with the keys, on a real display under a window manager, with real keys:
// while the bar holds the keys it shows which title it holds, highlighted on the screen as the
// title of an open popup is; Left and Right move the highlight, Down opens the title's popup, and
// Escape gives the keys back to the control they came from. It holds for the frame's own menu and
// for the menu of a view that carries one of its own (as the browser window does).
#include "FrameOnScreen.h"
#include "TestWindows.h"

#include "../../../support/MenuBarOnScreen.h"
#include "../../../support/RealInput.h"

#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using guitest::SAMPLEWINDOW;

const gui::MenuTemplate& frameMenu()
{
    static const gui::MenuTemplate menu{"FrameMenu", {
        {0, 3000, "F&ile"},
        {1, 3001, "&Open"},
        {0, 3010, "Co&mpare"},
        {1, 3011, "Cascade active &views"},
        {0, 3020, "&Help"},
        {1, 3021, "&About"},
    }};
    return menu;
}

// A view's own menu, with the frame's titles and one of its own among them.
const gui::MenuTemplate& viewMenu()
{
    static const gui::MenuTemplate menu{"ViewMenu", {
        {0, 4000, "F&ile"},
        {1, 4001, "&Print"},
        {0, 4010, "Co&mpare"},
        {1, 4011, "&Full screen"},
        {0, 4020, "&Browse"},
        {1, 4021, "&Back"},
        {0, 4030, "&Help"},
        {1, 4031, "&Contents"},
    }};
    return menu;
}

class MenuBarKeys : public guitest::FrameOnScreen {
protected:
    void SetUp() override
    {
        openFrame(QSize(900, 600), [](gui::ShellWindow& frame) { frame.setMenu(std::make_unique<gui::Menu>(frameMenu())); });
    }

    QAction* title(const QString& text) const { return testsupport::titleOf(*bar(), text); }
    bool holds(const QString& text) const { return testsupport::holdsOnScreen(*bar(), text); }

    // A view with the keys in its edit, the bar showing its own menu (OWNMENU) or the frame's.
    SAMPLEWINDOW* viewWithTheKeys(bool ownMenu)
    {
        auto* view = new SAMPLEWINDOW(frame_);
        if (ownMenu)
            view->setMenu(std::make_unique<gui::Menu>(viewMenu()));
        view->show();
        QWidget* edit = view->control("SEEKEDIT").widget();
        view->control("SEEKEDIT").setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == frame_->mainWindow() && edit->hasFocus(); }));
        return view;
    }
};

TEST_F(MenuBarKeys, TheBarShowsTheTitleItHoldsAndGivesTheKeysBack)
{
    struct Case {
        const char* meaning;
        bool viewMenu;             // the view carries a menu of its own, shown in the bar
        QStringList enter;         // the keys that leave the bar holding the keys
        QString held;              // the title it then holds
        QString next;              // the title Right moves to
        const char* screenshot;    // the screen as the bar holds that title, kept for a person
    };
    const Case cases[] = {
        {"the frame's menu, a popup opened and closed with Escape", false, {"alt+m", "Escape"}, "Co&mpare", "&Help",
         "menu-bar-keys-frame-menu"},
        {"the frame's menu, the bar entered with Alt", false, {"alt"}, "F&ile", "Co&mpare",
         "menu-bar-keys-frame-menu-alt"},
        {"a view's own menu, a popup opened and closed with Escape", true, {"alt+m", "Escape"}, "Co&mpare", "&Browse",
         "menu-bar-keys-view-menu"},
        {"a view's own menu, the bar entered with Alt", true, {"alt"}, "F&ile", "Co&mpare",
         "menu-bar-keys-view-menu-alt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        SAMPLEWINDOW* view = viewWithTheKeys(c.viewMenu);
        QWidget* edit = view->control("SEEKEDIT").widget();
        ASSERT_EQ(bar()->actions().size(), c.viewMenu ? 4 : 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::showsHighlightedOnly(*bar(), nullptr); }));

        ASSERT_TRUE(testsupport::realKeys(c.enter));
        EXPECT_TRUE(QTest::qWaitFor([&] { return holds(c.held); }))
            << "the bar holds " << (bar()->activeAction() ? bar()->activeAction()->text().toStdString() : "no title")
            << (bar()->hasFocus() ? " with the focus" : " without the focus") << ", shown highlighted: "
            << testsupport::showsHighlightedOnly(*bar(), bar()->activeAction());

        ASSERT_TRUE(testsupport::realKeys({"Right"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return holds(c.next); }))
            << "Right moves to " << (bar()->activeAction() ? bar()->activeAction()->text().toStdString() : "no title")
            << ", shown highlighted: " << testsupport::showsHighlightedOnly(*bar(), bar()->activeAction());
        QDir().mkpath(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/%1.png").arg(c.screenshot));

        // Down opens the title held; Escape closes it and leaves the title held.
        ASSERT_TRUE(testsupport::realKeys({"Down"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return openPopup() && openPopup()->menuAction() == title(c.next); }));
        ASSERT_TRUE(testsupport::realKeys({"Escape"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return holds(c.next); }));

        // Escape leaves the bar: the keys are back in the edit, and no title is highlighted.
        ASSERT_TRUE(testsupport::realKeys({"Escape"}));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::focusWidget() == edit && !bar()->activeAction() && testsupport::showsHighlightedOnly(*bar(), nullptr);
        })) << "the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        ASSERT_TRUE(testsupport::realText("x"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->control<gui::SingleLineEdit>("SEEKEDIT").text() == "x"; }))
            << "the next key reaches the edit";

        view->destroy();
        gui::Window::freeDestroyed();
    }
}

// A popup opened with a click and closed with Escape leaves the bar holding the keys on its title,
// as one opened with the keys does; the title stays highlighted when the pointer moves away. A
// hand moves the pointer onto the title (which highlights it) before it clicks, and stirs it there
// while the popup is open; the title is held all the same, with the frame's menu as with a view's
// own.
TEST_F(MenuBarKeys, APopupOpenedWithAClickAndClosedWithEscapeLeavesItsTitleHeld)
{
    struct Case {
        const char* meaning;
        bool viewMenu;     // the view carries a menu of its own, shown in the bar
        bool pointerFirst; // the pointer rests on the title, highlighted, before the click
    };
    const Case cases[] = {
        {"the frame's menu, the pointer moved onto the title, a click, the pointer stirs", false, true},
        {"a view's own menu, the pointer moved onto the title, a click, the pointer stirs", true, true},
        {"the frame's menu, a click at once", false, false},
    };
    QWidget* canvas = frame_->mdiArea()->viewport();
    const QPoint away = canvas->mapToGlobal(canvas->rect().bottomRight() - QPoint(20, 20));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        ASSERT_TRUE(testsupport::realPointer(away));
        SAMPLEWINDOW* view = viewWithTheKeys(c.viewMenu);
        QWidget* edit = view->control("SEEKEDIT").widget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::showsHighlightedOnly(*bar(), nullptr); }));

        QAction* compare = title("Co&mpare");
        const QPoint onTitle = bar()->mapToGlobal(bar()->actionGeometry(compare).center());
        if (c.pointerFirst) {
            ASSERT_TRUE(testsupport::realPointer(onTitle));
            ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::showsHighlightedOnly(*bar(), compare); }));
        }
        ASSERT_TRUE(testsupport::realClick(onTitle));
        ASSERT_TRUE(QTest::qWaitFor([&] { return openPopup() && openPopup()->menuAction() == compare; }));
        if (c.pointerFirst) {
            // A hand is never quite still: the pointer stirs on the title while the popup is open.
            ASSERT_TRUE(testsupport::realPointer(onTitle + QPoint(2, 1)));
        }
        ASSERT_TRUE(testsupport::realKeys({"Escape"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !openPopup() && bar()->hasFocus() && bar()->activeAction() == compare; }));
        const testsupport::PaintedSinceLeave painted(*bar());
        ASSERT_TRUE(testsupport::realPointer(away));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bar()->underMouse() && painted.painted(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return holds("Co&mpare"); }))
            << "shown highlighted: " << testsupport::showsHighlightedOnly(*bar(), compare);
        ASSERT_TRUE(testsupport::realKeys({"Right"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return holds(c.viewMenu ? "&Browse" : "&Help"); }));
        ASSERT_TRUE(testsupport::realKeys({"Escape"}));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::focusWidget() == edit && testsupport::showsHighlightedOnly(*bar(), nullptr);
        }));
        view->destroy();
        gui::Window::freeDestroyed();
    }
}

// The pointer on a title highlights it as the keys do, and only while it is there: also when the
// bar kept the focus after the keys left it (nothing else had the focus), and so keeps the title
// the pointer left as its current one.
TEST_F(MenuBarKeys, ATitleThePointerIsOnIsShownHighlightedUntilItLeaves)
{
    struct Case {
        const char* meaning;
        bool view;         // a view with the keys in its edit
        QStringList keys;  // typed first
    };
    const Case cases[] = {
        // First: a frame that has never had a view leaves the focus nowhere but on the bar.
        {"the bar kept the focus after the keys left it", false, {"alt+m", "Escape", "Escape"}},
        {"the keys in a view", true, {}},
    };
    QWidget* canvas = frame_->mdiArea()->viewport();
    const QPoint away = canvas->mapToGlobal(canvas->rect().center());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        ASSERT_TRUE(testsupport::realPointer(away));
        SAMPLEWINDOW* view = nullptr;
        if (c.view) {
            view = new SAMPLEWINDOW(frame_);
            view->show();
            view->control("SEEKEDIT").setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return view->control("SEEKEDIT").hasFocus(); }));
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame_->mainWindow()));
        if (!c.keys.isEmpty()) {
            ASSERT_TRUE(testsupport::realKeys(c.keys));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !openPopup() && !bar()->activeAction() && bar()->hasFocus(); }));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::showsHighlightedOnly(*bar(), nullptr); }));

        QAction* file = title("F&ile");
        ASSERT_TRUE(testsupport::realPointer(bar()->mapToGlobal(bar()->actionGeometry(file).center())));
        EXPECT_TRUE(QTest::qWaitFor([&] { return testsupport::showsHighlightedOnly(*bar(), file); }));
        ASSERT_TRUE(testsupport::realPointer(away));
        EXPECT_TRUE(QTest::qWaitFor([&] { return testsupport::showsHighlightedOnly(*bar(), nullptr); }))
            << "the bar's current title is " << (bar()->activeAction() ? bar()->activeAction()->text().toStdString() : "none");

        if (view) {
            view->destroy();
            gui::Window::freeDestroyed();
        }
    }
}

} // namespace
