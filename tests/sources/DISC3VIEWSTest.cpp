/*
 * Tests for the disciplinary web-link window. The first group calls sources::buildDiscLinks and
 * then sources::nameDiscCodes directly and reads the tables they leave in app::state. Those tables
 * are the rows (the user's own additions from the trace table, then the catalogue), the sorted
 * category and topic codes, and the tree nodes named from the settings store. The other tests open
 * the window through the frame's menu command. They check its tabs and mnemonics, the progress bar
 * shown while it is built, and the menu items and pointer while it is open and after it closes.
 * They also check that every way of asking for it brings the one open window forward.
 */
#include "DiscFixture.h"

#include "platform/gui/TabControl.h"

#include <QChildEvent>
#include <QProgressBar>
#include <QStatusBar>

namespace {

using namespace disctest;

// Adds nothing to DiscTest, so every test starts from the fixture's five-row catalogue and its
// settings store.
class Disc3Views : public DiscTest {};

// The fixture's titles in catalogue order, each kept with the trailing blank it is stored with,
// because the tables copy them untrimmed when there are no own additions.
const QStringList kCatalogueTitles = {"Art history archive ", "Astronomy data ", "Biology notes ",
                                      "Chemistry tables ", "Ethics forum "};

// Only rows at the ADDED_SITE level join the table, so trace rows at other levels leave it equal
// to the catalogue. The code lists come out sorted even though setCatalogue collected the topics
// in first-seen order (aes, his, cos, dat, lif, mor).
TEST_F(Disc3Views, WithoutOwnAdditionsTheTableIsTheCatalogue)
{
    struct Case {
        const char* name;
        std::vector<kb::UrlTraceLevel> rows; // rows of other levels in the trace
    };
    const Case cases[] = {
        {"empty trace", {}},
        {"visits and bookmarks only",
         {kb::UrlTraceLevel::VISITED_SITE, kb::UrlTraceLevel::FREQUENT_SITE, kb::UrlTraceLevel::FUTURE_SITE}},
    };
    // Both cases run in one fixture, so the second builds on the state the first left behind.
    // Seeing five titles again therefore also shows that a rebuild does not pile up rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty case appends nothing, so the table is built from an empty trace.
        for (const auto level : c.rows)
            kb::appendUrlTrace(*app::state().oOvrimDbt, "Visited", "http://127.0.0.1/v", level,
                               rtl::localDate(rtl::clock().now()));
        sources::buildDiscLinks();
        sources::nameDiscCodes();
        const app::State& s = app::state();
        EXPECT_EQ(qlist(s.aDiscTitles), kCatalogueTitles);
        EXPECT_EQ(s.aDiscUrls, s.aWebSourceUrls);
        EXPECT_EQ(s.aDiscCategories, s.aWebSourceCategories);
        EXPECT_EQ(s.aDiscMin3, s.aWebSourceMin3);
        EXPECT_EQ(qlist(s.aDiscCategoryCodes), QStringList({"HU", "SC"}));
        EXPECT_EQ(qlist(s.aDiscTopicCodes), QStringList({"aes", "cos", "dat", "his", "lif", "mor"}));
    }
}

// The two added sites lead the table in the order they were traced, and the VISITED_SITE row
// between them is skipped. Their title and URL come out trimmed. They take the category MY and the
// topic mya, with blanks for the other two topics, and both new codes join the sorted code lists.
// The expected size of 7 is 2 additions plus 5 catalogue rows.
TEST_F(Disc3Views, OwnAdditionsComeFirstUnderTheirOwnCodes)
{
    addOwnSite("  Local museum  ", "  http://127.0.0.1/museum  ");
    kb::appendUrlTrace(*app::state().oOvrimDbt, "Visited", "http://127.0.0.1/v", kb::UrlTraceLevel::VISITED_SITE,
                       rtl::localDate(rtl::clock().now()));
    addOwnSite("Club pages", "http://127.0.0.1/club");

    sources::buildDiscLinks();
    sources::nameDiscCodes();
    const app::State& s = app::state();
    ASSERT_EQ(s.aDiscTitles.size(), 7u);
    EXPECT_EQ(s.aDiscTitles[0], "Local museum");
    EXPECT_EQ(s.aDiscUrls[0], "http://127.0.0.1/museum");
    EXPECT_EQ(s.aDiscTitles[1], "Club pages");
    EXPECT_EQ(s.aDiscTitles[2], "Art history archive ");
    EXPECT_EQ(s.aDiscCategories[1], "MY");
    EXPECT_EQ(s.aDiscMin1[1], "mya");
    EXPECT_EQ(s.aDiscMin2[1], " ");
    EXPECT_EQ(s.aDiscMin3[1], " ");
    EXPECT_EQ(qlist(s.aDiscCategoryCodes), QStringList({"HU", "MY", "SC"}));
    EXPECT_EQ(qlist(s.aDiscTopicCodes), QStringList({"aes", "cos", "dat", "his", "lif", "mor", "mya"}));
    EXPECT_EQ(s.oOvrimDbt->recNo(), 1) << "the trace is left on its first record";
}

// The category codes here are XX and SC/HU. The topic codes are zzz, his, lif, which sort to his,
// lif, zzz. Nodes are made in code order, not settings-record order, so HU (record 72) comes
// before SC (record 71). Codes without a record (XX, zzz) get no node, and his gets one node per
// record. Each name is the text after its code, trimmed.
TEST_F(Disc3Views, NodesFollowTheOrderOfTheCodesAndOnlyNamedCodesGetOne)
{
    // "zzz" and "XX" have no settings record; "his" has two.
    setCatalogue({{"Art history archive ", "http://127.0.0.1/art", "XX", "zzz", "his", " "},
                  {"Biology notes ", "http://127.0.0.1/bio", "SC", "lif", " ", " "},
                  {"Ethics forum ", "http://127.0.0.1/ethics", "HU", "mor", " ", " "}});
    setSettings({{71, "SC Zoology and the sciences"}, {72, "HU Arts and humanities"}, {153, "his History"},
                 {154, "lif Life"}, {157, "his  Histories again  "}},
                160);
    sources::buildDiscLinks();
    sources::nameDiscCodes();
    const app::State& s = app::state();
    EXPECT_EQ(qlist(s.aDiscCategoryKeys), QStringList({"HU", "SC"}));
    EXPECT_EQ(qlist(s.aDiscCategoryNames), QStringList({"Arts and humanities", "Zoology and the sciences"}));
    EXPECT_EQ(qlist(s.aDiscTopicKeys), QStringList({"his", "his", "lif"}));
    EXPECT_EQ(qlist(s.aDiscTopicNames), QStringList({"History", "Histories again", "Life"}));
}

// With only 72 records, record 71 names SC and record 72 is blank, so HU goes unnamed. No record
// from 151 on exists, so no topic is named, and the build still completes.
TEST_F(Disc3Views, ASettingsStoreShorterThanTheCategoryRecordsEndsTheScan)
{
    setSettings({{71, "SC Zoology and the sciences"}}, 72);
    sources::buildDiscLinks();
    sources::nameDiscCodes();
    EXPECT_EQ(qlist(app::state().aDiscCategoryNames), QStringList({"Zoology and the sciences"}));
    EXPECT_TRUE(app::state().aDiscTopicNames.empty());
}

// The window opens on the first tab, whose page is TABCONTROLD3V_PAGE2. The four tabs use the
// pages PAGE2 to PAGE5 in order, as the mnemonic test shows.
TEST_F(Disc3Views, OpensOnTheCategoryTreeAndGreysItsCommand)
{
    gui::Window& disc = openDisc();
    const app::State& s = app::state();
    EXPECT_EQ(disc.caption(), kDiscCaption);
    EXPECT_EQ(disc.label().caption, kDiscCaption);
    auto& tabs = disc.control<gui::TabControl>("TABCONTROLD3V");
    ASSERT_EQ(tabs.tabCount(), 4);
    EXPECT_EQ(tabs.tabCaption(0), "F&ind category affiliation");
    EXPECT_EQ(tabs.tabCaption(1), "Find &topical affiliation");
    EXPECT_EQ(tabs.tabCaption(2), "Sca&n affiliations");
    EXPECT_EQ(tabs.tabCaption(3), "S&eek a particular affiliation");
    EXPECT_EQ(tabs.currentPage()->name(), "TABCONTROLD3V_PAGE2");
    EXPECT_TRUE(s.lDiscViewOpen);
    EXPECT_FALSE(m_frame->menu()->isItemEnabled(id::DisciplineProbe));
    // With the item disabled the driver reports that the choice did nothing, and the window count
    // stays at one.
    EXPECT_FALSE(m_driver.chooseMenuItem(*m_frame, id::DisciplineProbe)) << "no second window";
    EXPECT_EQ(m_driver.windows("DISC3VIEWS").size(), 1u);
    EXPECT_EQ(s.oDiscProgressBar, nullptr) << "the seek page removes the progress bar";
    EXPECT_EQ(m_frame->statusBar()->message(), "Preparing alphabetical-seek display.");
    // The pointer is still Busy right after opening. It returns to Arrow only when the window
    // closes, as a later test checks.
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Busy);
    for (const int item : {id::ReturnToMain, id::GoHome, id::Forward, id::Back, id::Transfer, id::Refresh,
                           id::Cancel, id::ProbeOptions, id::AddBookmark, id::BrowseSearch})
        EXPECT_FALSE(m_frame->menu()->isItemEnabled(item)) << item;
}

// Records the values a progress bar of the status bar takes, from the moment it is shown.
class ProgressSpy final : public QObject {
public:
    // The spy watches the status bar's QStatusBar, so it sees any progress bar added there. It
    // must be made before the window is opened.
    explicit ProgressSpy(QStatusBar* bar) { bar->installEventFilter(this); }
    QList<int> values;

protected:
    // The event's child is polished only after it is fully constructed, so qobject_cast can
    // recognise it here. The value it has at that moment is recorded first, and later values
    // follow through valueChanged. Because the connection uses this spy as its context, it ends
    // when either the spy or the bar is destroyed. Returning false lets every event reach the
    // status bar unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto* progress = qobject_cast<QProgressBar*>(static_cast<QChildEvent*>(event)->child())) {
                values << progress->value();
                connect(progress, &QProgressBar::valueChanged, this, [this](int value) { values << value; });
            }
        return false;
    }
};

// The first value is recorded when the bar is polished, so the expected list of 1 to 10 means the
// bar already shows 1 when it first appears, and it steps by one to 10. Afterwards the state no
// longer holds the bar.
TEST_F(Disc3Views, TheProgressBarRunsToItsEndWhileTheWindowIsBuilt)
{
    ProgressSpy spy(m_frame->statusBar()->widget());
    openDisc();
    EXPECT_EQ(spy.values, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(app::state().oDiscProgressBar, nullptr);
}

TEST_F(Disc3Views, TabMnemonicsSelectTheirPages)
{
    gui::Window& disc = openDisc();
    auto& tabs = disc.control<gui::TabControl>("TABCONTROLD3V");
    // The keys run from the last tab back to the first. The first press therefore moves away from
    // the starting page, and the last press returns to it.
    const std::pair<const char*, const char*> cases[] = {
        {"Alt+E", "TABCONTROLD3V_PAGE5"},
        {"Alt+N", "TABCONTROLD3V_PAGE4"},
        {"Alt+T", "TABCONTROLD3V_PAGE3"},
        {"Alt+I", "TABCONTROLD3V_PAGE2"},
    };
    for (const auto& [key, pageName] : cases) {
        m_driver.pressKey(disc, QKeySequence(QString::fromUtf8(key)));
        EXPECT_EQ(tabs.currentPage()->name(), pageName) << key;
    }
}

TEST_F(Disc3Views, ClosingEnablesTheCommandAndRestoresThePointer)
{
    gui::Window& disc = openDisc();
    // settle lets the posted close work run before the flag, menu item and pointer are read.
    m_driver.closeBox(disc);
    m_driver.settle();
    EXPECT_FALSE(app::state().lDiscViewOpen);
    EXPECT_TRUE(m_frame->menu()->isItemEnabled(id::DisciplineProbe));
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);
    EXPECT_EQ(m_driver.findWindow("DISC3VIEWS"), nullptr);
    EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::DisciplineProbe)) << "it opens again";
}

// Each road first puts another window on top of the open one, then enables the menu item by hand.
// The command must bring the existing window forward and not open a second one, even though the
// menu says it may open.
TEST_F(Disc3Views, EveryRoadBringsTheOpenWindowForwardWhateverTheMenuSays)
{
    struct Road {
        const char* name;
        bool browser; // from a browser window's own menu, else from the frame's
        bool toolButton;
    };
    const Road roads[] = {
        {"the frame's menu item", false, false},
        {"the frame's toolbar button", false, true},
        {"File, Probe disciplinary web sources in a browser window", true, false},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        gui::Window& disc = openDisc();
        gui::Menu* menu = m_frame->menu();
        if (road.browser) {
            menu = open("http://127.0.0.1/u.htm").menu();
        } else {
            // On the frame roads, a StandIn view shown over the window takes the active place.
            auto* view = new StandIn(m_frame); // another view on top
            view->show();
        }
        m_driver.settle();
        ASSERT_NE(m_frame->activeChild(), &disc);
        menu->enableItem(id::DisciplineProbe); // a menu state that says it may open

        if (road.toolButton)
            EXPECT_TRUE(m_driver.pressToolButton(*m_frame, id::DisciplineProbe));
        else
            EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::DisciplineProbe));
        m_driver.settle();
        EXPECT_EQ(m_driver.windows("DISC3VIEWS").size(), 1u) << "no second window";
        EXPECT_EQ(m_frame->activeChild(), &disc);

        // Each road closes all other views and then the window, so the next road's openDisc starts
        // with no window open.
        m_frame->send("CLOSEALLVIEWS");
        m_driver.closeBox(disc);
        m_driver.settle();
    }
}

TEST_F(Disc3Views, RepaintSetsTheFlagAgainAndTheFrameCaption)
{
    gui::Window& disc = openDisc();
    app::state().lDiscViewOpen = false; // as the affiliations navigator leaves it
    m_frame->setCaption("something else");
    // Uncovering the window repaints it. The repaint sets the open flag again, puts the frame
    // caption back to cShellCaption, and greys the command again.
    m_driver.uncover(disc);
    EXPECT_TRUE(app::state().lDiscViewOpen);
    EXPECT_EQ(m_frame->caption().toStdString(), app::state().cShellCaption);
    EXPECT_FALSE(m_frame->menu()->isItemEnabled(id::DisciplineProbe));
}

} // namespace
