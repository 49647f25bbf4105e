// The keyboard between the program's windows, on a real display under a window manager, with real
// keys and clicks: a window that closes leaves the activation to the window beneath it, whatever
// the road, and the next key acts there. Boxes, dialogs and the Save As dialog are the real ones,
// answered by the keys as a reader answers them.
// (The table fixture comes first: it names a variable as Qt names a keyword.)
#include "../../kb/Fixture.h"

#include "ProgramOnScreen.h"

#include "../../support/ReaderScript.h"

#include "platform/gui/CheckBox.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/SaveAsDialog.h"
#include "platform/net/Reachability.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTcpServer>

namespace {

using namespace programtest;
using testsupport::ReaderScript;

class KeysAndActivationOnScreen : public ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        // Real boxes, dialogs and Save As dialogs, answered by the reader's keys.
        gui::setBoxResponder({});
        gui::setSaveAsResponder({});
        gui::DialogWindow::setModalStartedHook({});
        // The update dialog's reachability test meets a closed port of this machine.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        qputenv(net::kReachHostsVariable, QStringLiteral("127.0.0.1:%1").arg(closed.serverPort()).toUtf8());
    }

    void TearDown() override
    {
        qunsetenv(net::kReachHostsVariable);
        ProgramOnScreen::TearDown();
    }

    QWidget* main() const { return m_frame->mainWindow(); }
    bool frameActive() const { return QApplication::activeWindow() == main(); }

    // The window of that name is the active window.
    std::function<bool()> activeWindowIs(const char* name) const
    {
        return [this, name] {
            gui::Window* window = m_driver.findWindow(name);
            return window && window->isVisible() && QApplication::activeWindow() == window->frameWidget();
        };
    }
    static bool boxActive()
    {
        return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
    }
    static bool menuOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

    // A point of a control of a window, on the screen.
    QPoint centreOf(const char* window, const char* control) const
    {
        QWidget* widget = m_driver.window(window).control(control).widget();
        return widget->mapToGlobal(widget->rect().center());
    }
};

// Help, Elements update, "Download Now!" ticked, OK with the Internet out of reach: the box says
// so, Return dismisses it, the dialog ends. The frame has the keyboard again every time: Alt+H
// opens its Help menu.
TEST_F(KeysAndActivationOnScreen, AfterTheUpdateFailureBoxTheFrameHasTheKeys)
{
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        ReaderScript reader;
        reader.keys("the frame is active", [this] { return frameActive(); }, {"alt+h", "e"})
            .act("the update dialog is up", activeWindowIs("EL_UPDATE"),
                 [this] { testsupport::realClick(centreOf("EL_UPDATE", "CHECKBOX1")); })
            .keys("Download Now! is ticked",
                  [this] { return m_driver.window("EL_UPDATE").control<gui::CheckBox>("CHECKBOX1").isChecked(); },
                  {"Return"})
            .keys("the failure box is up", [] { return boxActive(); }, {"Return"})
            .keys("the frame is active again",
                  [this] { return !m_driver.findWindow("EL_UPDATE") && !QApplication::activeModalWidget() && frameActive(); },
                  {"alt+h"})
            .keys("Alt+H opens the Help menu", [] { return menuOpen(); }, {"Escape"})
            .expect("the menu closes", [] { return !menuOpen(); });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
    }
}

} // namespace
