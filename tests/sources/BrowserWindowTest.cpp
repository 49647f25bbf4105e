/*
 * Tests the browser window itself: what opening through the hand-off sets up, how the window
 * places itself, and how the fake control's events reach the caption, the state object, the
 * frame's status bar and the history box. The URL history is one list in app::state(), newest
 * entry first. Back, Forward, Home, the history box and the opening of a second window all read or
 * replace that list. Tests clear the control's recorded calls and then compare the navigations the
 * window asked for.
 */
#include "BrowserFixture.h"

#include "platform/gui/Animation.h"
#include "platform/gui/StatusBar.h"
#include "sources/HISTORYBOX.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace browsertest;

const std::string kU = "http://127.0.0.1/u.htm";
const std::string kV = "http://127.0.0.1/v.htm";
const std::string kW = "http://127.0.0.1/w.htm";

// Copies the state's URL history in its own order, newest first, for comparison with QStringList
// values.
QStringList history()
{
    QStringList entries;
    for (const auto& entry : app::state().aUrlHistory)
        entries << QString::fromStdString(entry);
    return entries;
}

TEST_F(BrowserTest, OpeningNavigatesToTheHandedOffUrlAndGreysTheButtonsUntilTheFirstDownload)
{
    sources::BROWSER& browser = open(kU);

    EXPECT_EQ(control().calls(), QStringList({"Navigate " + QString::fromStdString(kU)}));
    EXPECT_EQ(browser.cHomeUrl(), QString::fromStdString(kU));
    EXPECT_TRUE(browser.isZoomed());
    // The caption stays empty until the control reports a title.
    EXPECT_EQ(browser.caption(), "");
    EXPECT_FALSE(app::state().lCompareMode);
    EXPECT_FALSE(m_frame->toolBar()->isShown()) << "the frame's own toolbar is hidden";
    EXPECT_EQ(m_frame->commandWindow(), &browser) << "the frame shows the browser's menu and toolbar";
    EXPECT_EQ(history(), QStringList({QString::fromStdString(kU)}));
    EXPECT_EQ(m_driver.shown(browser, "HISTORYBOX"), QString::fromStdString(kU));

    for (const int button : kBrowserButtons) {
        // Until the first download completes, only the compare and cancel buttons are enabled.
        const bool always = button == id::BrowserCompare || button == id::BrowserCancel;
        EXPECT_EQ(buttonEnabled(browser, button), always) << button;
    }
    auto& animation = browser.oDownloadAnimation();
    // The download animation plays from the begin event until the complete event, which also
    // enables every button.
    control().fireDownloadBegin();
    EXPECT_TRUE(animation.isPlaying());
    control().fireDownloadComplete();
    EXPECT_FALSE(animation.isPlaying());
    for (const int button : kBrowserButtons)
        EXPECT_TRUE(buttonEnabled(browser, button)) << button;
}

TEST_F(BrowserTest, WindowPlacesItselfOneCascadeStepPerListedChild)
{
    open(kU);
    open(kV);
    open(kW);
    ASSERT_EQ(m_frame->children().size(), 3u);
    const int canvasHeight = m_frame->canvasArea().height();

    // With three windows already listed, the new one is the fourth. Its width is fixed at 625 and
    // its height is two thirds of the canvas, rounded down by integer division.
    auto* fourth = new sources::BROWSER(m_frame); // n = 4: three listed, and the new window
    EXPECT_EQ(fourth->origin(), QPoint(80, 80));
    EXPECT_EQ(fourth->size(), QSize(625, canvasHeight * 2 / 3));
    fourth->show(gui::ShowState::Zoomed);
    m_driver.settle();
    EXPECT_TRUE(fourth->isZoomed());
}

TEST_F(BrowserTest, TitleChangeSetsCaptionGlobalsAndHistory)
{
    // Runs the same load twice: the page title replaces cBrowserClipText only when lClipPageTitle
    // is on.
    for (const bool clip : {true, false}) {
        SCOPED_TRACE(clip ? "titles clipped" : "titles not clipped");
        app::State& s = app::state();
        s.cBrowserClipText = "citation";
        s.lClipPageTitle = clip;
        sources::BROWSER& browser = open(kU);
        control().loadPage(QString::fromStdString(kV), "Page V");
        m_driver.settle();

        EXPECT_EQ(browser.caption(), "Page V");
        EXPECT_EQ(s.cPageTitle, "Page V");
        EXPECT_EQ(s.cPageUrl, kV);
        EXPECT_EQ(s.cBrowserClipText, clip ? "Page V" : "citation");
        EXPECT_EQ(history(), QStringList({QString::fromStdString(kV), QString::fromStdString(kU)}));
        EXPECT_EQ(m_driver.lines(browser, "HISTORYBOX"),
                  QStringList({QString::fromStdString(kV), QString::fromStdString(kU)}));
        // The window is destroyed so that the second pass opens a fresh one through the hand-off.
        browser.destroy();
        m_driver.settle();
    }
}

TEST_F(BrowserTest, EmptyStatusTextLeavesOneBlank)
{
    open(kU);
    control().fireStatusTextChange("http://127.0.0.1/link.htm");
    EXPECT_EQ(m_frame->statusBar()->message(), "http://127.0.0.1/link.htm");
    // An empty status text is shown as a single space.
    control().fireStatusTextChange("");
    EXPECT_EQ(m_frame->statusBar()->message(), " ");
}

TEST_F(BrowserTest, BackForwardAndHomeFollowTheOneHistory)
{
    const QString u = QString::fromStdString(kU), v = QString::fromStdString(kV), w = QString::fromStdString(kW);
    sources::BROWSER& browser = open(kU);
    // The window opened on U and then loads V, so V is newest and U is behind it.
    control().loadPage(u, "U");
    control().loadPage(v, "V");
    control().fireDownloadComplete();
    control().clearCalls();

    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserBack));
    EXPECT_EQ(control().calls(), QStringList({"Navigate " + u}));
    control().loadPage(u, "U");
    // After Back the box lists only U; after Forward it lists V and U again.
    EXPECT_EQ(m_driver.lines(browser, "HISTORYBOX"), QStringList({u}));

    control().clearCalls();
    ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::Forward));
    EXPECT_EQ(control().calls(), QStringList({"Navigate " + v}));
    control().loadPage(v, "V");
    EXPECT_EQ(m_driver.lines(browser, "HISTORYBOX"), QStringList({v, u}));

    control().clearCalls();
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserForward));
    // After Forward, V is the front entry, so a second Forward asks the control for nothing.
    EXPECT_TRUE(control().calls().isEmpty()) << "forward on the front entry goes nowhere";

    control().loadPage(w, "W");
    control().clearCalls();
    // Home goes to cHomeUrl, the URL the window opened with, not to the last page loaded.
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserHome));
    EXPECT_EQ(control().calls(), QStringList({"Navigate " + u}));
}

TEST_F(BrowserTest, ASecondWindowStartsTheHistoryAfreshAndTheFirstStepsThroughIt)
{
    const QString u = QString::fromStdString(kU), v = QString::fromStdString(kV), w = QString::fromStdString(kW);
    sources::BROWSER& first = open(kU);
    control(0).loadPage(v, "V");
    sources::BROWSER& second = open(kW);
    // The second hand-off replaces the shared history with its own URL, while the first window's
    // box keeps the list it showed.
    EXPECT_EQ(history(), QStringList({w}));
    EXPECT_EQ(m_driver.lines(first, "HISTORYBOX"), QStringList({v, u})) << "the old box keeps its list";

    control(0).clearCalls();
    // With one entry in the history, BACK in the first window has nowhere to go.
    first.send("BACK");
    EXPECT_TRUE(control(0).calls().isEmpty());

    // Once the second window has loaded Y, the shared history is Y then W, so BACK in the first
    // window goes to W. Each window keeps its own home URL.
    control(1).loadPage("http://127.0.0.1/y.htm", "Y");
    first.send("BACK");
    EXPECT_EQ(control(0).calls(), QStringList({"Navigate " + w})) << "the first window goes to the second's page";
    EXPECT_TRUE(control(1).calls().size() == 1);
    EXPECT_EQ(first.cHomeUrl(), u);
    EXPECT_EQ(second.cHomeUrl(), w);
}

TEST_F(BrowserTest, ReloadCancelAndSearchGoToTheControl)
{
    open(kU);
    control().fireDownloadComplete();
    control().clearCalls();
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserRefresh));
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserCancel));
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserSearch));
    EXPECT_EQ(control().calls(), QStringList({"Refresh", "Stop", "GoSearch"}));
}

TEST_F(BrowserTest, FrameSearchOpensAWindowOnTheLastUrlThenTheSearchPage)
{
    m_frame->send("GOSEARCH");
    m_driver.settle();
    auto& browser = static_cast<sources::BROWSER&>(m_driver.window("BROWSER"));
    // With no URL handed off, the window navigates to an empty address and then asks for the
    // search page, and the history holds one empty entry.
    EXPECT_EQ(control().calls(), QStringList({"Navigate ", "GoSearch"}));
    EXPECT_EQ(browser.cHomeUrl(), "");
    EXPECT_EQ(history(), QStringList({""}));
}

TEST_F(BrowserTest, EnterInTheHistoryBoxNavigatesAndEntersTheHistoryAtOnce)
{
    const QString u = QString::fromStdString(kU);
    sources::BROWSER& browser = open(kU);
    auto& box = browser.oHistoryBox();
    QLineEdit* edit = box.combo()->lineEdit();
    ASSERT_NE(edit, nullptr);
    control().clearCalls();

    m_driver.type(browser, "HISTORYBOX", "http://127.0.0.1/typed.htm");
    // Return navigates to the typed text and puts it at the front of the history at once, before
    // any page loads.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(control().calls(), QStringList({"Navigate http://127.0.0.1/typed.htm"}));
    EXPECT_EQ(history(), QStringList({"http://127.0.0.1/typed.htm", u}));

    control().clearCalls();
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_F4);
    m_driver.settle();
    // F4 opens the list, so it is closed before the check; none of these keys asked for a
    // navigation.
    box.combo()->hidePopup();
    EXPECT_TRUE(control().calls().isEmpty()) << "arrow keys and F4 navigate nowhere";
}

TEST_F(BrowserTest, AChoiceFromTheListNavigatesWithoutMovingTheHistory)
{
    const QString u = QString::fromStdString(kU), v = QString::fromStdString(kV);
    sources::BROWSER& browser = open(kU);
    control().loadPage(v, "V");
    control().clearCalls();

    // Choosing an entry navigates to it, and nUrlHistoryPos reads 1 right after the choice.
    m_driver.select(browser, "HISTORYBOX", 2);
    EXPECT_EQ(control().calls(), QStringList({"Navigate " + u}));
    EXPECT_EQ(app::state().nUrlHistoryPos, 1);
    control().loadPage(u, "U");
    // When the chosen page loads, it is entered again at the front, so U appears twice.
    EXPECT_EQ(history(), QStringList({u, v, u})) << "the chosen entry is entered again";
}

// The beginning of an address in the history, typed key by key and confirmed with Return, opens
// as typed: nothing fills in the rest of the entry, nor puts an entry in its place when the
// reader leaves the box and comes back.
TEST_F(BrowserTest, ATypedBeginningOfAnEntryOpensAsTyped)
{
    struct Case {
        const char* meaning;
        QString visited;
        QString typed;
        bool leaves; // the focus goes elsewhere and comes back before Return
    };
    // Each case types text that an earlier entry begins with, or an entry that differs only in
    // letter case; the typed text must be what gets navigated and entered.
    const Case cases[] = {
        {"the site's front page after one of its pages", "http://127.0.0.1:8000/a.html", "http://127.0.0.1:8000/",
         false},
        {"a page after the same page with a query", "http://127.0.0.1:8000/other.html?sa",
         "http://127.0.0.1:8000/other.html", false},
        {"an entry in other letter cases, the box left meanwhile", "http://127.0.0.1:8000/Page.html",
         "http://127.0.0.1:8000/page.html", true},
    };
    sources::BROWSER& browser = open(kU);
    QLineEdit* edit = browser.oHistoryBox().combo()->lineEdit();
    ASSERT_NE(edit, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        control().loadPage(c.visited, "Visited");
        ASSERT_EQ(history().value(0), c.visited);
        control().clearCalls();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        if (c.leaves) {
            edit->clearFocus();
            edit->setFocus();
        }
        EXPECT_EQ(edit->text(), c.typed);
        // Selected text here would be a completion added after the typed characters.
        EXPECT_FALSE(edit->hasSelectedText()) << edit->selectedText().toStdString();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(control().calls(), QStringList{"Navigate " + c.typed});
        EXPECT_EQ(history().value(0), c.typed);
    }
}

// Up and Down in the box walk the listed history from the entry on show, the current one, and
// navigate nowhere.
TEST_F(BrowserTest, UpAndDownWalkTheHistoryFromTheEntryOnShow)
{
    const QString u = QString::fromStdString(kU), v = QString::fromStdString(kV), w = QString::fromStdString(kW);
    sources::BROWSER& browser = open(kU);
    control().loadPage(v, "V");
    control().loadPage(w, "W");
    control().clearCalls();
    QLineEdit* edit = browser.oHistoryBox().combo()->lineEdit();
    ASSERT_EQ(edit->text(), w);
    // Up on the newest entry stays on W, and Down past the oldest stays on U; each step only
    // changes the text shown.
    const std::pair<Qt::Key, QString> steps[] = {
        {Qt::Key_Up, w}, {Qt::Key_Down, v}, {Qt::Key_Down, u}, {Qt::Key_Down, u}, {Qt::Key_Up, v},
    };
    for (const auto& [key, shown] : steps) {
        QTest::keyClick(edit, key);
        EXPECT_EQ(edit->text(), shown);
    }
    EXPECT_TRUE(control().calls().isEmpty());
}

// A refused address is said in the status bar whichever road asked for it, and the engine's
// empty status text as a page arrives does not wipe the report out: the frame's "Search the
// web" opens its window on the blank page and asks for the search page at once.
TEST_F(BrowserTest, ARefusedSearchPageIsSaidInTheStatusBarAndStaysWhileTheBlankPageArrives)
{
    // The message names the refused address; later status texts must not replace it while the
    // blank page loads.
    const QString said = "Velmoran cannot open this address: file:///etc/hostname";
    m_frame->send("GOSEARCH");
    m_driver.settle();
    ASSERT_EQ(control().calls(), QStringList({"Navigate ", "GoSearch"}));
    gui::StatusBar& status = *m_frame->statusBar();

    control().fireNavigationRefused("file:///etc/hostname");
    EXPECT_EQ(status.message(), said);
    control().fireStatusTextChange("http://127.0.0.1/link.htm");
    // A non-empty status text before the page loads still leaves the refusal on show.
    EXPECT_EQ(status.message(), said) << "the pointer is still on the refused link";

    // The blank page asked for before the search page arrives.
    control().fireDownloadBegin();
    control().fireStatusTextChange("");
    control().fireTitleChange("about:blank");
    // Completing the blank page's download keeps the message; the next status text after it
    // replaces the message as usual.
    control().fireDownloadComplete();
    EXPECT_EQ(status.message(), said);

    // The pointer on a link and off it again: the page's status texts as always.
    control().fireStatusTextChange("http://127.0.0.1/link.htm");
    EXPECT_EQ(status.message(), "http://127.0.0.1/link.htm");
    control().fireStatusTextChange("");
    EXPECT_EQ(status.message(), " ");
}

} // namespace
