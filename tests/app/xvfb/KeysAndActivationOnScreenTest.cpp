// The keyboard between the program's windows, on a real display under a window manager, with real
// keys and clicks: a window that closes leaves the activation to the window beneath it, whatever
// the road, and the next key acts there. Boxes, dialogs and the Save As dialog are the real ones,
// answered by the keys as a reader answers them.
// (The table fixture comes first: it names a variable as Qt names a keyword.)
#include "../../kb/Fixture.h"

#include "ProgramOnScreen.h"

#include "../../support/ReaderScript.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/PROBEYIELDALT.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/SaveAsDialog.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/TreeView.h"
#include "platform/gui/ToolBar.h"
#include "platform/net/Reachability.h"
#include "platform/web/BrowserControl.h"
#include "sources/BROWSER.h"
#include "sources/HISTORYBOX.h"

#include "LoopbackHttpServer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QFileDialog>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTcpServer>
#include <QTreeWidget>

#include <memory>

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

    // The window of that name is the active window (for a child of the frame: the active view of
    // the active frame).
    std::function<bool()> activeWindowIs(const char* name) const
    {
        return [this, name] {
            gui::Window* window = m_driver.findWindow(name);
            if (!window || !window->isVisible())
                return false;
            if (!window->frameWidget()->isWindow())
                return frameActive() && m_frame->activeChild() == window;
            return QApplication::activeWindow() == window->frameWidget();
        };
    }
    static bool boxActive() { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; }
    static bool menuOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

    // A point of a control of a window on the screen: its middle, or its left end (where a
    // radio button has its circle).
    QPoint centreOf(const char* window, const char* control) const
    {
        QWidget* widget = m_driver.window(window).control(control).widget();
        return widget->mapToGlobal(widget->rect().center());
    }
    QPoint leftOf(const char* window, const char* control) const
    {
        QWidget* widget = m_driver.window(window).control(control).widget();
        return widget->mapToGlobal(QPoint(8, widget->height() / 2));
    }

    // The close box on the caption of a child of the frame (not maximised), on the screen.
    QPoint closeBoxOf(const char* window) const
    {
        auto* child = qobject_cast<QMdiSubWindow*>(m_driver.window(window).frameWidget());
        QStyleOptionTitleBar option;
        option.initFrom(child);
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = child->windowFlags();
        option.titleBarState = static_cast<int>(child->windowState());
        option.rect = QRect(0, 0, child->width(), child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, child));
        const QRect box = child->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, child);
        return child->mapToGlobal(box.center());
    }

    // The next wizard's first steps: a word typed into the search dialog and searched with Return;
    // the probe step up with terms in its list; a click on its third line.
    static inline const QStringList kSearchWord{"H", "e", "r", "e", "d", "i", "t", "y", "Return"};
    bool probeStepListsTerms() const
    {
        gui::Window* page = m_driver.findWindow("FOCUSEDPROBES");
        return activeWindowIs("BEGINNING")() && page && page->isVisible()
            && page->control<gui::ListBox>("LISTBOX1").itemCount() >= 3;
    }
    void clickProbeStepTerm() const
    {
        QListWidget* list = m_driver.window("FOCUSEDPROBES").control<gui::ListBox>("LISTBOX1").list();
        testsupport::realClick(list->viewport()->mapToGlobal(list->visualItemRect(list->item(2)).center()));
    }

    // A compare view of the picker's first topic, the active view, with the keyboard in it.
    compare::PROBEYIELDALT& openView()
    {
        EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, app::menuid::ProbePicker));
        m_driver.doubleClick(m_driver.window("TABCONTROL1_PAGE1"), "SCANLIST", 1);
        auto* view = static_cast<compare::PROBEYIELDALT*>(m_driver.findWindow("PROBEYIELDALT"));
        EXPECT_TRUE(view && waitFor([&] { return m_frame->activeChild() == view && frameActive(); }));
        EXPECT_TRUE(waitFor([&] { return position(*view).startsWith("Member 1 of ") && !position(*view).endsWith(" of 1"); }))
            << "a topic with two members or more: " << position(*view).toStdString();
        return *view;
    }
    QString position(compare::PROBEYIELDALT& view) const
    {
        return m_driver.shown(view.focusedPage(), "SINGLELINEEDIT2");
    }
    bool viewHasTheKeys(compare::PROBEYIELDALT& view) const
    {
        return !QApplication::activeModalWidget() && frameActive() && m_frame->activeChild() == &view
            && view.controlHasFocus();
    }

    // The last steps of a road: once WENT is gone and the view has the keyboard again, its page
    // answers a key: Alt+L (its last member) or Alt+F (its first).
    void viewAnswersAKey(ReaderScript& reader, compare::PROBEYIELDALT& view, std::function<bool()> went)
    {
        auto expected = std::make_shared<QString>();
        reader
            .act("the view has the keys again",
                 [this, &view, went = std::move(went)] { return went() && viewHasTheKeys(view); },
                 [this, &view, expected] {
                     const QString now = position(view);
                     const QString total = now.section(QLatin1Char(' '), 3, 3);
                     const bool atFirst = now.startsWith("Member 1 ");
                     *expected = QStringLiteral("Member %1 of %2").arg(atFirst ? total : QStringLiteral("1"), total);
                     testsupport::realKeys({atFirst ? "alt+l" : "alt+f"});
                 })
            .expect("the view's page answers the key", [this, &view, expected] { return position(view) == *expected; });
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

// A window of the program that has the activation closes, whichever road the reader takes: the
// view beneath, in the frame, has the keyboard again.
struct ClosingRoad {
    const char* meaning;
    QStringList open;         // keys that bring the window up, the view active
    const char* window;       // the window that comes up and takes the activation
    std::function<void()> step; // what the reader then does in it, if anything
    std::function<bool()> up; // the state that step brings about
    QStringList close;        // keys that close the window
    bool saveAs = false;      // the closing keys open the Save As dialog, which is cancelled
};

TEST_F(KeysAndActivationOnScreen, AWindowThatClosesLeavesTheKeysToTheViewBeneath)
{
    compare::PROBEYIELDALT& view = openView();
    const auto searchWord = [] { testsupport::realKeys(kSearchWord); };
    const auto probeStepUp = [this] { return probeStepListsTerms(); };
    const auto toAFile = [this] { testsupport::realClick(leftOf("TRANSFERFOCUSED", "TOFILE")); };
    const auto toAFileChosen = [this] {
        return m_driver.window("TRANSFERFOCUSED").control<gui::RadioButton>("TOFILE").isPressed();
    };
    const std::vector<ClosingRoad> roads = {
        {"the about box, Return", {"alt+h", "a"}, "_HELPABOUT", {}, {}, {"Return"}},
        {"the about box, Escape", {"alt+h", "a"}, "_HELPABOUT", {}, {}, {"Escape"}},
        {"the about box, close box", {"alt+h", "a"}, "_HELPABOUT", {}, {}, {"alt+F4"}},
        {"the update dialog, Return", {"alt+h", "e"}, "EL_UPDATE", {}, {}, {"Return"}},
        {"the update dialog, Escape", {"alt+h", "e"}, "EL_UPDATE", {}, {}, {"Escape"}},
        {"the update dialog, close box", {"alt+h", "e"}, "EL_UPDATE", {}, {}, {"alt+F4"}},
        {"the transfer dialog, Escape", {"alt+u"}, "TRANSFERFOCUSED", {}, {}, {"Escape"}},
        {"the transfer dialog, Cancel", {"alt+u"}, "TRANSFERFOCUSED", {}, {}, {"alt+c"}},
        {"the transfer dialog, close box", {"alt+u"}, "TRANSFERFOCUSED", {}, {}, {"alt+F4"}},
        {"the clipboard's message box, Return", {"alt+t"}, nullptr, {}, [] { return boxActive(); }, {"Return"}},
        {"Save As cancelled", {"alt+u"}, "TRANSFERFOCUSED", toAFile, toAFileChosen, {"alt+n"}, true},
        {"the search dialog, Escape", {"alt+i", "n"}, "INITIAL", {}, {}, {"Escape"}},
        {"the search dialog, Cancel", {"alt+i", "n"}, "INITIAL", {}, {}, {"alt+c"}},
        {"the search dialog, close box", {"alt+i", "n"}, "INITIAL", {}, {}, {"alt+F4"}},
        {"the probe step, Cancel", {"alt+i", "n"}, "INITIAL", searchWord, probeStepUp, {"alt+c"}},
        {"the probe step, close box", {"alt+i", "n"}, "INITIAL", searchWord, probeStepUp, {"alt+F4"}},
    };
    for (const ClosingRoad& road : roads) {
        SCOPED_TRACE(road.meaning);
        ReaderScript reader;
        reader.keys("the view has the keys", [&] { return viewHasTheKeys(view); }, road.open);
        if (road.window)
            reader.expect(QStringLiteral("%1 is the active window").arg(road.window), activeWindowIs(road.window));
        if (road.step)
            reader.act("the reader's step in the window", [] { return true; }, road.step);
        if (road.up)
            reader.expect("the window is ready to close", road.up);
        reader.keys("the window closes", [] { return true; }, road.close);
        if (road.saveAs)
            reader.keys("the Save As dialog is up",
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeWindow()) != nullptr; }, {"Escape"});
        const char* went = road.window;
        viewAnswersAKey(reader, view, [this, went] { return !went || !m_driver.findWindow(went); });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
    }
}

// The navigator, a view of its own among the frame's children, reached through the search dialog
// and the probe step, and closed by its Cancel or by its close box: the view beneath it
// has the keyboard again.
TEST_F(KeysAndActivationOnScreen, TheNavigatorClosedLeavesTheKeysToTheViewBeneath)
{
    compare::PROBEYIELDALT& view = openView();
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
        ReaderScript reader;
        reader.keys("the view has the keys", [&] { return viewHasTheKeys(view); }, {"alt+i", "n"})
            .keys("the search dialog is up", activeWindowIs("INITIAL"), kSearchWord)
            .act("the probe step lists terms", [this] { return probeStepListsTerms(); }, [this] { clickProbeStepTerm(); })
            .keys("a term is chosen",
                  [this] { return m_driver.window("FOCUSEDPROBES").control("PROBEBUTTON").widget()->isEnabled(); },
                  {"alt+p"})
            .act("the navigator is the active view", activeWindowIs("AFFILLSTART"), [this, byCloseBox] {
                if (byCloseBox)
                    testsupport::realClick(closeBoxOf("AFFILLSTART"));
                else
                    testsupport::realKeys({"alt+c"});
            });
        viewAnswersAKey(reader, view, [this] { return !m_driver.findWindow("AFFILLSTART"); });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
    }
}

// Tab and Shift+Tab in a browser window maximised over other views: from the address box into the
// page of the window it belongs to and back, round and round; no other view takes the focus or
// the activation, whether two or three other views lie beneath.
TEST_F(KeysAndActivationOnScreen, TabGoesFromTheAddressBoxIntoItsPageAndBackAndNowhereElse)
{
    webtest::LoopbackHttpServer server;
    server.addPage("/search.htm", "<html><head><title>A search page</title></head><body><p>Search.</p></body></html>");
    qputenv(web::kSearchPageVariable, server.url("/search.htm").toUtf8());
    for (const int others : {2, 3}) {
        SCOPED_TRACE(others);
        // The picker and views beneath, then File, "Search the web".
        for (int line = 1; line < others; ++line) {
            EXPECT_TRUE(m_driver.findWindow("PTDATAWINDOW") || m_driver.chooseMenuItem(*m_frame, app::menuid::ProbePicker));
            m_driver.doubleClick(m_driver.window("TABCONTROL1_PAGE1"), "SCANLIST", line);
        }
        ASSERT_EQ(m_frame->children().size(), static_cast<std::size_t>(others));
        ReaderScript opening;
        opening.keys("the frame is active", [this] { return frameActive() && m_frame->activeChild(); }, {"alt+i", "s"})
            .expect("the page is on view", [this] {
                gui::Window* browser = m_driver.findWindow("BROWSER");
                return browser && browser->caption() == "A search page" && m_frame->activeChild() == browser && frameActive();
            });
        ASSERT_TRUE(opening.run(onscreen::kPage)) << "waited in vain: " << opening.stuckAt().toStdString();
        auto& browser = static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
        ASSERT_TRUE(browser.isZoomed());
        QComboBox* box = browser.oHistoryBox().combo();

        const auto inBox = [box] { return QApplication::focusWidget() == box || box->isAncestorOf(QApplication::focusWidget()); };
        const auto inPage = [&browser] {
            QWidget* page = &browser.oWebBrowser();
            return QApplication::focusWidget() && page->isAncestorOf(QApplication::focusWidget());
        };
        // Wherever the focus goes, the browser window stays the active view with its toolbar.
        const auto stays = [this, &browser](const std::function<bool()>& there) {
            return [this, &browser, there] {
                return there() && frameActive() && m_frame->activeChild() == &browser
                    && m_frame->shownToolBar() == browser.toolBar();
            };
        };
        ReaderScript reader;
        reader.act("the page is on view", [] { return true; },
                   [box] { testsupport::realClick(box->lineEdit()->mapToGlobal(box->lineEdit()->rect().center())); })
            .keys("the address box has the focus", stays(inBox), {"Tab"})
            .keys("Tab: into the page", stays(inPage), {"Tab"})
            .keys("Tab: back to the address box", stays(inBox), {"shift+Tab"})
            .keys("Shift+Tab: into the page", stays(inPage), {"shift+Tab"})
            .expect("Shift+Tab: back to the address box", stays(inBox));
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString()
                                  << "; the focus is on "
                                  << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing")
                                  << ", the active view " << (m_frame->activeChild() ? m_frame->activeChild()->name().toStdString() : "none");
        for (gui::Window* child : m_frame->children())
            child->endWindow();
        rest(100);
    }
    qunsetenv(web::kSearchPageVariable);
}

// Return presses the default button of the page on show and of the data window, as in a dialog:
// the search dialog's Search, the probe page's Probe (a term picked in its list), the navigator's
// Fetch (a citation picked in its tree), which opens a compare view of the citation's term.
TEST_F(KeysAndActivationOnScreen, ReturnSearchesProbesAndFetches)
{
    const auto views = [this] { return m_driver.windows("PROBEYIELDALT").size(); };
    const std::size_t viewsBefore = views();
    ReaderScript reader;
    reader.keys("the frame is active", [this] { return frameActive(); }, {"alt+i", "n"})
        .keys("the search dialog is up", activeWindowIs("INITIAL"), kSearchWord)
        .act("the probe step lists terms", [this] { return probeStepListsTerms(); }, [this] { clickProbeStepTerm(); })
        .keys("a term is picked, the list has the focus",
              [this] {
                  gui::Window& page = m_driver.window("FOCUSEDPROBES");
                  return page.control("PROBEBUTTON").widget()->isEnabled() && page.control("LISTBOX1").hasFocus();
              },
              {"Return"})
        .act("the navigator is the active view", activeWindowIs("AFFILLSTART"),
             [this] {
                 // A citation of the tree (its text ends in ".."), in its opened branch.
                 QTreeWidget* tree = m_driver.window("AFFILLSTART").control<gui::TreeView>("TREEVIEW1").tree();
                 QTreeWidgetItem* citation = nullptr;
                 for (QTreeWidgetItemIterator it(tree); *it && !citation; ++it)
                     if ((*it)->text(0).trimmed().endsWith(".."))
                         citation = *it;
                 ASSERT_NE(citation, nullptr) << "the navigator lists no citation";
                 for (QTreeWidgetItem* up = citation->parent(); up; up = up->parent())
                     tree->expandItem(up);
                 tree->scrollToItem(citation);
                 testsupport::realClick(tree->viewport()->mapToGlobal(tree->visualItemRect(citation).center()));
             })
        .keys("a citation is picked, the tree has the focus",
              [this] {
                  gui::Window& navigator = m_driver.window("AFFILLSTART");
                  auto& tree = navigator.control<gui::TreeView>("TREEVIEW1");
                  return tree.selectedItem() && gui::TreeView::itemText(tree.selectedItem()).trimmed().endsWith("..")
                      && tree.hasFocus();
              },
              {"Return"})
        .expect("a compare view of its term opens", [&] { return views() == viewsBefore + 1; });
    ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
}

} // namespace
