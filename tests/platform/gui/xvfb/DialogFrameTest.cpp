// A dialog gets a dialog frame from the window manager: a caption with its close box, no
// sizing border and no maximise, as the window manager tells in the actions it allows.
#include "TestWindows.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using guitest::SAMPLEWINDOW;

// What the window manager says of a window: its type and the actions it allows on it.
QString windowProperties(const QWidget& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("_NET_WM_WINDOW_TYPE"),
                                          QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

TEST(DialogFrame, AModalDialogCanBeNeitherMaximisedNorResized)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    gui::registerAll();
    auto* owner = new SAMPLEWINDOW(nullptr);
    owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner->frameWidget()));

    auto* dialog = new gui::DialogWindow(owner, resources::sampleWindow());
    QString properties;
    const auto previous = gui::DialogWindow::setModalStartedHook([&](gui::DialogWindow& shown) {
        QTimer::singleShot(0, [&properties, target = QPointer<gui::DialogWindow>(&shown)] {
            if (!target)
                return;
            QWidget* frame = target->frameWidget();
            const auto managed = [&] {
                properties = windowProperties(*frame);
                return properties.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"));
            };
            if (!QTest::qWaitForWindowExposed(frame) || !QTest::qWaitFor(managed))
                properties += QStringLiteral(" (not managed)");
            target->endDialog(0);
        });
    });
    dialog->show();
    gui::DialogWindow::setModalStartedHook(previous);

    EXPECT_TRUE(properties.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"))) << properties.toStdString();
    EXPECT_TRUE(properties.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << properties.toStdString();
    EXPECT_TRUE(properties.contains(QStringLiteral("_NET_WM_ACTION_MOVE"))) << properties.toStdString();
    EXPECT_FALSE(properties.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"))) << properties.toStdString();
    EXPECT_FALSE(properties.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << properties.toStdString();

    owner->destroy();
    gui::Window::freeDestroyed();
}

} // namespace
