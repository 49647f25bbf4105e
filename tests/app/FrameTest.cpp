// The frame window: caption, the windows it opens by class name, the window-arranging
// commands, its repaint, help and Exit.

#include "AppTestSupport.h"

#include "app/MenuIds.h"
#include "app/WindowsByName.h"
#include "platform/gui/HelpDisplay.h"
#include "platform/gui/Menu.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <stdexcept>

namespace {

using namespace apptest;
namespace id = app::menuid;

// The one text every not-available message carries; it is compared whole.
const QString kNotAvailable = QString::fromUtf8(app::kWindowNotAvailable);

class Frame : public FrameTest {
protected:
    StandIn* standIn(const char* className) const
    {
        return dynamic_cast<StandIn*>(driver.findWindow(className));
    }
    void enableWindowItems()
    {
        // These are the five Compare-popup commands that act on the views. The tests enable them
        // all first, so any greying by the frame shows.
        for (int item : {id::FullScreen, id::IconOnly, id::Cascade, id::CloseActive, id::CloseAll})
            menu().enableItem(item);
    }
    bool anyWindowItemEnabled() const
    {
        // True if any of the five is enabled; a false result means the frame greyed them all.
        for (int item : {id::FullScreen, id::IconOnly, id::Cascade, id::CloseActive, id::CloseAll})
            if (enabled(item))
                return true;
        return false;
    }
};

TEST(FrameCaption, IsTheProgramNameWithSettingsRecordSix)
{
    struct Case {
        const char* meaning;
        std::vector<std::string> settings;
        const char* caption;
    };
    // The caption is the program name and release, two blanks, then settings record 6 with its
    // trailing blanks cut. A record of blanks or an empty record leaves only the two blanks. An
    // empty settings list counts as not read and gives the same caption, while a list that stops
    // short of record 6 throws (next test).
    const Case cases[] = {
        {"record 6 without its trailing blanks", {"1", "2", "3", "4", "Reader Ready", "Second edition    "},
         "Velmoran\u00AE 1.7  Second edition"},
        {"record 6 all blanks", {"1", "2", "3", "4", "5", "      "}, "Velmoran\u00AE 1.7  "},
        {"record 6 empty", {"1", "2", "3", "4", "5", ""}, "Velmoran\u00AE 1.7  "},
        {"no settings store read (a start without the knowledge base)", {}, "Velmoran\u00AE 1.7  "},
    };
    // Each case builds its own driver and frame from a reset state, so one case's settings cannot
    // reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        gui::testing::Driver driver;
        app::resetState();
        app::registerAppWindows();
        app::state().aSettings = c.settings;
        // The frame also writes its caption into state().cShellCaption, which is checked next.
        auto* frame = new app::VORN_SHELLWINDOW(nullptr);
        EXPECT_EQ(frame->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(app::state().cShellCaption, c.caption);
        EXPECT_EQ(frame->name(), QStringLiteral("VORN_SHELLWINDOW"));
        ASSERT_NE(frame->statusBar(), nullptr);
        EXPECT_FALSE(frame->statusBar()->timeText().isEmpty()); // the clock runs
        EXPECT_EQ(frame->helpDisplay().fileName(), QStringLiteral("Velmoran.Hlp"));
        EXPECT_EQ(frame->menu(), nullptr); // start-up installs the menu
        EXPECT_FALSE(frame->isVisible());
    }
    // Reset again so the last case's settings do not reach later tests.
    app::resetState();
}

TEST(FrameCaption, AStoreWithoutRecordSixIsAnError)
{
    gui::testing::Driver driver;
    app::resetState();
    app::registerAppWindows();
    app::state().aSettings = {"1", "2", "3", "4", "Reader Ready"};
    // Five records: the constructor throws std::out_of_range instead of giving a caption.
    EXPECT_THROW(new app::VORN_SHELLWINDOW(nullptr), std::out_of_range);
    app::resetState();
}

// How a command reaches the frame: a menu id, or a message sent by name.
struct Opening {
    int menuId;          // 0: sent by name
    const char* message; // the frame's entry point, when sent by name
    // The window class the command makes; the driver looks it up by this name.
    const char* className;
    bool ownedByFrame;   // else by the application object
    // The only show state the new window is expected to receive.
    gui::ShowState state;
};

// Every command that makes a window. Search the web and CALLBROWSER both make BROWSER, shown
// zoomed. ADVANCE and PASSNEXT both make AFFILLSTART, the first shown Normal and the second
// Placed. The PurgeTrace and BEGINNING windows get no owner.
const std::vector<Opening> kOpenings = {
    {id::FrequentVisit, "", "FREQUENTVISIT", true, gui::ShowState::Placed},
    {id::TraceWizard, "", "DUALHISTORY", true, gui::ShowState::Placed},
    {id::FutureVisit, "", "FUTUREVISI", true, gui::ShowState::Placed},
    {id::NextWizard, "", "INITIAL", true, gui::ShowState::Placed},
    {id::ProbePicker, "", "PTDATAWINDOW", true, gui::ShowState::Placed},
    {id::JournalProbe, "", "VIEWJOURNALS", true, gui::ShowState::Placed},
    {id::DisciplineProbe, "", "DISC3VIEWS", true, gui::ShowState::Placed},
    {id::Transfer, "", "PRINTOPTIONS", true, gui::ShowState::Placed},
    {id::ProbeOptions, "", "BROWPROBES", true, gui::ShowState::Placed},
    {id::ElementsUpdate, "", "EL_UPDATE", true, gui::ShowState::Placed},
    {id::About, "", "_HELPABOUT", true, gui::ShowState::Placed},
    {id::PurgeTrace, "", "ZAPHISTORY", false, gui::ShowState::Placed},
    {id::SearchWeb, "", "BROWSER", true, gui::ShowState::Zoomed},
    {0, "CALLBROWSER", "BROWSER", true, gui::ShowState::Zoomed},
    {0, "PASSRELATA", "PROBEYIELDALT", true, gui::ShowState::Placed},
    {0, "ADVANCE", "AFFILLSTART", true, gui::ShowState::Normal},
    {0, "PASSNEXT", "AFFILLSTART", true, gui::ShowState::Placed},
    {0, "BEGINNING", "BEGINNING", false, gui::ShowState::Placed},
};

void issue(gui::Window& frame, const Opening& opening)
{
    // A menu id of 0 marks a row that is sent by message name.
    if (opening.menuId != 0)
        frame.command(opening.menuId);
    else
        frame.send(opening.message);
}

TEST_F(Frame, EachCommandSaysPlainlyWhenItsWindowIsNotAvailable)
{
    // No class is enabled here, so each command must add exactly one box, owned by the frame, and
    // make no window.
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.menuId ? std::to_string(opening.menuId) : opening.message);
        const std::size_t before = driver.boxes().size();
        issue(*frame, opening);
        ASSERT_EQ(driver.boxes().size(), before + 1);
        EXPECT_EQ(driver.boxes().back().text, kNotAvailable);
        EXPECT_EQ(driver.boxes().back().owner, frame);
        EXPECT_EQ(driver.findWindow(opening.className), nullptr);
    }
    // Commands that end in the box leave the frame without any child window.
    EXPECT_TRUE(frame->children().empty());
}

TEST_F(Frame, EachCommandMakesItsWindowByNameWithItsOwnerAndShowState)
{
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.menuId ? std::to_string(opening.menuId) : opening.message);
        // Only this row's class can be made, so a second window tried by the command would show a
        // box, and the boxes must stay empty.
        enabledStandIns() = {QString::fromLatin1(opening.className)};
        // Counted first, because BROWSER and AFFILLSTART each appear in two rows.
        const std::size_t windowsBefore = driver.windows(opening.className).size();
        issue(*frame, opening);
        EXPECT_TRUE(driver.boxes().empty());
        ASSERT_EQ(driver.windows(opening.className).size(), windowsBefore + 1);
        StandIn* made = standIn(opening.className);
        ASSERT_NE(made, nullptr);
        // The expected owner is the frame, or null for the two rows owned by the application
        // object.
        EXPECT_EQ(made->owner(), opening.ownedByFrame ? static_cast<gui::Window*>(frame) : nullptr);
        EXPECT_EQ(made->shownAs, std::vector<gui::ShowState>{opening.state});
        // Destroying the window keeps a later row of the same class from finding this one instead
        // of its own.
        made->destroy();
    }
}

TEST_F(Frame, SearchTheWebAsksTheNewBrowserWindowForTheSearchPageBeforeShowingIt)
{
    enabledStandIns() = {"BROWSER"};
    app::state().cUrlToLoad = "http://last.example/";
    EXPECT_TRUE(driver.chooseMenuItem(*frame, id::SearchWeb));
    StandIn* browser = standIn("BROWSER");
    ASSERT_NE(browser, nullptr);
    // The new browser is asked to search exactly once, and its creation takes cUrlToLoad as it
    // stands.
    EXPECT_EQ(browser->searches, 1);
    EXPECT_EQ(browser->urlAtCreation, "http://last.example/"); // the frame does not change it
    // Unlike the full browse hand-off, this leaves cUrlToLoad untouched.
    EXPECT_EQ(app::state().cUrlToLoad, "http://last.example/");
    EXPECT_NE(dynamic_cast<app::MAINMENU*>(frame->menu()), nullptr); // its menu is not replaced
}

TEST_F(Frame, PassRelataBlanksTheStatusTextAndKeepsTheNewView)
{
    enabledStandIns() = {"PROBEYIELDALT"};
    frame->statusBar()->setMessage(QStringLiteral("Building the view"));
    frame->send("PASSRELATA");
    // The status text becomes a single blank, not an empty string.
    EXPECT_EQ(frame->statusBar()->message(), QStringLiteral(" "));
    // state().oCompareView points at the PROBEYIELDALT window just made.
    EXPECT_EQ(app::state().oCompareView.data(), standIn("PROBEYIELDALT"));
}

TEST_F(Frame, EveryCallBrowserOpensAnotherWindow)
{
    enabledStandIns() = {"BROWSER"};
    // Each message makes a new window instead of reusing the first, and both become children of
    // the frame.
    frame->send("CALLBROWSER");
    frame->send("CALLBROWSER");
    EXPECT_EQ(driver.windows("BROWSER").size(), 2u);
    EXPECT_EQ(frame->children().size(), 2u);
}

TEST_F(Frame, CascadeRestoresIconicViewsThenCascades)
{
    StandIn* first = openView(QStringLiteral("Anxiety"));
    openView(QStringLiteral("Grief"));
    // The first of two views is made an icon before the cascade.
    first->show(gui::ShowState::Iconic);
    ASSERT_TRUE(first->isIconic());
    frame->send("CASCADE_VIEWS");
    EXPECT_FALSE(first->isIconic());
    // The icon is restored with a Normal show before the views are laid out.
    EXPECT_EQ(first->shownAs.back(), gui::ShowState::Normal);
    EXPECT_TRUE(enabled(id::Cascade)); // CHECKVIEWS ran: two views
}

TEST_F(Frame, CloseActiveViewWithNoViewClosesNothingAndGreysTheWindowItems)
{
    enableWindowItems();
    // A probe view is marked open so that the CHECKINSTANCES recompute has something to grey.
    app::state().lProbeViewOpen = true;
    // With no child view there is nothing to close. The frame still greys the five window items
    // and reruns CHECKINSTANCES, and no box appears.
    frame->send("CLOSETOPVIEW");
    EXPECT_FALSE(anyWindowItemEnabled());
    EXPECT_FALSE(enabled(id::ProbePicker)); // CHECKINSTANCES ran
    EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(Frame, CloseActiveViewClosesOnlyTheActiveViewAndLeavesTheItemsGreyed)
{
    StandIn* first = openView(QStringLiteral("Anxiety"));
    StandIn* second = openView(QStringLiteral("Grief"));
    StandIn* third = openView(QStringLiteral("Joy"));
    // The view opened last is the active one.
    ASSERT_EQ(frame->activeChild(), third);
    enableWindowItems();
    frame->send("CLOSETOPVIEW");
    EXPECT_EQ(third->closes, 1); // ended through its own close
    EXPECT_EQ(frame->children(), (std::vector<gui::Window*>{first, second}));
    EXPECT_FALSE(anyWindowItemEnabled()); // until the next paint sets them again
    // settle() lets the pending paint run, and the paint enables the items again for the two
    // remaining views.
    driver.settle();
    EXPECT_TRUE(enabled(id::CloseActive));
    EXPECT_TRUE(enabled(id::Cascade));
}

TEST_F(Frame, FullScreenZoomsTheActiveViewAndGreysOnlyItsItem)
{
    openView(QStringLiteral("Anxiety"));
    StandIn* view = openView(QStringLiteral("Grief"));
    enableWindowItems();
    // This zooms the active view, the one opened last, and of the five items greys only Full
    // screen.
    frame->send("FULLSCREEN");
    EXPECT_TRUE(view->isZoomed());
    EXPECT_FALSE(enabled(id::FullScreen));
    for (int item : {id::IconOnly, id::Cascade, id::CloseActive, id::CloseAll})
        EXPECT_TRUE(enabled(item)) << item;
}

TEST_F(Frame, IconOnlyMakesTheActiveViewAnIconAndRecomputesTheCompareItems)
{
    StandIn* view = openView(QStringLiteral("Grief"));
    enableWindowItems();
    frame->send("ICONSCREEN");
    EXPECT_TRUE(view->isIconic());
    // Cascade is enabled with two views (see the cascade test) and greyed with one, while Close
    // active stays enabled.
    EXPECT_FALSE(enabled(id::Cascade)); // one child
    EXPECT_TRUE(enabled(id::CloseActive));
}

TEST_F(Frame, FullScreenAndIconOnlyWithoutAnActiveViewDoNothing)
{
    enableWindowItems();
    frame->send("FULLSCREEN");
    frame->send("ICONSCREEN");
    // With no active view, every item keeps the state set before, and the driver records no
    // errors.
    EXPECT_TRUE(enabled(id::FullScreen));
    EXPECT_TRUE(enabled(id::IconOnly));
    EXPECT_TRUE(enabled(id::Cascade));
    EXPECT_TRUE(driver.errors().empty());
}

TEST_F(Frame, CloseAllDataWindowsKeepsTheProbeWindowsAndShowsTheToolbar)
{
    // Four probe-window captions. The fourth only begins with the first one's caption, yet it is
    // kept as well.
    const QStringList probeWindows = {QStringLiteral("Traditional topics to probe"),
                                      QStringLiteral("Probe for e-Journal articles to examine"),
                                      QStringLiteral("Discipline-centric web links. . ."),
                                      QStringLiteral("Traditional topics to probe, second copy")};
    openView(probeWindows[0]);
    openView(QStringLiteral("Anxiety"));
    openView(probeWindows[1]);
    openView(QStringLiteral("Grief"));
    openView(probeWindows[2]);
    openView(QStringLiteral("A web page"));
    openView(probeWindows[3]);
    // The toolbar is hidden first, so the test can show that closing all views brings it back.
    frame->toolBar()->hide(); // as a browser window does when it opens
    frame->send("CLOSEALLVIEWS");
    QStringList left;
    for (gui::Window* child : frame->children())
        left << child->caption();
    // Only the probe windows remain, in the order they were opened.
    EXPECT_EQ(left, probeWindows);
    EXPECT_TRUE(frame->toolBar()->isShown());
    EXPECT_FALSE(enabled(id::CloseAll)); // CHECKVIEWS ran: no data view left
}

TEST_F(Frame, RepaintRecomputesTheMenuStateButNeverThePurgeItem)
{
    // Enabled by hand, so the repaint's effect on each of them shows.
    menu().enableItem(id::FrequentVisit);
    menu().enableItem(id::PurgeTrace);
    app::state().lJournalViewOpen = true;
    // Uncovering the frame makes it repaint, and the repaint recomputes item states from state().
    // With lJournalViewOpen set, Frequent visit and Journal probe come out greyed.
    driver.uncover(*frame);
    EXPECT_FALSE(enabled(id::FrequentVisit));
    EXPECT_FALSE(enabled(id::JournalProbe));
    EXPECT_TRUE(enabled(id::PurgeTrace)); // no CHECKPURGE on a repaint
}

TEST_F(Frame, SetToolBarPutsTheFrameVariantOnTheFrameAndKeepsItsMenu)
{
    gui::Menu* before = frame->menu();
    // SETTOOLBAR puts up the frame's toolbar variant, recognised by its Next wizard tip, and keeps
    // the same menu object.
    frame->send("SETTOOLBAR");
    EXPECT_EQ(frame->menu(), before);
    EXPECT_EQ(frame->toolBar()->tipText(id::NextWizard),
              QStringLiteral("Examine a range of options you may take from here"));
    EXPECT_FALSE(frame->toolBar()->isItemEnabled(id::CloseAll)); // follows its greyed item
    // A new MAINMENU brings its own toolbar, which has the main variant's tip.
    frame->setMenu(std::make_unique<app::MAINMENU>(frame));
    EXPECT_EQ(frame->toolBar()->tipText(id::NextWizard),
              QStringLiteral("Conduct a preliminary investigation of the Fetchlet system"));
}

TEST_F(Frame, HelpCommandsShowTheirTopicsOfTheHelpFile)
{
    QTemporaryDir folder;
    // The help display holds its file by the bare name, so the test copies the file into a
    // temporary folder and makes that folder current. The ASSERT comes before the change, so a
    // failed copy leaves the directory alone.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORAN_SOURCE_DIR "/src/resources/help/Velmoran.Hlp"),
                            folder.filePath(QStringLiteral("Velmoran.Hlp"))));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // F1 and the Help index button both show the contents topic; Using help shows its own topic.
    driver.pressKey(*frame, QKeySequence(QStringLiteral("F1")));
    EXPECT_EQ(frame->helpDisplay().caption(), QStringLiteral("Velmoran Help: Contents"));
    EXPECT_TRUE(driver.chooseMenuItem(*frame, id::UsingHelp));
    EXPECT_EQ(frame->helpDisplay().caption(), QStringLiteral("Using help"));
    EXPECT_TRUE(driver.pressToolButton(*frame, id::HelpIndex));
    EXPECT_EQ(frame->helpDisplay().caption(), QStringLiteral("Velmoran Help: Contents"));
    // The directory is restored so later tests resolve relative paths as before; a failed EXPECT
    // above still reaches this line.
    QDir::setCurrent(previous);
}

class FrameExit : public Frame {
protected:
    // A small table of that file name, open, into the global.
    void open(std::unique_ptr<xbase::Table>& global, const char* fileName)
    {
        {
            // Writes a file with one 4-character field. The writer's scope ends before the open,
            // so the file is finished before it is read.
            xbase::TableWriter writer(folder_.path() / fileName, {{"F", xbase::FieldType::Character, 4, 0}});
            writer.finish();
        }
        // The opened table goes into the given global and replaces any table it held.
        global = xbase::Table::open(folder_.path(), fileName);
    }

    // Holds the table files for the life of the fixture.
    Folder folder_;
};

TEST_F(FrameExit, EmptiesTheClipboardEndsTheViewsClosesTwelveTablesAndQuits)
{
    app::State& s = app::state();
    // The twelve tables Exit must close, paired by index with the file names below.
    std::unique_ptr<xbase::Table>* closedByExit[] = {
        &s.oKoralDbt, &s.oMirvaDbt, &s.oSoldexDbf, &s.oTrenavoDbf, &s.oGaldurDbf, &s.oTolvenDbt,
        &s.oOvrimDbf, &s.oOvrimDbt, &s.oMastenDbf, &s.oMastenDbt, &s.oDravelinDbf, &s.oPelkDbf};
    const char* closedNames[] = {"KORAL.DBT", "MIRVA.DBT", "SOLDEX.DBF", "TRENAVO.DBF", "GALDUR.DBF", "TOLVEN.DBT",
                                 "OVRIM.DBF", "OVRIM.DBT", "MASTEN.DBF", "MASTEN.DBT", "DRAVELIN.DBF", "PELK.DBF"};
    for (std::size_t i = 0; i < std::size(closedNames); ++i)
        open(*closedByExit[i], closedNames[i]);
    // Three more tables, which Exit must leave open.
    open(s.oMirvaDbf, "MIRVA.DBF");
    open(s.oVarnoltDbf, "VARNOLT.DBF");
    open(s.oProxellDbf, "PROXELL.DBF");
    openView(QStringLiteral("Anxiety"));
    openView(QStringLiteral("Traditional topics to probe"));
    // Views ended by Exit must not go through their close path, so the total close count must not
    // move.
    const int closesBefore = StandIn::closesOfAll();
    // Text put on the clipboard as if by another program; Exit must empty it.
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));

    EXPECT_TRUE(driver.chooseMenuItem(*frame, id::Exit));

    EXPECT_TRUE(driver.quitCalled());
    // Quit is asked with code 0.
    EXPECT_EQ(driver.quitCode(), 0);
    EXPECT_TRUE(frame->children().empty());
    EXPECT_EQ(StandIn::closesOfAll(), closesBefore); // the views were destroyed, not closed
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    for (std::size_t i = 0; i < std::size(closedNames); ++i)
        EXPECT_FALSE((*closedByExit[i])->isOpen()) << closedNames[i];
    EXPECT_TRUE(s.oMirvaDbf->isOpen());
    EXPECT_TRUE(s.oVarnoltDbf->isOpen());
    EXPECT_TRUE(s.oProxellDbf->isOpen());
}

TEST_F(FrameExit, AltF4RunsExitWhateverIsOpen)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    // Nothing is opened here, neither tables nor views, yet Alt+F4 still runs Exit through to the
    // quit and the emptied clipboard.
    driver.pressKey(*frame, QKeySequence(QStringLiteral("Alt+F4")));
    EXPECT_TRUE(driver.quitCalled());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace
