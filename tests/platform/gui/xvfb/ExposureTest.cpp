// EXPOSE follows the exposures of a window, as the window system gives them on a real display
// under a window manager, and nothing else: a control that redraws itself exposes nothing, and
// nothing EXPOSE changes exposes a window again.
#include "TestWindows.h"

#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/testing/Driver.h"

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace guitest;

const gui::MenuTemplate& frameMenu()
{
    static const gui::MenuTemplate menu{"ExposureMenu", {{0, 1000, "F&ile"}, {1, 1001, "E&xit"}}};
    return menu;
}

// Lets the event loop run while the window system delivers what it has to.
void letTheWindowSystemRun()
{
    QTest::qWait(300);
}

struct CountingFrame final : gui::ShellWindow {
    CountingFrame() : gui::ShellWindow(nullptr) {}
    void EXPOSE() override { ++exposes; }
    int exposes = 0;
};

// The frame with two children: B, opened second, lies over part of A.
struct TwoViews {
    TwoViews()
    {
        frame = new CountingFrame;
        frame->mainWindow()->setGeometry(0, 0, 900, 700);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame->mainWindow()));
        frame->mainWindow()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame->mainWindow()));
        frame->setMenu(std::make_unique<gui::Menu>(frameMenu()));
        auto bar = std::make_unique<gui::ToolBar>();
        bar->appendItem(1, 500);
        frame->setToolBar(std::move(bar));
        a = new SAMPLEWINDOW(frame);
        a->setOrigin(QPoint(0, 0));
        a->show(gui::ShowState::Normal);
        b = new SAMPLEWINDOW(frame);
        b->setOrigin(QPoint(60, 60));
        b->show(gui::ShowState::Normal);
        letTheWindowSystemRun();
    }
    // How many EXPOSEs each of A, B and the frame ran while `act` and the event loop ran.
    std::array<int, 3> exposesOf(const std::function<void()>& act)
    {
        // A window the step closes counts until it goes.
        int bExposes = 0;
        const int aBefore = a->exposes;
        const int bBefore = b->exposes;
        const int frameBefore = frame->exposes;
        QPointer<SAMPLEWINDOW> watchA(a);
        QPointer<SAMPLEWINDOW> watchB(b);
        act();
        if (watchB)
            bExposes = b->exposes - bBefore;
        letTheWindowSystemRun();
        const int aExposes = watchA ? a->exposes - aBefore : 0;
        if (watchB)
            bExposes = b->exposes - bBefore;
        return {aExposes, bExposes, frame->exposes - frameBefore};
    }
    // A window of the screen over that rectangle, shown and taken away again.
    void coverAndLeave(const QRect& area)
    {
        QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint);
        cover.setAttribute(Qt::WA_ShowWithoutActivating);
        cover.setGeometry(area);
        cover.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
    }
    QRect onScreen(gui::Window& window) const
    {
        QWidget* sub = window.frameWidget();
        return QRect(sub->mapToGlobal(QPoint()), sub->size());
    }

    gui::testing::Driver driver;
    CountingFrame* frame = nullptr;
    SAMPLEWINDOW* a = nullptr;
    SAMPLEWINDOW* b = nullptr;
};

struct Road {
    const char* name;
    std::function<void(TwoViews&)> act;
    std::array<int, 3> exposes; // A, B, the frame
};

class Exposure : public ::testing::TestWithParam<Road> {};

TEST_P(Exposure, RunsExposeOfTheWindowsItExposesOnceAndOfNoOther)
{
    TwoViews views;
    ASSERT_TRUE(views.onScreen(*views.b).intersects(views.onScreen(*views.a)));
    EXPECT_EQ(views.exposesOf([&] { GetParam().act(views); }), GetParam().exposes);
}

// A control that redraws itself is no exposure of its window.
const Road kOwnRepaints[] = {
    {"AListRedrawsItself",
     [](TwoViews& v) {
         qobject_cast<QAbstractScrollArea*>(v.b->control("TERMLIST").widget())->viewport()->update();
     },
     {0, 0, 0}},
    {"AButtonIsGreyedAndEnabled",
     [](TwoViews& v) {
         v.b->control("FETCHBUTTON").disable();
         letTheWindowSystemRun();
         v.b->control("FETCHBUTTON").enable();
     },
     {0, 0, 0}},
    {"ThePointerMovesOverButtons",
     [](TwoViews& v) {
         for (const char* button : {"FETCHBUTTON", "CANCELBUTTON", "FETCHBUTTON"}) {
             QTest::mouseMove(v.a->control(button).widget());
             letTheWindowSystemRun();
         }
     },
     {0, 0, 0}},
    {"TheFocusMovesFromControlToControl",
     [](TwoViews& v) {
         v.b->control("SEEKEDIT").setFocus();
         letTheWindowSystemRun();
         v.b->control("FETCHBUTTON").setFocus();
     },
     {0, 0, 0}},
    {"TheFramesToolbarButtonIsGreyedAndEnabled",
     [](TwoViews& v) {
         v.frame->toolBar()->disableItem(500);
         letTheWindowSystemRun();
         v.frame->toolBar()->enableItem(500);
     },
     {0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(OwnRepaints, Exposure, ::testing::ValuesIn(kOwnRepaints),
                         [](const auto& info) { return std::string(info.param.name); });

// What the window system exposes. A window of the screen exposes the frame wherever it lay over
// it; a view exposes only the part of the frame's canvas that no other view covers.
const Road kExposures[] = {
    {"AIsBroughtToTheTop", [](TwoViews& v) { v.a->toTop(); }, {1, 0, 0}},
    {"BOverAMovesAway", [](TwoViews& v) { v.b->setOrigin(QPoint(500, 400)); }, {1, 0, 1}},
    {"BOverACloses", [](TwoViews& v) { v.b->endWindow(); }, {1, 0, 1}},
    {"BOverAIsDestroyed", [](TwoViews& v) { v.b->destroy(); }, {1, 0, 1}},
    {"AUnderBGrows", [](TwoViews& v) { v.a->setSize(v.a->size() + QSize(40, 30)); }, {1, 0, 0}},
    {"AIsMaximised", [](TwoViews& v) { v.a->show(gui::ShowState::Zoomed); }, {1, 0, 0}},
    {"AWindowOverBothGoesAway",
     [](TwoViews& v) { v.coverAndLeave(v.onScreen(*v.a).united(v.onScreen(*v.b))); },
     {1, 1, 1}},
    {"AWindowOverPartOfBGoesAway",
     [](TwoViews& v) { v.coverAndLeave(QRect(v.onScreen(*v.b).bottomRight() - QPoint(20, 20), QSize(10, 10))); },
     {0, 1, 1}},
    {"AWindowOverThePartOfAThatBCoversGoesAway",
     [](TwoViews& v) {
         const QRect shared = v.onScreen(*v.a) & v.onScreen(*v.b);
         v.coverAndLeave(QRect(shared.center(), QSize(10, 10)));
     },
     {0, 1, 1}},
    {"AWindowBesideTheFrameGoesAway",
     [](TwoViews& v) {
         const QRect frame = v.frame->mainWindow()->frameGeometry();
         v.coverAndLeave(QRect(frame.topRight() + QPoint(50, 0), QSize(100, 100)));
     },
     {0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(WindowSystem, Exposure, ::testing::ValuesIn(kExposures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExposureRules, ActivationExposesAWindowThatWasInactive)
{
    TwoViews views;
    // Tiled side by side: neither covers the other.
    views.a->setOrigin(QPoint(0, 0));
    views.b->setOrigin(QPoint(420, 0));
    letTheWindowSystemRun();
    EXPECT_EQ(views.exposesOf([&] { views.frame->activate(*views.a); }), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(views.exposesOf([&] { views.frame->activate(*views.a); }), (std::array<int, 3>{0, 0, 0}))
        << "already active";
    EXPECT_EQ(views.exposesOf([&] { views.frame->activate(*views.b); }), (std::array<int, 3>{0, 1, 0}));
}

// The program's own repaint request is what this is about, so it calls repaint() itself.
TEST(ExposureRules, RepaintRunsExposeAtOnce)
{
    TwoViews views;
    const int before = views.a->exposes;
    views.a->repaint();
    EXPECT_EQ(views.a->exposes, before + 1);
}

// An EXPOSE that changes its window and the frame (greys a button, grows the window, raises it,
// hides and shows the frame's toolbar) exposes nothing again: the program comes to rest.
TEST(ExposureRules, WhatExposeChangesExposesNothing)
{
    struct Busy final : SAMPLEWINDOW {
        explicit Busy(gui::Window* owner) : SAMPLEWINDOW(owner) {}
        void EXPOSE() override
        {
            SAMPLEWINDOW::EXPOSE();
            control("FETCHBUTTON").enable(exposes % 2 == 0);
            setSize(size() + QSize(1, 1));
            toTop();
            if (gui::ToolBar* bar = shell()->toolBar())
                bar->show(exposes % 2 == 0);
        }
    };
    TwoViews views;
    auto* busy = new Busy(views.frame);
    busy->show(gui::ShowState::Zoomed);
    letTheWindowSystemRun();
    const int settled = busy->exposes;
    EXPECT_GE(settled, 1);
    const auto ran = gui::Window::exposesRun();
    for (int turn = 0; turn < 3; ++turn)
        letTheWindowSystemRun();
    EXPECT_EQ(busy->exposes, settled);
    EXPECT_EQ(gui::Window::exposesRun(), ran) << "the program at rest runs no EXPOSE";
}

} // namespace
