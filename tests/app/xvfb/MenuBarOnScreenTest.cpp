// The frame's menu bar with the keys, in the whole program on a real display under a window
// manager, with real keys: after Alt+M and Escape the bar holds the Compare title and shows it
// highlighted, Right moves the highlight on, and Escape gives the keys back to the control of the
// view they were in. The same after a hand moves the pointer onto the title, clicks it and leaves
// its popup with Escape. With a compare view active the bar shows the frame's main menu; with a
// browser window, the browser's own menu.
#include "ProgramOnScreen.h"

#include "../../support/MenuBarOnScreen.h"
#include "../../support/RealInput.h"

#include "LoopbackHttpServer.h"

#include "app/BrowseHandoff.h"
#include "app/MenuIds.h"
#include "app/State.h"
#include "platform/gui/Menu.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace {

using namespace programtest;

class MenuBarOnScreen : public ProgramOnScreen {
protected:
    QMenuBar* bar() const { return m_frame->mainWindow()->menuBar(); }
    bool holds(const QString& text) const { return testsupport::holdsOnScreen(*bar(), text); }
    std::string heldNow() const
    {
        QAction* held = bar()->activeAction();
        return (held ? held->text().toStdString() : std::string("no title"))
            + (bar()->hasFocus() ? ", with the focus" : ", without the focus")
            + (testsupport::showsHighlightedOnly(*bar(), held) ? ", shown so" : ", not shown so");
    }
};

TEST_F(MenuBarOnScreen, TheBarShowsTheTitleItHoldsWithTheMainMenuAndTheBrowserMenu)
{
    webtest::LoopbackHttpServer server;
    server.addPage("/page.htm", "<html><head><title>A loopback page</title></head><body><p>A page.</p></body></html>");
    struct Case {
        const char* meaning;
        std::function<gui::Window*()> open; // the view that takes the keys
        bool ownMenu;                       // the bar shows the view's own menu, else the frame's
    };
    const Case cases[] = {
        {"a compare view: the frame's main menu",
         [this] {
             EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, app::menuid::ProbePicker));
             m_driver.doubleClick(m_driver.window("TABCONTROL1_PAGE1"), "SCANLIST", 1);
             return m_driver.findWindow("PROBEYIELDALT");
         },
         false},
        {"a browser window: the browser's own menu",
         [this, &server] {
             app::state().cUrlToLoad = server.url("/page.htm").toStdString();
             EXPECT_TRUE(app::BROWSE_HANDOFF());
             gui::Window* browser = m_driver.findWindow("BROWSER");
             EXPECT_TRUE(browser && waitFor([browser] { return browser->caption() == "A loopback page"; }, onscreen::kPage));
             return browser;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        gui::Window* view = c.open();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(waitFor([&] {
            return QApplication::activeWindow() == m_frame->mainWindow() && m_frame->activeChild() == view
                && view->controlHasFocus();
        }));
        ASSERT_EQ(m_frame->commandWindow(), c.ownMenu ? view : m_frame);
        QWidget* keys = QApplication::focusWidget();
        ASSERT_TRUE(waitFor([&] { return testsupport::showsHighlightedOnly(*bar(), nullptr); }));

        ASSERT_TRUE(testsupport::realKeys({"alt+m", "Escape"}));
        EXPECT_TRUE(waitFor([&] { return holds("Co&mpare"); })) << "the bar holds " << heldNow();
        ASSERT_TRUE(testsupport::realKeys({"Right"}));
        EXPECT_TRUE(waitFor([&] { return holds("Br&owse"); })) << "the bar holds " << heldNow();
        screenshot(c.ownMenu ? "menu-bar-browser-menu" : "menu-bar-main-menu");

        ASSERT_TRUE(testsupport::realKeys({"Escape"}));
        EXPECT_TRUE(waitFor([&] {
            return QApplication::focusWidget() == keys && !bar()->activeAction()
                && testsupport::showsHighlightedOnly(*bar(), nullptr);
        })) << "the keys are in " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        EXPECT_EQ(m_frame->activeChild(), view);

        // A hand's road: the pointer onto the Compare title, a click (the pointer stirs on the title
        // while the popup is open), Escape, the pointer into the canvas. The bar holds the title, shown so, until Escape gives the keys back.
        QAction* compare = testsupport::titleOf(*bar(), "Co&mpare");
        const QPoint onTitle = bar()->mapToGlobal(bar()->actionGeometry(compare).center());
        ASSERT_TRUE(testsupport::realPointer(onTitle));
        ASSERT_TRUE(waitFor([&] { return testsupport::showsHighlightedOnly(*bar(), compare); }));
        ASSERT_TRUE(testsupport::realClick(onTitle));
        ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        ASSERT_TRUE(testsupport::realPointer(onTitle + QPoint(2, 1))); // a hand is never quite still
        ASSERT_TRUE(testsupport::realKeys({"Escape"}));
        ASSERT_TRUE(waitFor([&] { return !QApplication::activePopupWidget() && bar()->activeAction() == compare; }));
        QWidget* canvas = m_frame->mdiArea()->viewport();
        const testsupport::PaintedSinceLeave painted(*bar());
        ASSERT_TRUE(testsupport::realPointer(canvas->mapToGlobal(canvas->rect().bottomRight() - QPoint(20, 20))));
        ASSERT_TRUE(waitFor([&] { return !bar()->underMouse() && painted.painted(); }));
        EXPECT_TRUE(waitFor([&] { return holds("Co&mpare"); })) << "the bar holds " << heldNow();
        ASSERT_TRUE(testsupport::realKeys({"Escape"}));
        EXPECT_TRUE(waitFor([&] {
            return QApplication::focusWidget() == keys && !bar()->activeAction()
                && testsupport::showsHighlightedOnly(*bar(), nullptr);
        })) << "the keys are in " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");

        for (gui::Window* child : m_frame->children())
            child->endWindow();
        ASSERT_TRUE(waitFor([&] { return m_frame->children().empty() && !m_frame->activeChild(); }));
    }
}

} // namespace
