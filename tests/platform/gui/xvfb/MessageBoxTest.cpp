// A message box on a real display under a window manager: its title bar holds its whole caption
// (the window manager writes it in bold between the window's icon and its buttons), and the box
// stays within the screen.
#include "../../../support/FrameExtents.h"

#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct BoxCase {
    const char* meaning;
    QString caption;
    QString text;
};

// What the window manager made of the box, read while it was up.
struct Seen {
    bool shown = false;
    QRect frame;  // with the window manager's caption and border
    QRect client; // the box itself
    QRect available;
};

Seen showAndRead(gui::Window* owner, const BoxCase& box)
{
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        QPointer<QWidget> shown;
        QTest::qWaitFor([&] {
            shown = QApplication::activeModalWidget();
            return shown && shown->isVisible();
        });
        if (!shown)
            return;
        if (QTest::qWaitForWindowExposed(shown)) {
            if (const std::optional<QMargins> extents = testsupport::frameExtents(*shown)) {
                seen.shown = true;
                seen.client = shown->geometry();
                seen.frame = seen.client.marginsAdded(*extents);
                seen.available = shown->screen()->availableGeometry();
                const QString picture =
                    QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/message-box-%1.png").arg(seen.frame.width());
                shown->screen()
                    ->grabWindow(0, seen.frame.x(), seen.frame.y(), seen.frame.width(), seen.frame.height())
                    .save(picture);
            }
        }
        if (auto* dialog = qobject_cast<QMessageBox*>(shown.data()))
            dialog->done(QMessageBox::Ok);
    });
    gui::messageBox(owner, box.caption, box.text);
    return seen;
}

TEST(MessageBoxWidth, TheWholeCaptionFitsTheTitleBarWithinTheScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    gui::registerAll();
    // Owned by a frame near the screen's left edge, as the program's boxes are.
    auto* frame = new gui::ShellWindow(nullptr);
    frame->show();
    frame->setOrigin(QPoint(0, 0));
    frame->setSize(QSize(640, 480));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->frameWidget()));
    const BoxCase cases[] = {
        {"the caption is the message", QStringLiteral("Contents copied to the Clipboard."), QStringLiteral(" ")},
        {"a short caption over a short text", QStringLiteral("Internet service not found."),
         QStringLiteral("Please connect and try again.")},
        {"a long caption", QStringLiteral("Velmoran\u00AE cannot reach the element-update page of the maker's web site right now"),
         QStringLiteral("Try again later.")},
        {"a long text", QStringLiteral("Velmoran\u00AE"),
         QStringLiteral("The view-building process needs a fresh start!     Velmoran will quit now.      "
                        "Re-open Velmoran and choose your most promising views from [ File / Open trace wizard ]. ")
             .repeated(3)},
    };
    // The window manager's caption: a bold sans face of 8 points, between the window's icon and
    // up to three buttons, each about as wide as the caption bar is high, with a few pixels of
    // padding.
    const QFontMetrics captionFace(QFont(QStringLiteral("Sans"), 8, QFont::Bold));
    for (const BoxCase& box : cases) {
        SCOPED_TRACE(box.meaning);
        const Seen seen = showAndRead(frame, box);
        ASSERT_TRUE(seen.shown);
        const int bar = seen.client.top() - seen.frame.top();
        const int room = seen.frame.width() - 4 * bar - 16;
        EXPECT_GE(room, captionFace.horizontalAdvance(box.caption))
            << "a box " << seen.frame.width() << " wide with a caption bar " << bar << " high";
        EXPECT_TRUE(seen.available.contains(seen.frame))
            << seen.frame.x() << "," << seen.frame.y() << " " << seen.frame.width() << "x" << seen.frame.height();
    }
    frame->destroy();
    gui::Window::freeDestroyed();
}

} // namespace
