// A window on a real display under a window manager: its paints and its activation come from the
// event loop, and EXPOSE follows the paints without the program asking.
#include "TestWindows.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using guitest::SAMPLEWINDOW;

TEST(RealDisplay, AShownWindowIsPaintedActivatedAndExposedByTheEventLoop)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    gui::registerAll();
    auto* window = new SAMPLEWINDOW(nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->frameWidget()));
    window->frameWidget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window->frameWidget()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->exposes > 0; }, 5000));
    window->destroy();
    gui::Window::freeDestroyed();
}

} // namespace
