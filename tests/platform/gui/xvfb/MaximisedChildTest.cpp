// A child of the frame that goes while it is the active child, on a real display under a window
// manager, with real clicks and keys: the child the reader activated last among those left takes
// its place in one step (no other child is activated on the way), with the keys, maximised if the
// one that went was and not otherwise. It holds for every road that closes a child, and also when
// the child's CLOSE cascades the frame's children and puts the frame's own menu back (as the
// browser window's does), which restores the child before it goes.
#include "FrameOnScreen.h"
#include "TestWindows.h"

#include "../../../support/MaximisedChildControls.h"

#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using guitest::SAMPLEWINDOW;

constexpr int kCloseActive = 5011;

const gui::MenuTemplate& frameMenu()
{
    static const gui::MenuTemplate menu{"LeavingFrameMenu", {
        {0, 5000, "F&ile"},
        {1, 5001, "&Open"},
        {0, 5010, "Co&mpare"},
        {1, kCloseActive, "Cl&ose active view"},
    }};
    return menu;
}

// A view's own menu, which carries the frame's Compare popup too.
const gui::MenuTemplate& viewMenu()
{
    static const gui::MenuTemplate menu{"LeavingViewMenu", {
        {0, 6000, "F&ile"},
        {1, 6001, "&Print"},
        {0, 6010, "Co&mpare"},
        {1, kCloseActive, "Cl&ose active view"},
        {0, 6020, "&Browse"},
        {1, 6021, "&Back"},
    }};
    return menu;
}

std::unique_ptr<gui::Menu> menuFrom(const gui::MenuTemplate& menuTemplate)
{
    auto menu = std::make_unique<gui::Menu>(menuTemplate);
    menu->registerItem(kCloseActive, {QStringLiteral("CLOSEACTIVE"), QStringLiteral("Cl&ose active view"), {}, {}});
    return menu;
}

// The sample view, its Cancel ending it. One like the browser window carries a menu of its own,
// and its CLOSE cascades the frame's children and gives the frame its own menu again.
class LEAVINGVIEW final : public SAMPLEWINDOW {
public:
    LEAVINGVIEW(gui::ShellWindow* frame, bool likeTheBrowser) : SAMPLEWINDOW(frame), likeTheBrowser_(likeTheBrowser)
    {
        on("CANCELBUTTON", [this] { endWindow(); });
        if (likeTheBrowser_)
            setMenu(menuFrom(viewMenu()));
    }
    void CLOSE() override
    {
        SAMPLEWINDOW::CLOSE();
        if (!likeTheBrowser_)
            return;
        gui::ShellWindow* frame = shell();
        frame->arrange(gui::Arrangement::Cascade);
        frame->setMenu(menuFrom(frameMenu()));
    }

private:
    bool likeTheBrowser_;
};

class MaximisedChild : public guitest::FrameOnScreen {
protected:
    void SetUp() override
    {
        openFrame(QSize(1000, 750), [](gui::ShellWindow& frame) {
            frame.on("CLOSEACTIVE", [&frame] {
                if (gui::Window* active = frame.activeChild())
                    active->endWindow();
            });
            frame.setMenu(menuFrom(frameMenu()));
        });
    }

    bool frameActive() const { return QApplication::activeWindow() == frame_->mainWindow(); }
    static QMdiSubWindow* sub(gui::Window* window) { return qobject_cast<QMdiSubWindow*>(window->frameWidget()); }
};

// Roads × kinds of child × maximised or not. Three children A, B, C made in that order and
// activated B, A, C: when C goes, A (activated last among those left) takes its place, not B (made
// last before C).
TEST_F(MaximisedChild, TheChildActivatedLastTakesThePlaceMaximisedAsTheOneThatWent)
{
    const auto clickMenuBarCloseBox = [this](gui::Window& going) { testsupport::clickMenuBarCloseBox(*bar(), *sub(&going)); };
    const auto clickCaptionCloseBox = [](gui::Window& going) {
        const QPoint box = testsupport::captionPart(*sub(&going), QStyle::SC_TitleBarCloseButton);
        testsupport::realPointer(box + QPoint(-200, 200));
        QTest::qWait(200);
        testsupport::realClick(box);
    };
    const auto systemMenuClose = [this](gui::Window& going) { testsupport::clickSystemMenuClose(*bar(), *sub(&going)); };
    const auto systemMenuIconDoubleClicked = [this](gui::Window& going) {
        QMdiSubWindow* child = sub(&going);
        const std::optional<QPoint> icon = child->isMaximized() ? testsupport::menuBarSystemMenuIcon(*bar())
                                                                : testsupport::captionPart(*child, QStyle::SC_TitleBarSysMenu);
        ASSERT_TRUE(icon) << "the menu bar shows no system-menu icon";
        testsupport::realClick(*icon, 2);
    };
    const auto keys = [](const QStringList& typed) { return [typed](gui::Window&) { testsupport::realKeys(typed); }; };

    struct Road {
        const char* meaning;
        std::function<void(gui::Window&)> maximised; // closes the maximised child
        std::function<void(gui::Window&)> restored;  // closes it not maximised
    };
    const std::vector<Road> roads = {
        {"the close box", clickMenuBarCloseBox, clickCaptionCloseBox},
        {"the system menu's Close", systemMenuClose, systemMenuClose},
        {"a double click on the system-menu icon", systemMenuIconDoubleClicked, systemMenuIconDoubleClicked},
        {"Ctrl+W", keys({"ctrl+w"}), keys({"ctrl+w"})},
        {"Compare, Close active view", keys({"alt+m", "o"}), keys({"alt+m", "o"})},
        {"its Cancel", keys({"alt+c"}), keys({"alt+c"})},
        {"the program destroys it", [](gui::Window& going) { going.destroy(); }, [](gui::Window& going) { going.destroy(); }},
    };
    struct Kind {
        const char* meaning;
        bool likeTheBrowser;
    };
    const Kind kinds[] = {{"a plain view", false}, {"a view like the browser window", true}};

    for (const Road& road : roads)
        for (const Kind& kind : kinds)
            for (const bool maximised : {true, false}) {
                SCOPED_TRACE(std::string(road.meaning) + ", " + kind.meaning + (maximised ? ", maximised" : ", not maximised"));
                auto* a = new LEAVINGVIEW(frame_, false);
                auto* b = new LEAVINGVIEW(frame_, false);
                auto* c = new LEAVINGVIEW(frame_, kind.likeTheBrowser);
                const std::vector<gui::Window*> made{a, b, c};
                for (std::size_t n = 0; n < made.size(); ++n) {
                    made[n]->setOrigin(QPoint(60 * static_cast<int>(n), 60 * static_cast<int>(n)));
                    made[n]->show(gui::ShowState::Normal);
                }
                for (LEAVINGVIEW* view : {b, a, c})
                    frame_->activate(*view);
                if (maximised)
                    c->show(gui::ShowState::Zoomed);
                c->control("SEEKEDIT").setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] {
                    return frameActive() && frame_->activeChild() == c && c->control("SEEKEDIT").hasFocus() && c->isZoomed() == maximised
                        && testsupport::menuBarCloseBox(*bar(), *sub(c)).has_value() == maximised;
                }));
                QTest::qWait(200);

                testsupport::ChildActivations seen(frame_->mdiArea());
                const QPointer<gui::Window> going(c);
                (maximised ? road.maximised : road.restored)(*c);
                const auto handedOver = [&] {
                    return !going && frame_->activeChild() == a && frameActive() && a->isZoomed() == maximised && a->controlHasFocus()
                        && testsupport::menuBarCloseBox(*bar(), *sub(a)).has_value() == maximised
                        && frame_->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast() == sub(a);
                };
                EXPECT_TRUE(QTest::qWaitFor(handedOver))
                    << "gone: " << !going << "; the active child: "
                    << (frame_->activeChild() == a ? "A" : frame_->activeChild() == b ? "B" : frame_->activeChild() ? "C" : "none")
                    << ", A maximised: " << a->isZoomed() << ", with the keys: " << a->controlHasFocus();
                QTest::qWait(100);
                for (const QPointer<QMdiSubWindow>& activated : seen.activated)
                    EXPECT_EQ(activated.data(), sub(a)) << "B was activated on the way";
                EXPECT_TRUE(handedOver()) << "it did not stay so";
                EXPECT_FALSE(b->isZoomed()) << "B was maximised";
                if (&road == &roads.front() && kind.likeTheBrowser && maximised) {
                    QDir().mkpath(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts"));
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/maximised-child-closed-by-the-menu-bar-close-box.png"));
                }
                for (gui::Window* child : frame_->children())
                    child->destroy();
                gui::Window::freeDestroyed();
            }
}

} // namespace
