// A key held on a box or dialog that it closes, on a real display under a window manager: the
// window closes, and nothing of the key reaches the window beneath, whether the key acts on its
// press (Return, Enter) or on its release (Space on a focused button). The window beneath has the
// keys in an edit box, a list or a push button, each of which would take the key's repeats.
#include "FrameOnScreen.h"
#include "TestWindows.h"

#include "../../../support/ReaderScript.h"
#include "../../../support/RealInput.h"

#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using guitest::ASKDIALOG;
using guitest::SAMPLEWINDOW;

// The windows beneath: the control of the sample window that has the keys.
struct Beneath {
    const char* meaning;
    const char* control;
};
const Beneath kBeneaths[] = {
    {"an edit box", "SEEKEDIT"},
    {"a list", "TERMLIST"},
    {"a push button", "FETCHBUTTON"}, // also the default button, which Return presses
};

// The windows above, each closed by its focused push button.
struct Above {
    const char* meaning;
    bool dialog;             // the dialog, else the message box
    QStringList toTheButton; // keys that move the focus to its button, if need be
};
const Above kAboves[] = {
    {"a message box", false, {}},
    {"a dialog, its OK button focused", true, {"Tab"}},
};

class UsedUpKeys : public guitest::FrameOnScreen {
protected:
    void SetUp() override
    {
        gui::setBoxResponder({}); // real boxes, answered by the keys
        openFrame(QSize(900, 600));
        view_ = new SAMPLEWINDOW(frame_);
        view_->show();
        view_->control<gui::ListBox>("TERMLIST").fill({"Heredity", "Inference", "Method", "Theory"});
        view_->control<gui::ListBox>("TERMLIST").setCurrentItemNo(2);
    }

    // A key held down past the auto-repeat delay: it repeats, and goes up.
    static void holdKey(const char* key)
    {
        testsupport::xdotool({"keydown", key});
        QTest::qWait(800);
        testsupport::xdotool({"keyup", key});
    }

    // Space going down or up (TYPE) at the time AT, as the window system gives it to the window
    // that has the focus, not marked as a repeat. While the activation passes from one window to
    // the next, none has the focus, and the key reaches none.
    static void spaceKey(QEvent::Type type, ulong at)
    {
        QWindow* window = QGuiApplication::focusWindow();
        if (!window)
            return;
        constexpr quint32 kSpaceKeycode = 65; // the X server's keycode of the space bar
        constexpr quint32 kSpaceKeysym = 0x20;
        QWindowSystemInterface::handleExtendedKeyEvent(window, at, type, Qt::Key_Space, Qt::NoModifier, kSpaceKeycode,
                                                       kSpaceKeysym, 0, QStringLiteral(" "));
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    // One road: the sample window has the keys in the control BENEATH names; ABOVE opens over it;
    // HOLD holds the key at ABOVE's focused button. ABOVE closes, the sample window has the keys
    // back where they were, and nothing of the key acted there: the edit box holds its text, the
    // list its line, and no button was pressed.
    void road(const Beneath& beneath, const Above& above, const std::function<void()>& hold)
    {
        gui::Control& control = view_->control(beneath.control);
        auto& edit = view_->control<gui::SingleLineEdit>("SEEKEDIT");
        auto& list = view_->control<gui::ListBox>("TERMLIST");
        edit.setText(QStringLiteral("ftp://x"));
        list.setCurrentItemNo(2);
        control.setFocus();
        const auto beneathHasTheKeys = [&] {
            return !QApplication::activeModalWidget() && QApplication::activeWindow() == frame_->mainWindow()
                && frame_->activeChild() == view_ && control.hasFocus();
        };
        ASSERT_TRUE(QTest::qWaitFor(beneathHasTheKeys));
        const int fetches = view_->fetches;
        const QStringList edits = view_->edits;
        const QStringList selects = view_->selects;

        SAMPLEWINDOW* view = view_;
        testsupport::ReaderScript reader;
        reader.act("the window beneath has the keys", beneathHasTheKeys, [&above, view] {
            QTimer::singleShot(0, view, [view, dialog = above.dialog] {
                if (dialog)
                    (new ASKDIALOG(view))->show();
                else
                    gui::messageBox(view, QStringLiteral("Velmoran"), QStringLiteral("Only web addresses."));
            });
        });
        if (!above.toTheButton.isEmpty())
            reader.keys("the window is up", [] { return QApplication::activeModalWidget() != nullptr; }, above.toTheButton);
        reader
            .act("the window is up, its button focused",
                 [&above] {
                     auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
                     if (!button || !QApplication::activeModalWidget())
                         return false;
                     return above.dialog ? button->text() == QStringLiteral("&OK")
                                         : qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
                 },
                 hold)
            .expect("it is gone, the window beneath has the keys", beneathHasTheKeys)
            .expect("a while later", [] {
                QTest::qWait(300);
                return true;
            });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();

        EXPECT_TRUE(beneathHasTheKeys());
        EXPECT_EQ(edit.text(), QStringLiteral("ftp://x")) << "the key typed into the edit box";
        EXPECT_EQ(view_->edits, edits);
        EXPECT_EQ(list.currentItemNo(), 2) << "the key moved in the list";
        EXPECT_EQ(view_->selects, selects);
        EXPECT_EQ(view_->fetches, fetches) << "the key pressed the button beneath";
    }

    SAMPLEWINDOW* view_ = nullptr;
};

TEST_F(UsedUpKeys, AKeyThatClosesABoxOrDialogActsNotInTheWindowBeneath)
{
    for (const Beneath& beneath : kBeneaths)
        for (const Above& above : kAboves)
            for (const char* key : {"space", "Return", "KP_Enter"}) {
                SCOPED_TRACE(QStringLiteral("%1 over %2, %3 held").arg(above.meaning, beneath.meaning, key).toStdString());
                road(beneath, above, [key] { holdKey(key); });
            }
}

// A key held where the window system does not mark its repeats as such: it sends each repeat as a
// release and a press at one time, and a loaded program may take the release before the press is
// there to be seen. Space's first such release presses the button, which closes the window; the
// repeats that follow come as a press and a release each. Fed to the program as the window
// system's key events, one after the other at the pace of the key's repeats, each to the window
// that has the focus when it comes: the X server cannot be made to split a repeat on demand.
TEST_F(UsedUpKeys, SpaceHeldWithRepeatsNotMarkedAsSuchActsNotInTheWindowBeneath)
{
    for (const Beneath& beneath : kBeneaths)
        for (const Above& above : kAboves) {
            SCOPED_TRACE(QStringLiteral("%1 over %2").arg(above.meaning, beneath.meaning).toStdString());
            road(beneath, above, [] {
                constexpr ulong kDelay = 660; // before the first repeat
                constexpr ulong kInterval = 40;
                constexpr int kRepeats = 4;
                // The window system's clock goes only forward, also from one road to the next.
                static ulong clock = static_cast<ulong>(QDateTime::currentMSecsSinceEpoch() & 0x3fffffff);
                clock += 2000;
                const ulong pressed = clock;
                spaceKey(QEvent::KeyPress, pressed);
                for (int n = 0; n < kRepeats; ++n) {
                    const ulong at = pressed + kDelay + n * kInterval;
                    QTest::qWait(static_cast<int>(kInterval));
                    spaceKey(QEvent::KeyRelease, at);
                    spaceKey(QEvent::KeyPress, at);
                }
                QTest::qWait(static_cast<int>(kInterval));
                spaceKey(QEvent::KeyRelease, pressed + kDelay + kRepeats * kInterval + 30);
            });
        }
}

} // namespace
