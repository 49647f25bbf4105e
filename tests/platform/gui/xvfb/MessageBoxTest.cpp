// A message box on a real display under a window manager: its title bar holds its whole caption
// (the window manager writes it in bold between the window's icon and its buttons), and the box
// stays within the screen.
#include "../../../support/FrameExtents.h"
#include "../../../support/OnScreenWaits.h"

#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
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
    QList<QSize> sizedAfterShown; // sizes the program gave the box once it was on show
};

// Notes the sizes the program gives a message box after showing it. A box that takes a second size
// once the window manager has it hears of its first size afterwards, grows again from that stale
// size with a stale position, and can end at the screen's corner.
class SizesAfterShowing final : public QObject {
public:
    explicit SizesAfterShowing(QList<QSize>& sizes) : sizes_(sizes) { qApp->installEventFilter(this); }
    ~SizesAfterShowing() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box)
            return false;
        // Sent once the box's window is on show.
        if (event->type() == QEvent::ShowToParent)
            shown_ = true;
        else if (event->type() == QEvent::Resize && shown_ && !event->spontaneous())
            sizes_.append(static_cast<QResizeEvent*>(event)->size());
        return false;
    }

private:
    QList<QSize>& sizes_;
    bool shown_ = false;
};

Seen showAndRead(gui::Window* owner, const BoxCase& box)
{
    Seen seen;
    const SizesAfterShowing sizes(seen.sizedAfterShown);
    QTimer::singleShot(0, [&seen] {
        QPointer<QWidget> shown;
        const bool up = QTest::qWaitFor([&] {
            shown = QApplication::activeModalWidget();
            return shown && shown->isVisible();
        }, onscreen::kWindow);
        if (!up || !shown)
            return;
        if (QTest::qWaitForWindowExposed(shown, onscreen::kWindow)) {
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->frameWidget(), onscreen::kWindow));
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
        EXPECT_TRUE(seen.sizedAfterShown.isEmpty())
            << "sized again once on show, to " << seen.sizedAfterShown.first().width() << " wide";
        EXPECT_TRUE(seen.available.contains(seen.frame))
            << seen.frame.x() << "," << seen.frame.y() << " " << seen.frame.width() << "x" << seen.frame.height();
    }
    frame->destroy();
    gui::Window::freeDestroyed();
}

} // namespace
