// The keyboard between the program's windows, on a real display under a window manager, with real
// keys and clicks: a window that closes leaves the activation to the window beneath it, whatever
// the road, and the next key acts there. Boxes, dialogs and the Save As dialog are the real ones,
// answered by the keys as a reader answers them.
// (The table fixture comes first: it names a variable as Qt names a keyword.)
#include "../../kb/Fixture.h"

#include "ProgramOnScreen.h"

#include "../../support/MaximisedChildControls.h"
#include "../../support/ReaderScript.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/PROBEYIELDALT.h"
#include "app/WindowsByName.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/SaveAsDialog.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/TabControl.h"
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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QStatusBar>
#include <QTabWidget>
#include <QMainWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTcpServer>
#include <QTreeWidget>

#include <map>
#include <memory>
#include <optional>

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

    // A key held down past the auto-repeat delay, as a heavy-handed reader holds it: it repeats.
    static void holdKey(const char* key)
    {
        testsupport::xdotool({"keydown", key});
        QTest::qWait(800);
        testsupport::xdotool({"keyup", key});
    }

    // The bytes of every file in the program's folder (the tables, their memos and indexes).
    std::map<QString, QByteArray> folderBytes() const
    {
        std::map<QString, QByteArray> files;
        const QDir folder(m_folder.path());
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files[name] = file.readAll();
        }
        return files;
    }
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
    QPoint closeBoxOf(const char* window) const { return closeBoxOf(m_driver.window(window)); }
    static QPoint closeBoxOf(gui::Window& window)
    {
        return testsupport::captionPart(*qobject_cast<QMdiSubWindow*>(window.frameWidget()), QStyle::SC_TitleBarCloseButton);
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

    // Next wizard, a term probed: the navigator, the active view (nullptr when it never came).
    gui::Window* openNavigator()
    {
        ReaderScript reader;
        reader.keys("the frame is active", [this] { return frameActive(); }, {"alt+i", "n"})
            .keys("the search dialog is up", activeWindowIs("INITIAL"), kSearchWord)
            .act("the probe step lists terms", [this] { return probeStepListsTerms(); }, [this] { clickProbeStepTerm(); })
            .keys("a term is chosen",
                  [this] { return m_driver.window("FOCUSEDPROBES").control("PROBEBUTTON").widget()->isEnabled(); },
                  {"alt+p"})
            .expect("the navigator is the active view", activeWindowIs("AFFILLSTART"));
        EXPECT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
        return activeWindowIs("AFFILLSTART")() ? m_driver.findWindow("AFFILLSTART") : nullptr;
    }
    // Lines of the navigator's tree: a journal article's text ends in " ." (a caption's in
    // " . . ."), a citation's in "..".
    static bool isArticle(const QString& text) { return text.endsWith(" .") && !text.endsWith(". . ."); }
    static bool isCitation(const QString& text) { return text.trimmed().endsWith(".."); }
    static QTreeWidgetItem* firstLine(QTreeWidget* tree, bool (*kind)(const QString&))
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (kind((*it)->text(0)))
                return *it;
        return nullptr;
    }
    // The middle of a line of the tree on the screen, its branch opened and the line scrolled to.
    static QPoint pointAtLine(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            tree->expandItem(up);
        tree->scrollToItem(item);
        return tree->viewport()->mapToGlobal(tree->visualItemRect(item).center());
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
                 QTreeWidget* tree = m_driver.window("AFFILLSTART").control<gui::TreeView>("TREEVIEW1").tree();
                 QTreeWidgetItem* citation = firstLine(tree, isCitation);
                 ASSERT_NE(citation, nullptr) << "the navigator lists no citation";
                 testsupport::realClick(pointAtLine(tree, citation));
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

// --- between the frame's children -------------------------------------------------------------

using testsupport::ChildActivations;

// The frame's children from the bottom of the stack to the top.
std::vector<QMdiSubWindow*> stacking(QMdiArea* area)
{
    std::vector<QMdiSubWindow*> order;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible())
            order.push_back(sub);
    return order;
}

// The active child of the frame goes, by the menu or by its close box: the child the reader
// activated last among those left becomes the active child in one step (no other child is
// activated, raised or given the focus on the way), and it has the keys.
TEST_F(KeysAndActivationOnScreen, TheChildActivatedLastTakesThePlaceOfTheOneThatGoes)
{
    QMdiArea* area = m_frame->mdiArea();
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Compare, Close active view");
        // The picker, then three views opened from it, one over the other: made in that order,
        // activated in that order.
        EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, app::menuid::ProbePicker));
        std::vector<gui::Window*> views;
        for (int line = 1; line <= 3; ++line) {
            m_driver.doubleClick(m_driver.window("TABCONTROL1_PAGE1"), "SCANLIST", line);
            ASSERT_TRUE(waitFor([&] { return m_frame->children().size() == static_cast<std::size_t>(line + 1); }));
            views.push_back(m_frame->children().back());
            ASSERT_TRUE(waitFor([&] { return m_frame->activeChild() == views.back() && frameActive(); }));
        }
        // The views go, the last one first: each time the one activated before it comes.
        for (int gone = 2; gone >= 1; --gone) {
            SCOPED_TRACE(gone);
            gui::Window* going = views[static_cast<std::size_t>(gone)];
            gui::Window* next = views[static_cast<std::size_t>(gone - 1)];
            const auto* nextSub = qobject_cast<QMdiSubWindow*>(next->frameWidget());
            std::vector<QMdiSubWindow*> expected = stacking(area);
            expected.erase(std::remove(expected.begin(), expected.end(), going->frameWidget()), expected.end());
            expected.erase(std::remove(expected.begin(), expected.end(), nextSub), expected.end());
            expected.push_back(const_cast<QMdiSubWindow*>(nextSub));
            ChildActivations seen(area);
            const QPointer<gui::Window> goingWindow(going);
            if (byCloseBox) {
                // The pointer comes from elsewhere, as a reader's does: a caption marks its button
                // under the pointer as the pointer moves onto it.
                testsupport::realPointer(closeBoxOf(*going) + QPoint(-200, 200));
                rest(600); // not a double click where the last close box was
                testsupport::realClick(closeBoxOf(*going));
            }
            else
                testsupport::realKeys({"alt+m", "o"});
            ASSERT_TRUE(waitFor([&] {
                return !goingWindow && m_frame->activeChild() == next && frameActive() && next->controlHasFocus();
            })) << [&] {
                std::string all;
                for (gui::Window* w : m_frame->children())
                    all += w->caption().toStdString() + (w == going ? "(going)" : "") + (w == next ? "(next)" : "") + " "
                        + std::to_string(w->frameWidget()->x()) + "," + std::to_string(w->frameWidget()->y()) + (w->isVisible() ? " shown; " : " hidden; ");
                return all;
            }() << "gone: " << !goingWindow << ", the focus in the next one: " << next->controlHasFocus()
                << ", the active view is " << (m_frame->activeChild() ? m_frame->activeChild()->caption().toStdString() : "none");
            rest(200);
            for (const QPointer<QMdiSubWindow>& sub : seen.activated)
                EXPECT_EQ(sub.data(), nextSub) << "activated on the way: " << (sub ? sub->windowTitle().toStdString() : "?");
            for (const QPointer<QWidget>& widget : seen.focused)
                EXPECT_TRUE(!widget || !area->isAncestorOf(widget) || nextSub->isAncestorOf(widget) || widget == static_cast<QWidget*>(area))
                    << "the focus visited " << widget->metaObject()->className();
            EXPECT_EQ(stacking(area), expected) << "a child was raised on the way";
        }
        for (gui::Window* child : m_frame->children())
            child->endWindow();
        rest(100);
    }
}

// Three views, maximised, activated through the Compare menu's window list in the order C, D, E,
// D, C; C goes: D, the one activated before it, comes, maximised as C was.
TEST_F(KeysAndActivationOnScreen, AMaximisedChildThatGoesLeavesItsPlaceToTheOneActivatedBeforeItMaximised)
{
    EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, app::menuid::ProbePicker));
    for (int line = 1; line <= 3; ++line)
        m_driver.doubleClick(m_driver.window("TABCONTROL1_PAGE1"), "SCANLIST", line);
    ASSERT_TRUE(waitFor([&] { return m_frame->children().size() == 4u && frameActive(); }));
    const std::vector<gui::Window*> children = m_frame->children(); // the picker, C, D, E: list entries 1 to 4
    gui::Window* c = children[1];
    gui::Window* d = children[2];
    const auto active = [this](gui::Window* w) { return [this, w] { return m_frame->activeChild() == w && frameActive(); }; };
    ReaderScript reader;
    reader.keys("E is active", active(children[3]), {"alt+m", "s"})
        .keys("E is maximised", [&] { return children[3]->isZoomed(); }, {"alt+m", "2"})
        .keys("C is active", active(c), {"alt+m", "3"})
        .keys("D is active", active(d), {"alt+m", "4"})
        .keys("E is active", active(children[3]), {"alt+m", "3"})
        .keys("D is active", active(d), {"alt+m", "2"})
        .expect("C is active, maximised", [&] { return active(c)() && c->isZoomed(); });
    ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();

    ChildActivations seen(m_frame->mdiArea());
    ReaderScript closing;
    closing.keys("C is active", active(c), {"alt+m", "o"})
        .expect("D is the active view, maximised, with the keys",
                [&] { return active(d)() && d->isZoomed() && d->controlHasFocus() && m_frame->children().size() == 3u; });
    ASSERT_TRUE(closing.run()) << "waited in vain: " << closing.stuckAt().toStdString() << "; the active view is "
                               << (m_frame->activeChild() ? m_frame->activeChild()->caption().toStdString() : "none");
    for (const QPointer<QMdiSubWindow>& sub : seen.activated)
        EXPECT_EQ(sub.data(), d->frameWidget()) << "activated on the way: " << (sub ? sub->windowTitle().toStdString() : "?");
}

// Every kind of child of the frame, maximised and closed by a road a reader takes: the close box
// among its buttons in the menu bar, its system menu's Close (from its icon at the left of the menu
// bar) or that item's key Ctrl+W, Compare's "Close active view", its own Cancel. The child activated
// before it comes, maximised, in one step (no other child activated on the way), with the keys and
// its buttons in the menu bar. The browser window's CLOSE cascades the views, which restores it
// before it goes: it too hands over a maximised child.
TEST_F(KeysAndActivationOnScreen, AMaximisedChildClosedByAnyRoadLeavesItsPlaceMaximised)
{
    webtest::LoopbackHttpServer server;
    server.addPage("/search.htm", "<html><head><title>A search page</title></head><body><p>Search.</p></body></html>");
    qputenv(web::kSearchPageVariable, server.url("/search.htm").toUtf8());
    QMenuBar* bar = m_frame->mainWindow()->menuBar();
    const auto sub = [](gui::Window* w) { return qobject_cast<QMdiSubWindow*>(w->frameWidget()); };

    // The reader opens a child with the frame's menu keys: it becomes the active view.
    const auto openByKeys = [this](const QStringList& keys, const char* name, int within = onscreen::kWindow) -> gui::Window* {
        ReaderScript reader;
        reader.keys("the frame is active, no menu open", [this] { return frameActive() && !menuOpen(); }, keys)
            .expect(QStringLiteral("%1 is the active view").arg(name), activeWindowIs(name));
        EXPECT_TRUE(reader.run(within)) << "waited in vain: " << reader.stuckAt().toStdString();
        return activeWindowIs(name)() ? m_driver.findWindow(name) : nullptr;
    };
    const auto picker = [=] { return openByKeys({"alt+i", "p"}, "PTDATAWINDOW"); };
    const auto view = [this, picker]() -> gui::Window* {
        if (!picker())
            return nullptr;
        m_driver.doubleClick(m_driver.window("TABCONTROL1_PAGE1"), "SCANLIST", 1);
        return waitFor(activeWindowIs("PROBEYIELDALT")) ? m_driver.findWindow("PROBEYIELDALT") : nullptr;
    };
    const auto journals = [=] { return openByKeys({"alt+i", "e"}, "VIEWJOURNALS"); };
    const auto disciplinary = [=] { return openByKeys({"alt+i", "d"}, "DISC3VIEWS"); };
    const auto browser = [this, openByKeys]() -> gui::Window* {
        gui::Window* opened = openByKeys({"alt+i", "s"}, "BROWSER");
        return opened && waitFor([opened] { return opened->caption() == "A search page"; }, onscreen::kPage) ? opened : nullptr;
    };
    const auto navigator = [this] { return openNavigator(); };

    // Roads that close the maximised active child.
    const auto byMenuBarCloseBox = [bar, sub](gui::Window& going) { testsupport::clickMenuBarCloseBox(*bar, *sub(&going)); };
    const auto bySystemMenu = [bar, sub](gui::Window& going) { testsupport::clickSystemMenuClose(*bar, *sub(&going)); };
    const auto byKeys = [](const QStringList& keys) { return [keys](gui::Window&) { testsupport::realKeys(keys); }; };

    struct Case {
        const char* meaning;
        std::vector<std::function<gui::Window*()>> open; // in turn; the last goes, the one before takes its place
        std::function<void(gui::Window&)> close;
    };
    const std::vector<Case> cases = {
        {"the browser over the navigator, the menu bar's close box", {navigator, browser}, byMenuBarCloseBox},
        {"the browser over the navigator, the system menu's Close", {navigator, browser}, bySystemMenu},
        {"the browser over the navigator, Ctrl+W", {navigator, browser}, byKeys({"ctrl+w"})},
        {"the navigator over a compare view, its Cancel", {view, navigator}, byKeys({"alt+c"})},
        {"the navigator over a compare view, the menu bar's close box", {view, navigator}, byMenuBarCloseBox},
        {"a compare view over the picker, the menu bar's close box", {view}, byMenuBarCloseBox},
        {"a compare view over the picker, Compare, Close active view", {view}, byKeys({"alt+m", "o"})},
        {"a compare view over the picker, Ctrl+W", {view}, byKeys({"ctrl+w"})},
        {"the picker over the e-journal window, its Cancel", {journals, picker}, byKeys({"alt+c"})},
        {"the picker over the e-journal window, Compare, Close active view", {journals, picker}, byKeys({"alt+m", "o"})},
        {"the e-journal window over the picker, its Cancel", {picker, journals}, byKeys({"alt+c"})},
        {"the e-journal window over the picker, the menu bar's close box", {picker, journals}, byMenuBarCloseBox},
        {"the disciplinary window over the e-journal window, its Cancel", {journals, disciplinary}, byKeys({"alt+c"})},
        {"the disciplinary window over the picker, the system menu's Close", {picker, disciplinary}, bySystemMenu},
        {"the disciplinary window over the picker, Ctrl+W", {picker, disciplinary}, byKeys({"ctrl+w"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        std::vector<gui::Window*> opened;
        for (const auto& open : c.open) {
            gui::Window* window = open();
            ASSERT_NE(window, nullptr) << "a window did not open";
            opened.push_back(window);
        }
        // A compare view opened from the picker leaves the picker beneath it.
        gui::Window* going = opened.back();
        gui::Window* next = opened.size() > 1 ? opened[opened.size() - 2] : m_driver.findWindow("PTDATAWINDOW");
        ASSERT_NE(next, nullptr);
        // The browser window opens maximised; the others are maximised with Compare, "Show as full screen".
        ReaderScript maximising;
        if (!going->isZoomed())
            maximising.keys("the going child is active",
                            [&] { return m_frame->activeChild() == going && frameActive() && !menuOpen(); }, {"alt+m", "s"});
        maximising.expect("it is maximised, its buttons in the menu bar",
                          [&] { return going->isZoomed() && testsupport::menuBarCloseBox(*bar, *sub(going)).has_value(); });
        ASSERT_TRUE(maximising.run()) << "waited in vain: " << maximising.stuckAt().toStdString();
        rest(200);

        ChildActivations seen(m_frame->mdiArea());
        const QPointer<gui::Window> goingWindow(going);
        c.close(*going);
        const auto handedOver = [&] {
            return !goingWindow && m_frame->activeChild() == next && frameActive() && next->isZoomed() && next->controlHasFocus()
                && testsupport::menuBarCloseBox(*bar, *sub(next)).has_value();
        };
        EXPECT_TRUE(waitFor(handedOver)) << "gone: " << !goingWindow << "; the active view: "
                                         << (m_frame->activeChild() ? m_frame->activeChild()->name().toStdString() : "none")
                                         << ", maximised: " << next->isZoomed() << ", with the keys: " << next->controlHasFocus();
        rest(200);
        for (const QPointer<QMdiSubWindow>& activated : seen.activated)
            EXPECT_EQ(activated.data(), sub(next)) << "activated on the way: " << (activated ? activated->windowTitle().toStdString() : "?");
        EXPECT_TRUE(handedOver());
        if (&c == &cases.front())
            screenshot("maximised-browser-closed-by-the-menu-bar-close-box");
        for (gui::Window* child : m_frame->children())
            child->endWindow();
        rest(100);
    }
    qunsetenv(web::kSearchPageVariable);
}

// The source viewer closes on any key or click, and only that: Alt alone is no key; Alt+F4, Alt
// held first as a person types it, closes the viewer, not the frame; a key held down or a click
// that closes it does nothing in the navigator beneath, which has the keys again.
TEST_F(KeysAndActivationOnScreen, TheSourceViewerClosesAloneAndItsKeyActsNowhereElse)
{
    gui::Window* navigatorUp = openNavigator();
    ASSERT_TRUE(navigatorUp);
    gui::Window& navigator = *navigatorUp;
    QTreeWidget* tree = navigator.control<gui::TreeView>("TREEVIEW1").tree();
    const auto article = [tree] { return firstLine(tree, isArticle); };
    const auto citation = [tree] { return firstLine(tree, isCitation); };
    const auto pointAt = [tree](QTreeWidgetItem* item) { return pointAtLine(tree, item); };
    const auto viewerUp = activeWindowIs("SOURCEONLY");
    const auto navigatorHasTheKeys = [this, &navigator] {
        return !m_driver.findWindow("SOURCEONLY") && frameActive() && m_frame->activeChild() == &navigator
            && navigator.controlHasFocus();
    };

    struct Road {
        const char* meaning;
        std::function<void()> close;
    };
    const std::vector<Road> roads = {
        {"Alt held, then F4",
         [] {
             testsupport::xdotool({"keydown", "alt"});
             QTest::qWait(150);
             testsupport::xdotool({"key", "F4"});
             testsupport::xdotool({"keyup", "alt"});
         }},
        {"Down held", [] { holdKey("Down"); }},
        // Return and Enter would press the navigator's default button, Fetch, which opens the
        // article's page and writes the trace.
        {"Return held", [] { holdKey("Return"); }},
        {"keypad Enter held", [] { holdKey("KP_Enter"); }},
        {"a click on another line of the tree", [&] { testsupport::realClick(pointAt(tree->topLevelItem(0))); }},
        // A double click on a citation opens a view of its term; here its first click closes the
        // viewer, and the second is a click of its own: it picks the line and opens nothing.
        {"a double click on a citation", [&] { testsupport::realClick(pointAt(citation()), 2); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.meaning);
        QString picked;
        std::map<QString, QByteArray> tables;
        ReaderScript reader;
        reader.act("the navigator lists an article", [&] { return navigatorHasTheKeys() && article(); },
                   [&] {
                       picked = article()->text(0);
                       testsupport::realClick(pointAt(article()));
                   })
            .keys("an article is picked",
                  [&] {
                      return tree->currentItem() && tree->currentItem()->text(0) == picked
                          && navigator.control("VIEWSOURCEBUTTON").widget()->isVisible();
                  },
                  {"alt+v"})
            .keys("the viewer is up", viewerUp, {"alt"})
            .act("Alt alone leaves it up", [&] { rest(300); return viewerUp(); },
                 [&] {
                     tables = folderBytes();
                     road.close();
                 })
            .expect("the viewer is gone, the navigator has the keys", navigatorHasTheKeys);
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString() << [&]() -> std::string {
            if (m_driver.findWindow("AFFILLSTART") != &navigator)
                return std::string("; the navigator went; the viewer ") + (m_driver.findWindow("SOURCEONLY") ? "is up" : "went")
                    + (m_driver.findWindow("BROWSER") ? ", a page opened" : "") + ", views: "
                    + std::to_string(m_driver.windows("PROBEYIELDALT").size());
            return "; the tree's line: " + (tree->currentItem() ? tree->currentItem()->text(0).toStdString() : "none")
                + ", View source on show: " + (navigator.control("VIEWSOURCEBUTTON").widget()->isVisible() ? "yes" : "no");
        }();
        rest(300);
        EXPECT_TRUE(m_frame->mainWindow()->isVisible()) << "the frame went";
        EXPECT_FALSE(m_driver.quitCalled());
        ASSERT_TRUE(m_driver.windows("PROBEYIELDALT").empty()) << "a view opened";
        ASSERT_FALSE(m_driver.findWindow("BROWSER")) << "a page opened";
        ASSERT_EQ(m_driver.findWindow("AFFILLSTART"), &navigator) << "the navigator went";
        EXPECT_EQ(m_frame->children().size(), 1u) << "another window is on show";
        EXPECT_TRUE(folderBytes() == tables) << "the closing input wrote to the tables";
        if (std::string_view(road.meaning) != "a double click on a citation") {
            EXPECT_EQ(tree->currentItem() ? tree->currentItem()->text(0).toStdString() : "none", picked.toStdString())
                << "the closing input acted in the navigator";
        }
    }
}

// The boxes that came up while it lived, answered at once (a key that reached a hidden control
// may ask something).
struct BoxesShown {
    BoxesShown()
    {
        gui::setBoxResponder([this](const gui::TextBox& box) {
            texts << box.text();
            return gui::Answer::Ok;
        });
    }
    ~BoxesShown() { gui::setBoxResponder({}); }
    QStringList texts;
};

// A key held past the auto-repeat delay on a box or dialog it closes, over the navigator with a
// citation picked (Return there presses its default button, Fetch, which opens a view and writes
// the trace): the window closes and nothing of the key acts in the navigator.
TEST_F(KeysAndActivationOnScreen, AKeyHeldOnABoxOrDialogThatItClosesActsNotInTheNavigatorBeneath)
{
    gui::Window* navigatorUp = openNavigator();
    ASSERT_TRUE(navigatorUp);
    gui::Window& navigator = *navigatorUp;
    QTreeWidget* tree = navigator.control<gui::TreeView>("TREEVIEW1").tree();
    QTreeWidgetItem* citation = firstLine(tree, isCitation);
    ASSERT_NE(citation, nullptr) << "the navigator lists no citation";
    const auto navigatorHasTheKeys = [&] {
        return !QApplication::activeModalWidget() && frameActive() && m_frame->activeChild() == &navigator
            && tree->hasFocus() && tree->currentItem() == citation && navigator.control("FETCHBUTTON").widget()->isEnabled();
    };
    ReaderScript picking;
    picking.act("the navigator has the keys", [&] { return frameActive() && navigator.controlHasFocus(); },
                [&] { testsupport::realClick(pointAtLine(tree, citation)); })
        .expect("a citation is picked", navigatorHasTheKeys);
    ASSERT_TRUE(picking.run()) << "waited in vain: " << picking.stuckAt().toStdString();

    const auto aboutBox = [] { testsupport::realKeys({"alt+h", "a"}); };
    const auto messageBox = [&navigator] {
        QTimer::singleShot(0, &navigator, [&navigator] {
            gui::messageBox(&navigator, QStringLiteral("Velmoran"), QStringLiteral("A message over the navigator."));
        });
    };
    struct Road {
        const char* meaning;
        std::function<void()> open;
        std::function<bool()> up;
        const char* key;
    };
    const std::vector<Road> roads = {
        {"the about box, Return", aboutBox, activeWindowIs("_HELPABOUT"), "Return"},
        {"the about box, keypad Enter", aboutBox, activeWindowIs("_HELPABOUT"), "KP_Enter"},
        {"the about box, Escape", aboutBox, activeWindowIs("_HELPABOUT"), "Escape"},
        // OK's mnemonic, which in the frame opens the Browse menu.
        {"the about box, Alt+O", aboutBox, activeWindowIs("_HELPABOUT"), "alt+o"},
        {"a message box, Return", messageBox, [] { return boxActive(); }, "Return"},
        {"a message box, keypad Enter", messageBox, [] { return boxActive(); }, "KP_Enter"},
        {"a message box, Escape", messageBox, [] { return boxActive(); }, "Escape"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.meaning);
        std::map<QString, QByteArray> tables;
        ReaderScript reader;
        reader.act("the navigator has the keys, a citation picked", navigatorHasTheKeys, road.open)
            .act("the window is up", road.up,
                 [&] {
                     tables = folderBytes();
                     holdKey(road.key);
                 })
            .expect("it is gone, the navigator has the keys", [&] {
                return !m_driver.findWindow("_HELPABOUT") && !boxActive() && navigatorHasTheKeys();
            });
        reader.expect("no menu opened", [] {
            rest(300);
            return !menuOpen();
        });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
        ASSERT_TRUE(m_driver.windows("PROBEYIELDALT").empty()) << "the navigator fetched: a view opened";
        ASSERT_FALSE(m_driver.findWindow("BROWSER")) << "the navigator fetched: a page opened";
        ASSERT_EQ(m_frame->children().size(), 1u) << "another window is on show";
        EXPECT_TRUE(navigatorHasTheKeys());
        EXPECT_TRUE(folderBytes() == tables) << "the key wrote to the tables";
    }
}

// A key held on a message box that it closes, over the add-a-site dialog with the keys in its
// address box: the box closes, and nothing of the key is typed into the address. Space on the box's
// button acts on its release, Return and Enter on their press.
TEST_F(KeysAndActivationOnScreen, AKeyHeldOnABoxThatItClosesTypesNothingIntoTheEditBoxBeneath)
{
    const auto address = [this]() -> gui::SingleLineEdit& {
        return m_driver.window("ADD_ADDITION").control<gui::SingleLineEdit>("SINGLELINEEDIT2");
    };
    const auto dialogHasTheKeys = [&] {
        return activeWindowIs("ADD_ADDITION")() && !boxActive() && address().hasFocus();
    };
    ReaderScript opening;
    opening.act("the frame is active", [this] { return frameActive(); },
                [this] { m_driver.chooseMenuItem(*m_frame, app::menuid::DisciplineProbe); })
        .keys("the disciplinary window has the keys",
              [this] {
                  gui::Window* window = m_driver.findWindow("DISC3VIEWS");
                  return window && frameActive() && m_frame->activeChild() == window && window->controlHasFocus();
              },
              {"alt+a"})
        .act("the add-a-site dialog is up", activeWindowIs("ADD_ADDITION"),
             [] { testsupport::realText("A site"); })
        .keys("the description is typed",
              [this] {
                  return m_driver.window("ADD_ADDITION").control<gui::SingleLineEdit>("SINGLELINEEDIT1").text() == "A site";
              },
              {"Tab"})
        .act("the address box has the keys", [&] { return address().hasFocus(); }, [] { testsupport::realText("ftp://x"); })
        .expect("the address is typed", [&] { return address().text() == "ftp://x" && dialogHasTheKeys(); });
    ASSERT_TRUE(opening.run()) << "waited in vain: " << opening.stuckAt().toStdString();

    for (const char* key : {"space", "Return", "KP_Enter"}) {
        SCOPED_TRACE(key);
        ReaderScript reader;
        reader.keys("the dialog has the keys in its address box", dialogHasTheKeys, {"alt+a"})
            .act("the box says which addresses are kept",
                 [] { return boxActive() && qobject_cast<QPushButton*>(QApplication::focusWidget()); },
                 [key] { holdKey(key); })
            .expect("the box is gone, the dialog has the keys", dialogHasTheKeys)
            .expect("a while later", [] {
                rest(300);
                return true;
            });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
        EXPECT_TRUE(dialogHasTheKeys());
        EXPECT_EQ(address().text(), QStringLiteral("ftp://x")) << "the key was typed into the address";
    }
    m_driver.window("ADD_ADDITION").endWindow();
}

// Return held on a child of the frame whose default button closes it: it closes, and the view it
// leaves the keys to (its first control is a push button, which Return would press) stays as it
// was. The navigator's Fetch opens one view; the picker's Cancel closes only the picker.
TEST_F(KeysAndActivationOnScreen, ReturnHeldOnAChildThatItClosesActsNotInTheViewThatFollows)
{
    BoxesShown boxes;
    const auto noSoWhat = [this] { return !m_driver.findWindow("SOWHATFOCUSED") && !m_driver.findWindow("SOWHATFUZZY"); };
    {
        SCOPED_TRACE("the navigator's Fetch");
        gui::Window* navigatorUp = openNavigator();
        ASSERT_TRUE(navigatorUp);
        QTreeWidget* tree = navigatorUp->control<gui::TreeView>("TREEVIEW1").tree();
        QTreeWidgetItem* citation = firstLine(tree, isCitation);
        ASSERT_NE(citation, nullptr) << "the navigator lists no citation";
        ReaderScript reader;
        reader.act("the navigator has the keys", [&] { return frameActive() && navigatorUp->controlHasFocus(); },
                   [&] { testsupport::realClick(pointAtLine(tree, citation)); })
            .act("a citation is picked", [&] { return tree->hasFocus() && tree->currentItem() == citation; },
                 [] { holdKey("Return"); })
            .expect("a view of its term has the keys", [&] {
                const std::vector<gui::Window*> views = m_driver.windows("PROBEYIELDALT");
                return !m_driver.findWindow("AFFILLSTART") && views.size() == 1u && m_frame->activeChild() == views.front()
                    && views.front()->controlHasFocus() && frameActive();
            });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString()
                                  << "; views: " << m_driver.windows("PROBEYIELDALT").size();
        rest(300);
        EXPECT_EQ(m_driver.windows("PROBEYIELDALT").size(), 1u);
        EXPECT_TRUE(noSoWhat()) << "the view's first button was pressed";
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" / ").toStdString();
        for (gui::Window* child : m_frame->children())
            child->endWindow();
        rest(100);
    }
    {
        SCOPED_TRACE("the picker's Cancel");
        compare::PROBEYIELDALT& view = openView();
        ReaderScript reader;
        reader.keys("the view has the keys", [&] { return viewHasTheKeys(view); }, {"alt+m", "1"})
            .act("the picker has the keys",
                 [this] {
                     gui::Window* picker = m_driver.findWindow("PTDATAWINDOW");
                     return picker && m_frame->activeChild() == picker && picker->controlHasFocus() && frameActive();
                 },
                 [] { holdKey("Return"); })
            .expect("the picker is gone, the view has the keys",
                    [&] { return !m_driver.findWindow("PTDATAWINDOW") && viewHasTheKeys(view); });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
        rest(300);
        EXPECT_TRUE(noSoWhat()) << "the view's first button was pressed";
        EXPECT_EQ(m_frame->children().size(), 1u);
        EXPECT_TRUE(viewHasTheKeys(view));
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" / ").toStdString();
    }
}

// --- a minimised child -------------------------------------------------------------------------

// Keys a reader may type at a child that is only an icon: typed keys, Return, Space, arrows and the
// child's own mnemonics (the view's "&So What!", "&Last element", "&Next element"; the picker's
// hidden "&T" and "&P"); Tab and Shift+Tab last (they may go to the frame's toolbar).
const QStringList kKeysAtAnIcon{"space", "Return", "KP_Enter", "Right", "Left", "Down", "Up", "h", "alt+s",
                                "alt+l", "alt+n", "alt+t", "alt+p", "Tab", "shift+Tab"};

// Ways to show a child that is an icon again: the Compare menu's "Show as full screen", its window
// list (the child's entry), "Cascade active views".
struct ShowAgain {
    const char* meaning;
    QStringList keys;
};

// The active view shown as an icon only, the picker beneath: keys typed at it do nothing (no dialog
// opens, no page or member changes), the frame's menu keys work, and shown again it has the keys.
TEST_F(KeysAndActivationOnScreen, AMinimisedActiveViewTakesNoKeysAndHasThemWhenShownAgain)
{
    compare::PROBEYIELDALT& view = openView();
    BoxesShown boxes;
    QTabWidget* tabs = view.control<gui::TabControl>("ALTTABCONTROL1").tabs();
    const std::size_t children = m_frame->children().size();
    for (const ShowAgain& road : {ShowAgain{"Show as full screen", {"alt+m", "s"}}, ShowAgain{"the window list", {"alt+m", "2"}},
                                  ShowAgain{"cascade", {"alt+m", "v"}}}) {
        SCOPED_TRACE(road.meaning);
        const QString member = position(view);
        const int page = tabs->currentIndex();
        const auto minimisedAndActive = [this, &view] {
            return view.isIconic() && m_frame->activeChild() == &view && frameActive() && !QApplication::activeModalWidget();
        };
        ReaderScript reader;
        reader.keys("the view has the keys", [&] { return viewHasTheKeys(view); }, {"alt+m", "i"})
            .act("the view is an icon, the active view", minimisedAndActive,
                 [] {
                     testsupport::realKeys(kKeysAtAnIcon);
                     holdKey("space");
                     holdKey("Return");
                 })
            .keys("the keys did nothing",
                  [&] {
                      rest(300);
                      return minimisedAndActive() && position(view) == member && tabs->currentIndex() == page
                          && m_frame->children().size() == children && boxes.texts.isEmpty()
                          && !m_driver.findWindow("SOWHATFOCUSED") && !m_driver.findWindow("SOWHATFUZZY");
                  },
                  {"alt+m"})
            .keys("the frame's menu keys work", [] { return menuOpen(); }, {road.keys.back()})
            .expect("shown again", [&] { return !view.isIconic() && view.isVisible(); });
        viewAnswersAKey(reader, view, [] { return true; });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString() << "; the member: "
                                  << position(view).toStdString() << ", the page: " << tabs->currentIndex()
                                  << ", windows: " << m_frame->children().size() << ", boxes: " << boxes.texts.size()
                                  << ", the focus is on "
                                  << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    }
    // The canvas's own key still works at an icon: Ctrl+Tab activates the picker, with its keys.
    ReaderScript next;
    next.keys("the view has the keys", [&] { return viewHasTheKeys(view); }, {"alt+m", "i"})
        .keys("the view is an icon", [&] { return view.isIconic() && m_frame->activeChild() == &view; }, {"ctrl+Tab"})
        .expect("the picker is the active view with the keys", [this] {
            gui::Window* picker = m_driver.findWindow("PTDATAWINDOW");
            return picker && m_frame->activeChild() == picker && picker->controlHasFocus() && frameActive();
        });
    ASSERT_TRUE(next.run()) << "waited in vain: " << next.stuckAt().toStdString();
}

// The picker shown as an icon, then the view activated and closed: the picker, an icon, is the
// only child left. Keys typed at it do nothing (its page stays, its lists and box are untouched, no
// view opens); shown again, the control that had the keys has them again.
TEST_F(KeysAndActivationOnScreen, AMinimisedLastChildTakesNoKeysAndHasThemWhenShownAgain)
{
    for (const ShowAgain& road : {ShowAgain{"the window list", {"alt+m", "1"}}, ShowAgain{"Show as full screen", {"alt+m", "s"}}}) {
        SCOPED_TRACE(road.meaning);
        compare::PROBEYIELDALT& view = openView();
        BoxesShown boxes;
        gui::Window& picker = m_driver.window("PTDATAWINDOW");
        QTabWidget* tabs = picker.control<gui::TabControl>("TABCONTROL1").tabs();
        QListWidget* scan = m_driver.window("TABCONTROL1_PAGE1").control<gui::ListBox>("SCANLIST").list();
        auto* seekBox = qobject_cast<QLineEdit*>(m_driver.window("TABCONTROL1_PAGE2").control("SINGLELINEEDIT1").widget());
        QPointer<QWidget> pickerFocus;
        int row = -1;
        const auto pickerIsAnIcon = [&] { return picker.isIconic() && !m_driver.findWindow("PROBEYIELDALT") && frameActive(); };
        ReaderScript reader;
        reader.keys("the view has the keys", [&] { return viewHasTheKeys(view); }, {"alt+m", "1"})
            .act("the picker is active with the keys",
                 [&] { return m_frame->activeChild() == &picker && picker.controlHasFocus() && frameActive(); },
                 [&] {
                     pickerFocus = QApplication::focusWidget();
                     row = scan->currentRow();
                     testsupport::realKeys({"alt+m", "i"});
                 })
            .keys("the picker is an icon", [&] { return picker.isIconic(); }, {"alt+m", "2"})
            .keys("the view is active", [&] { return viewHasTheKeys(view); }, {"alt+m", "o"})
            .act("the view is gone; the picker, an icon, is left", pickerIsAnIcon,
                 [] {
                     testsupport::realKeys(kKeysAtAnIcon);
                     holdKey("Right");
                     holdKey("Return");
                 })
            .keys("the keys did nothing",
                  [&] {
                      rest(300);
                      return pickerIsAnIcon() && tabs->currentIndex() == 0 && scan->currentRow() == row && seekBox->text().isEmpty()
                          && m_frame->children().size() == 1u && boxes.texts.isEmpty();
                  },
                  road.keys)
            .expect("shown again, its control has the keys as before", [&] {
                return !picker.isIconic() && m_frame->activeChild() == &picker && frameActive() && pickerFocus
                    && QApplication::focusWidget() == pickerFocus.data() && pickerFocus->isVisible();
            });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString() << "; the page: " << tabs->currentIndex()
                                  << ", the scan list's line: " << scan->currentRow() << " (was " << row << "), the seek box: "
                                  << seekBox->text().toStdString() << ", windows: " << m_frame->children().size()
                                  << ", boxes: " << boxes.texts.size() << ", the focus is on "
                                  << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        picker.endWindow();
        rest(100);
    }
}

// The client windows the window manager manages, from the bottom of its stack to the top.
std::vector<WId> windowManagerStacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    std::vector<WId> ids;
    for (const QString& part : out.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.push_back(part.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// The windows the application owns (the probe step, the purge dialog and the two selective-removal
// dialogs) are never lost behind the frame: after a click on the frame, each is still on show
// above it.
TEST_F(KeysAndActivationOnScreen, AWindowTheApplicationOwnsStaysAboveTheFrameAfterAClickOnIt)
{
    struct Owned {
        const char* name;
        bool modal;
    };
    const std::vector<Owned> windows = {{"BEGINNING", false}, {"ZAPHISTORY", true}, {"SELECTFREQ", false}, {"SELECTURLS", false}};
    for (const Owned& owned : windows) {
        SCOPED_TRACE(owned.name);
        ReaderScript reader;
        if (std::string_view(owned.name) == "BEGINNING") {
            // The road a reader takes: the search dialog, a word searched.
            reader.keys("the frame is active", [this] { return frameActive(); }, {"alt+i", "n"})
                .keys("the search dialog is up", activeWindowIs("INITIAL"), kSearchWord)
                .expect("the probe step is up", [this] { return probeStepListsTerms(); });
        } else {
            // Made as the frame and the purge dialog make them: with the application as owner.
            reader.act("the frame is active", [this] { return frameActive(); },
                       [name = owned.name] {
                           // Queued: the purge dialog's modal loop runs beneath the script, which goes on in it.
                           QTimer::singleShot(0, [name] { app::createWindowByName(name, nullptr)->show(); });
                       });
            reader.expect("the window is up", activeWindowIs(owned.name));
        }
        const auto onShowAboveTheFrame = [this, name = owned.name] {
            gui::Window* window = m_driver.findWindow(name);
            if (!window || !window->isVisible())
                return false;
            const std::vector<WId> stack = windowManagerStacking();
            const auto frameAt = std::find(stack.begin(), stack.end(), main()->winId());
            const auto windowAt = std::find(stack.begin(), stack.end(), window->frameWidget()->winId());
            return frameAt != stack.end() && windowAt != stack.end() && windowAt > frameAt;
        };
        reader.act("it lies above the frame", onShowAboveTheFrame,
                   [this] {
                       QWidget* bar = m_frame->mainWindow()->statusBar();
                       testsupport::realClick(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)));
                   })
            .act("after a click on the frame it is still on show above it",
                 [&, onShowAboveTheFrame] {
                     rest(500); // the window manager has dealt with the click
                     return onShowAboveTheFrame();
                 },
                 [this, name = owned.name] { m_driver.window(name).endWindow(); })
            .expect("it is gone", [this, name = owned.name] { return !m_driver.findWindow(name); });
        ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString();
    }
}

// A fresh window starts with the keyboard in a control on show: the picker in its scan list (the
// seek page's box takes it when that page comes on show), a view fresh from the picker on a
// control of its page on show.
TEST_F(KeysAndActivationOnScreen, AFreshWindowHasTheKeysInAControlOnShow)
{
    const auto focusOnShowIn = [this](const char* name) {
        return [this, name] {
            gui::Window* window = m_driver.findWindow(name);
            QWidget* focus = QApplication::focusWidget();
            return window && frameActive() && m_frame->activeChild() == window && focus && focus->isVisible()
                && window->surface()->isAncestorOf(focus);
        };
    };
    QListWidget* scan = nullptr;
    QLineEdit* seekBox = nullptr;
    ReaderScript reader;
    reader.keys("the frame is active", [this] { return frameActive(); }, {"alt+i", "p"})
        .keys("the picker has the keys in a control on show", focusOnShowIn("PTDATAWINDOW"), {"Down"})
        .keys("Down picks the first term of the scan list",
              [&] {
                  scan = m_driver.window("TABCONTROL1_PAGE1").control<gui::ListBox>("SCANLIST").list();
                  seekBox = qobject_cast<QLineEdit*>(m_driver.window("TABCONTROL1_PAGE2").control("SINGLELINEEDIT1").widget());
                  return scan->hasFocus() && scan->currentRow() == 0 && scan->item(0)->isSelected();
              },
              {"Down"})
        .keys("Down the second; the box out of sight stays empty",
              [&] { return scan->currentRow() == 1 && seekBox && seekBox->text().isEmpty(); }, {"alt+t"})
        .keys("the seek page comes on show with the keys in its box", [&] { return seekBox->isVisible() && seekBox->hasFocus(); },
              {"h"})
        .expect("the letter is typed into it", [&] { return seekBox->text() == "h"; });
    ASSERT_TRUE(reader.run()) << "waited in vain: " << reader.stuckAt().toStdString() << "; the focus is on "
                              << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");

    m_driver.doubleClick(m_driver.window("TABCONTROL1_PAGE1"), "SCANLIST", 1);
    ASSERT_TRUE(waitFor(focusOnShowIn("PROBEYIELDALT"))) << "the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
}

} // namespace
