#pragma once
// A frame of the window layer on the real display, shown and active, for the tests of this folder:
// each test gives it what it needs (a menu, a status bar, a handler) before it is shown, and the
// frame goes, with every window it holds, once the test is over.

#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace guitest {

class FrameOnScreen : public testing::Test {
protected:
    // Makes the frame, lets PREPARE give it what the test needs, shows it at SIZE (an invalid
    // size: the frame's own) and waits until it is the active window.
    void openFrame(QSize size, const std::function<void(gui::ShellWindow&)>& prepare = {})
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        gui::registerAll();
        frame_ = new gui::ShellWindow(nullptr);
        if (prepare)
            prepare(*frame_);
        if (size.isValid())
            frame_->setSize(size);
        frame_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame_->mainWindow()));
    }

    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (frame_)
            frame_->destroy();
        gui::Window::freeDestroyed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMenuBar* bar() const { return frame_->mainWindow()->menuBar(); }
    static QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    gui::ShellWindow* frame_ = nullptr;
};

} // namespace guitest
