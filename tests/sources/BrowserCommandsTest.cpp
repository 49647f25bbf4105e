/*
 * Drives the browser window's toolbar and menu commands through the shared fixture. It checks what
 * they do to the state object, the trace table, the clipboard and the windows they open. Each test
 * loads a page through the fake control, then registers an answer for the expected modal dialog
 * with whenModal before pressing the button or choosing the item that raises it. unexpectedModals
 * then shows that no other dialog appeared. Windows made under the names registered in SetUp
 * become StandIn objects, so StandIn::created() tells which of them a command opened and who owns
 * each one.
 */
#include "BrowserFixture.h"

#include "platform/gui/Clipboard.h"
#include "app/WindowsByName.h"
#include "platform/gui/MessageBox.h"

namespace {

using namespace browsertest;

// The caption the bookmark test gives a window that must be ended; a window whose caption only
// begins with this text is kept, so the match is on the exact caption.
const QString kDisciplinary = "Discipline-centric web links. . .";

class BrowserCommands : public BrowserTest {
protected:
    // Commands that open windows of these two class names get a StandIn, which records its owner
    // instead of opening the real window.
    void SetUp() override
    {
        BrowserTest::SetUp();
        gui::windowclasses::add<StandIn>("NEXTOPTIONS");
        gui::windowclasses::add<StandIn>("ADD_ADDITION");
    }

    // A browser window whose page has loaded: every toolbar button works.
    sources::BROWSER& loaded(const QString& url, const QString& title)
    {
        sources::BROWSER& browser = open(url.toStdString());
        // loadPage gives the window its title and URL through the fake control; settle then runs
        // the queued events so the toolbar reflects the loaded page.
        control().loadPage(url, title);
        m_driver.settle();
        return browser;
    }

    // URL_ADD from the toolbar, with these boxes ticked (1 to 4), or the close box.
    void addBookmark(std::vector<int> boxes, bool closeBox = false)
    {
        // The answer is registered before the press because the dialog opens during the press; the
        // lambda copies its arguments since it runs later, inside that call.
        m_driver.whenModal([this, boxes, closeBox](gui::Window& dialog) {
            EXPECT_EQ(dialog.name(), "WIZARDADD");
            EXPECT_EQ(dialog.caption(), "Add wizard . . .");
            // The boxes are named CHECKBOX1 to CHECKBOX4, so a value outside 1 to 4 names no
            // control.
            for (const int box : boxes)
                m_driver.click(dialog, "CHECKBOX" + std::to_string(box));
            // Leaving through the close box writes nothing, as if no box were ticked (see the
            // wizard test below).
            if (closeBox)
                m_driver.closeBox(dialog);
            else
                m_driver.click(dialog, "CONTINUEBUTTON");
        });
        ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserAdd));
        // Zero means the callback above answered the only dialog the press raised.
        EXPECT_EQ(m_driver.unexpectedModals(), 0);
    }

    // The transfer options from the menu item, choosing ART2CLIP, URL2CLIP or nothing.
    void transfer(const std::string& choice, const std::string& button = "PROCEEDBUTTON")
    {
        m_driver.whenModal([this, choice, button](gui::Window& dialog) {
            EXPECT_EQ(dialog.name(), "PRINTOPTIONS");
            EXPECT_EQ(dialog.caption(), "Clipboard, printer and other transfer options");
            // An empty choice presses only the button, so the dialog is left with neither transfer
            // chosen.
            if (!choice.empty())
                m_driver.click(dialog, choice);
            m_driver.click(dialog, button);
        });
        ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::Transfer));
        EXPECT_EQ(m_driver.unexpectedModals(), 0);
    }
};

// The menu states of the browse and the compare mode, which follow the window's own repaints,
// are tested on a real display (tests/sources/xvfb).

TEST_F(BrowserCommands, ReturnOpensTheNextOptionsUnlessTheOpenerAskedNotTo)
{
    loaded("http://127.0.0.1/u.htm", "U");
    app::State& s = app::state();

    // With this flag set, the compare press skips the next-options window and clears the flag.
    s.lSkipNextOptions = true;
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserCompare));
    EXPECT_TRUE(StandIn::created().isEmpty());
    EXPECT_FALSE(s.lSkipNextOptions);
    // After the first press the frame shows its main toolbar, which has no compare button, so this
    // press finds nothing to press.
    EXPECT_FALSE(m_driver.pressToolButton(*m_frame, id::BrowserCompare)) << "the frame shows its main toolbar";

    loaded("http://127.0.0.1/v.htm", "V"); // a page opened again: the browse mode
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserCompare));
    ASSERT_EQ(StandIn::created().size(), 1);
    EXPECT_EQ(StandIn::created().first(), m_frame) << "owned by the browser window's owner";
    EXPECT_FALSE(s.lSkipNextOptions);
}

TEST_F(BrowserCommands, ClosingGivesTheFrameItsMainMenuAndKeepsTheMode)
{
    sources::BROWSER& browser = loaded("http://127.0.0.1/u.htm", "U");
    ASSERT_TRUE(m_frame->menu()->toolBar()->hasItem(id::BrowserCompare)) << "the hand-off's browser menu";
    const std::size_t historySize = app::state().aUrlHistory.size();

    // Closing must return the frame to its main menu and leave compare mode off, while the URL
    // history in the state object keeps its size.
    m_driver.closeBox(browser);
    EXPECT_TRUE(m_driver.windows("BROWSER").empty());
    EXPECT_FALSE(m_frame->menu()->toolBar()->hasItem(id::BrowserCompare)) << "a main menu again";
    EXPECT_FALSE(app::state().lCompareMode);
    EXPECT_EQ(app::state().aUrlHistory.size(), historySize) << "the history outlives the window";
}

TEST_F(BrowserCommands, BookmarkRowsOfLevelsFiveTwoAndThreeWithOneText)
{
    // Spaces around the title are dropped in the stored text, which reads "Page U | url".
    sources::BROWSER& browser = loaded("http://127.0.0.1/u.htm", "  Page U  ");
    QPointer<StandIn> discipline = new StandIn(m_frame);
    discipline->setCaption(kDisciplinary);
    QPointer<StandIn> longer = new StandIn(m_frame);
    longer->setCaption(kDisciplinary + " (2)");
    StandIn::created().clear();
    // Both items start greyed so the checks below show that the add command enables them.
    m_frame->menu()->disableItem(id::FrequentVisit);
    m_frame->menu()->disableItem(id::FutureVisit);
    m_driver.focus(browser);

    addBookmark({1, 2, 3, 4});
    const QString text = "Page U | http://127.0.0.1/u.htm";
    // Each trace row reads as "level:text"; ticking all four boxes gives three rows, at levels 5,
    // 2 and 3.
    EXPECT_EQ(traceRows(), QStringList({"5:" + text, "2:" + text, "3:" + text}));
    EXPECT_EQ(app::state().oOvrimDbt->recNo(), 1) << "each append ends on the first row";
    EXPECT_TRUE(discipline.isNull() || discipline->isDestroyed()) << "the disciplinary window is ended";
    ASSERT_FALSE(longer.isNull());
    EXPECT_FALSE(longer->isDestroyed()) << "only the exact caption";
    EXPECT_TRUE(m_frame->menu()->isItemEnabled(id::FrequentVisit));
    EXPECT_TRUE(m_frame->menu()->isItemEnabled(id::FutureVisit));
    ASSERT_EQ(StandIn::created().size(), 1) << "the add-a-site dialog opens";
    EXPECT_EQ(StandIn::created().first(), &browser);
    // The add button stays greyed after one use until the next download completes, while the menu
    // item keeps its state.
    EXPECT_FALSE(browser.toolBar()->isItemEnabled(id::BrowserAdd));
    EXPECT_TRUE(browser.menu()->isItemEnabled(id::AddBookmark)) << "the menu item keeps its state";
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);

    control().fireDownloadComplete();
    EXPECT_TRUE(browser.toolBar()->isItemEnabled(id::BrowserAdd)) << "the next page enables it again";
}

TEST_F(BrowserCommands, BookmarkWizardLeftWithoutChoicesWritesNothing)
{
    sources::BROWSER& browser = loaded("http://127.0.0.1/u.htm", "U");
    // Box 2 alone writes a single row at level 3.
    addBookmark({2});
    EXPECT_EQ(traceRows(), QStringList({"3:U | http://127.0.0.1/u.htm"}));

    control().fireDownloadComplete();
    // The first use ticked box 2; Continue with no box ticked writes nothing, which shows that
    // ticks are not remembered from one use to the next.
    addBookmark({}); // "C&ontinue" with no box: the choice of the last use does not carry over
    control().fireDownloadComplete();
    addBookmark({1, 3}, true); // the close box: as no box ticked
    // Only the first row is stored, no add-a-site window opened, and the button is greyed even
    // after a run that wrote nothing.
    EXPECT_EQ(traceRows().size(), 1);
    EXPECT_TRUE(StandIn::created().isEmpty());
    EXPECT_FALSE(browser.toolBar()->isItemEnabled(id::BrowserAdd));
}

TEST_F(BrowserCommands, LongBookmarkTextKeepsTheWholeUrl)
{
    // The URL is 17 + 150 + 4 = 171 characters and the title 200, so together they cannot fit in
    // one row.
    const QString url = "http://127.0.0.1/" + QString(150, 'p') + ".htm";
    loaded(url, QString(200, 'T'));
    addBookmark({1});
    const QStringList rows = traceRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().endsWith(" | " + url));
    // Two characters for "N:", then 256 of text: the URL and " | " keep 174 characters, so the
    // title is cut to 82.
    EXPECT_EQ(rows.first().size(), 2 + 256);
    EXPECT_TRUE(m_driver.boxes().empty());

    control().fireDownloadComplete();
    // At 17 + 260 = 277 characters this URL alone is longer than the 256-character text, so it is
    // refused with a message box.
    control().setLocation("http://127.0.0.1/" + QString(260, 'q'), "Too long");
    addBookmark({1});
    EXPECT_EQ(traceRows().size(), 1) << "a URL the field cannot hold is not stored";
    ASSERT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_EQ(m_driver.boxes().front().text, "The address of this page is too long to be kept as a bookmark.");
}

TEST_F(BrowserCommands, TransferOptionsPutTheClipTextOrTheOpeningUrlOnTheClipboard)
{
    app::State& s = app::state();
    gui::Clipboard clipboard;
    // With this flag on, each title change also becomes cBrowserClipText, so "Followed link" is
    // the clip text here.
    s.lClipPageTitle = true;
    loaded("http://127.0.0.1/first.htm", "First");
    control().loadPage("http://127.0.0.1/link.htm", "Followed link");
    // A second window opens on second.htm, and the first one is focused again; the URL transfer
    // must still give the second window's address.
    open("http://127.0.0.1/second.htm");
    m_driver.focus(*m_driver.windows("BROWSER").front());
    control(0).fireDownloadComplete();
    const auto traceBefore = s.aClipboardTrace;

    clipboard.insert("program text");
    // Proceed with no choice, and Cancel after choosing, both leave the program's own clipboard
    // text in place.
    transfer("");
    EXPECT_EQ(clipboard.retrieveString(), "program text") << "neither button chosen";
    transfer("URL2CLIP", "CANCELBUTTON");
    EXPECT_EQ(clipboard.retrieveString(), "program text");

    transfer("ART2CLIP");
    EXPECT_EQ(clipboard.retrieveString(), "Followed link");
    transfer("URL2CLIP");
    EXPECT_EQ(clipboard.retrieveString(), "http://127.0.0.1/second.htm")
        << "the URL the last window opened with, whichever window asks";
    // Transfers leave the clipboard trace in the state object untouched.
    EXPECT_EQ(s.aClipboardTrace, traceBefore) << "nothing is traced";

    // With the clip text empty, the article transfer puts an empty string on the clipboard.
    s.cBrowserClipText.clear();
    transfer("ART2CLIP");
    EXPECT_EQ(clipboard.retrieveString(), "");
}

TEST_F(BrowserCommands, ProbesButtonOpensTheProbeOptionsAboveTheBrowser)
{
    sources::BROWSER& browser = loaded("http://127.0.0.1/u.htm", "U");
    gui::Window* owner = nullptr;
    m_driver.whenModal([&](gui::Window& dialog) {
        EXPECT_EQ(dialog.name(), "BROWPROBES");
        // The owner is recorded inside the callback because the dialog exists only while it is on
        // screen.
        owner = dialog.owner();
        m_driver.click(dialog, "CANCELBUTTON");
    });
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserProbes));
    EXPECT_EQ(m_driver.unexpectedModals(), 0);
    EXPECT_EQ(owner, &browser);
    EXPECT_TRUE(m_driver.boxes().empty());
}

TEST_F(BrowserCommands, ExitEndsTheRunAndLeavesTheClipboard)
{
    loaded("http://127.0.0.1/u.htm", "U");
    gui::Clipboard clipboard;
    clipboard.insert("kept");
    // A guarded pointer is needed because Exit may delete the frame, which would leave m_frame
    // dangling.
    QPointer<gui::Window> frame(m_frame);
    ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::Exit));
    EXPECT_TRUE(frame.isNull() || frame->isDestroyed());
    EXPECT_EQ(clipboard.retrieveString(), "kept");
}

} // namespace
