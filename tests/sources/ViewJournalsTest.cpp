// The e-journal probe window: how it opens, its pages and mnemonics, the single-instance flag
// and the menu state it sets.

#include "JournalFixture.h"

#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"

namespace {

using namespace journaltest;

using ViewJournals = JournalTest;

TEST_F(ViewJournals, OpensFromTheMenuOnTheActivityPatternsWithTheCommandGreyed)
{
    gui::Window& window = openProbeWindow();

    EXPECT_EQ(window.caption(), QStringLiteral("Probe for e-Journal articles to examine"));
    EXPECT_EQ(window.owner(), m_frame);
    auto& tabs = window.control<gui::TabControl>("TABCONTROL1_GRAB");
    ASSERT_EQ(tabs.tabCount(), 5);
    // The & marks each tab's mnemonic letter, which the Alt test below presses.
    const QStringList captions = {"Scan &activity patterns ", "Scan terms (&focused) ", "Seek by term (f&ocused) ",
                                  "Scan terms (f&uzzy) ", "Seek by term (fu&zzy)"};
    const QStringList pages = {"TABCONTROL1_PATTERNSCAN", "TABCONTROL1_SCANFOCUSED", "TABCONTROL1_SEARCHFOCUSED",
                               "TABCONTROL1_SCANFUZZY", "TABCONTROL1_SEARCHFUZZY"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs.tabCaption(i), captions[i]);
        EXPECT_EQ(tabs.page(i)->name(), pages[i]);
    }
    // The window opens on the activity-patterns page.
    EXPECT_EQ(tabs.currentPage()->name(), QStringLiteral("TABCONTROL1_PATTERNSCAN"));

    auto& g = app::state();
    EXPECT_EQ(g.oJournalProgressBar, nullptr);
    EXPECT_TRUE(m_frame->statusBar()->message().isEmpty());
    EXPECT_TRUE(g.lJournalViewOpen);
    // While the window is open the JournalProbe menu item is disabled, so choosing it fails and
    // opens nothing.
    EXPECT_FALSE(itemEnabled(id::JournalProbe));
    // The frame pointer is ArrowBusy while the window is open and Arrow once it has closed.
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::ArrowBusy);
    EXPECT_FALSE(m_driver.chooseMenuItem(*m_frame, id::JournalProbe));
}

TEST_F(ViewJournals, TheListsOfThePages)
{
    gui::Window& window = openProbeWindow();
    const QStringList focused = {"Arc", "Art history", "Art", "Bay", "Same", "Same"};
    const QStringList fuzzy = {"Fuzz one", "Fuzz two"};
    // Each page's list lines are compared trimmed. The scan and seek pages of one kind show the
    // same terms, and two focused terms both read "Same".
    const auto trimmed = [&](const char* pageName) {
        QStringList lines = m_driver.lines(page(window, pageName), "LISTBOX1");
        for (QString& line : lines)
            line = line.trimmed();
        return lines;
    };
    EXPECT_EQ(trimmed("TABCONTROL1_PATTERNSCAN"), (QStringList{"Deference", "Structure", "Not yet described"}));
    EXPECT_EQ(trimmed("TABCONTROL1_SCANFOCUSED"), focused);
    EXPECT_EQ(trimmed("TABCONTROL1_SEARCHFOCUSED"), focused);
    EXPECT_EQ(trimmed("TABCONTROL1_SCANFUZZY"), fuzzy);
    EXPECT_EQ(trimmed("TABCONTROL1_SEARCHFUZZY"), fuzzy);
}

TEST_F(ViewJournals, TheCloseBoxAndTheCancelOfEveryPageCloseItAndEnableTheCommand)
{
    const char* const pages[] = {"TABCONTROL1_PATTERNSCAN", "TABCONTROL1_SCANFOCUSED", "TABCONTROL1_SEARCHFOCUSED",
                                 "TABCONTROL1_SCANFUZZY", "TABCONTROL1_SEARCHFUZZY", nullptr};
    for (const char* pageName : pages) {
        // A new window is opened on each pass, because the previous one was closed. A nullptr
        // entry closes the window by its close box instead of a page's Cancel.
        gui::Window& window = openProbeWindow();
        ASSERT_FALSE(itemEnabled(id::JournalProbe));
        if (pageName)
            m_driver.click(page(window, pageName), "CANCELBUTTON");
        else
            m_driver.closeBox(window);
        m_driver.settle();
        const char* how = pageName ? pageName : "close box";
        EXPECT_FALSE(alive(&window)) << how;
        EXPECT_FALSE(app::state().lJournalViewOpen) << how;
        EXPECT_TRUE(itemEnabled(id::JournalProbe)) << how;
        EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow) << how;
    }
}

TEST_F(ViewJournals, TheCommandBringsTheOpenWindowForwardWhateverTheMenuSays)
{
    gui::Window& window = openProbeWindow();
    struct Road {
        const char* name;
        bool toolButton;
        bool minimised;
    };
    const Road roads[] = {
        {"the menu item", false, false},
        {"the toolbar button", true, false},
        {"the menu item, the window an icon", false, true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (road.minimised)
            window.show(gui::ShowState::Iconic);
        (new BrowserStandIn(m_frame))->show(); // another view on top
        m_driver.settle();
        ASSERT_NE(m_frame->activeChild(), &window);
        // The command must find the window that is already open rather than make a second one,
        // even though the menu lets it run.
        m_frame->menu()->enableItem(id::JournalProbe); // a menu state that says it may open

        if (road.toolButton)
            EXPECT_TRUE(m_driver.pressToolButton(*m_frame, id::JournalProbe));
        else
            EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::JournalProbe));
        m_driver.settle();
        EXPECT_EQ(m_driver.windows("VIEWJOURNALS").size(), 1u) << "no second window";
        EXPECT_EQ(m_frame->activeChild(), &window);
        // A window shown as an icon is restored as well as brought forward.
        EXPECT_FALSE(window.isIconic());
        EXPECT_TRUE(app::state().lJournalViewOpen);
    }
}

TEST_F(ViewJournals, AltWithTheUnderlinedLetterSelectsThePage)
{
    gui::Window& window = openProbeWindow();
    m_driver.focus(window);
    // Alt+A comes last, so the switch back to the first page is checked too.
    const std::pair<const char*, const char*> keys[] = {
        {"Alt+F", "TABCONTROL1_SCANFOCUSED"}, {"Alt+O", "TABCONTROL1_SEARCHFOCUSED"},
        {"Alt+U", "TABCONTROL1_SCANFUZZY"},   {"Alt+Z", "TABCONTROL1_SEARCHFUZZY"},
        {"Alt+A", "TABCONTROL1_PATTERNSCAN"},
    };
    auto& tabs = window.control<gui::TabControl>("TABCONTROL1_GRAB");
    for (const auto& [key, pageName] : keys) {
        m_driver.pressKey(window, QKeySequence(QString::fromLatin1(key)));
        EXPECT_EQ(tabs.currentPage()->name(), QString::fromLatin1(pageName)) << key;
    }
}

TEST_F(ViewJournals, RepaintSetsTheWindowItemsByTheWindowsState)
{
    gui::Window& window = openProbeWindow();
    struct Case {
        gui::ShowState state;
        bool fullScreen;
        bool iconOnly;
    };
    // An iconic window enables the full-screen item but not the icon item. A zoomed one does the
    // reverse, and a normal one enables both. The close item stays enabled in each state.
    const Case cases[] = {
        {gui::ShowState::Iconic, true, false},
        {gui::ShowState::Zoomed, false, true},
        {gui::ShowState::Normal, true, true},
    };
    for (const Case& c : cases) {
        window.show(c.state);
        m_driver.settle();
        EXPECT_EQ(itemEnabled(id::FullScreen), c.fullScreen) << static_cast<int>(c.state);
        EXPECT_EQ(itemEnabled(id::IconOnly), c.iconOnly) << static_cast<int>(c.state);
        EXPECT_TRUE(itemEnabled(id::CloseActive));
    }
}

TEST_F(ViewJournals, RepaintGreysTheBrowseItemsAndSetsTheFlagAgain)
{
    gui::Window& window = openProbeWindow();
    // The browser menu goes on the frame with its browse items enabled, the open flag is cleared
    // and a page caption is set, so the repaint has each of these to undo.
    m_frame->setMenu(std::make_unique<app::BROWSERMENU>(m_frame));
    const int browseItems[] = {id::ReturnToMain, id::GoHome,  id::Forward,      id::Back,        id::Transfer,
                               id::Refresh,      id::Cancel,  id::ProbeOptions, id::AddBookmark, id::BrowseSearch};
    for (const int item : browseItems)
        m_frame->menu()->enableItem(item);
    app::state().lJournalViewOpen = false;
    m_frame->setCaption(QStringLiteral("Some page"));

    // Uncovering the window makes it repaint.
    m_driver.uncover(window);

    for (const int item : browseItems)
        EXPECT_FALSE(itemEnabled(item)) << item;
    EXPECT_TRUE(app::state().lJournalViewOpen);
    EXPECT_FALSE(itemEnabled(id::JournalProbe));
    // The repaint restores the frame caption from cShellCaption.
    EXPECT_EQ(m_frame->caption(), QString::fromStdString(app::state().cShellCaption));
    EXPECT_NE(m_frame->caption(), QStringLiteral("Some page"));
}

} // namespace
