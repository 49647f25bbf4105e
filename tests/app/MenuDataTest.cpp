// The main menu, the browser menu, their toolbars and accelerators against the command tables:
// every id with its command name, caption, status text and help keyword.

#include "AppTestSupport.h"

#include "app/MenuIds.h"
#include "platform/gui/Accelerator.h"
#include "platform/gui/HelpFile.h"
#include "platform/gui/HyperLabel.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ToolBar.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace {

using namespace apptest;

// One label: id, caption with & before the access key, command name, status text (null: only
// required to be present) and help keyword. popupPosition is set only on popup titles.
struct Row {
    int id;
    const char* caption;
    const char* command;
    const char* status;
    const char* help; // "" for none
    int popupPosition = -1; // a popup title's place in the menu bar
};

// The main menu's labels, in menu order.
const std::vector<Row> kMainMenu = {
    {30536, "F&ile", "_FILE", "Beginning and fundamental operations of Velmoran", "", 0},
    {30537, "Open frequent-&visit wizard", "FREQUENTVISIT", "Move quickly to a website that you frequently visit.", "OpenFreqWiz"},
    {30538, "&Open trace wizard", "DUALHISTORY", "Re-examine a previously viewed Fetchlet or web site", "OpenTraceWiz"},
    {30539, "Open &future-visits wizard", "FUTUREVISI", "Revisit a site you have previously tagged as potentially useful.", "OpenFutWiz"},
    {30541, "Open &next wizard", "INITIAL", "Conduct rough investigations of the Fetchlet system", "OpenNextWiz"},
    {30542, "&Probe conventional-wisdom sources", "PTDATAWINDOW", "Launch  a new probe of the classical Fetchlets", "NewProbe"},
    {30543, "Probe &e-journal sources", "VIEWJOURNALS", "Select from optimized, peer-reviewed,  e-journal articles", "ProbeJournal"},
    {30544, "Probe &disciplinary web sources", "DISC3VIEWS", "Show a listing of Velmoran's optimized web sites", "ProbeDisc"},
    {30545, "&Search the web", "GOSEARCH", "Conduct your own non-optimized search of the web.", "SearchWeb"},
    {30547, "Purge the &trace wizard", "CLEARHISTORY", "Remove references to any/all previous views; start new listing.", "PurgeTrace"},
    {30548, "E&xit\tAlt+F4", "FILEEXIT", "Quits Velmoran\u00AE, but trace-wizard probes and links remain.", "ExitVel"},
    {30549, "Co&mpare", "_COMPARE", "Optons for moving among Velmoran's different views", "", 1},
    {30550, "&Show as full screen", "FULLSCREEN", "Expand the view on top to the maximum available size", ""},
    {30551, "Show as &icon only", "ICONSCREEN", "Display the view on top as a minimized icon", ""},
    {32026, "Cascade active &views", "CASCADE_VIEWS", "Layer non-minimized views for quick, overview comparison", ""},
    {30553, "Cl&ose active view", "CLOSETOPVIEW", "Remove the view that appears as active on your screen", ""},
    {30554, "C&lose all data windows", "CLOSEALLVIEWS", "Clears screen of data-views; keeps probe windows and tracings", ""},
    {30555, "Br&owse", "_BROWSE", "Optional behaviors within Velmoran's browsing functions", "", 2},
    {30556, "&Return to the compare mode", "RETURNTOMAIN", "Open views to side-by-side comparison", ""},
    {30557, "&Go to the home position", "GOHOME", "Move to the beginning window of this display", ""},
    {30558, "Go for&ward", "FORWARD", "Move to the next window of this display", ""},
    {30559, "Go bac&k", "BACK", "Move to the previous window of this display", ""},
    {30560, "&Transfer out contents", "PRINTOPTIONS", "Transfer contents to another software medium", ""},
    {30561, "Re&fresh", "RELOAD", "Reload the current display attempt", ""},
    {30562, "Ca&ncel", "CANCEL", "Discontinue the attempt to obtain a display from this site", ""},
    {30563, "Probe &options", "BROWPROBES", "Select from the full range of Velmoran's probe options", ""},
    {30564, "&Add this URL to Velmoran's bookmarks", "URL_ADD", "Make this site easy to return to", ""},
    {30565, "&Search the web", "GOSEARCH", "Conduct your own non-optimized search of web resources", ""},
    {30566, "&Help", "HELP", nullptr, "Help", 3}, // its status text is the program's own wording
    {30567, "&Index\tF1", "HELPMAININDEX", "Advice on using Velmoran's many features and options", "HelpIndex"},
    {30568, "&Using help", "HELPUSINGHELP", "Proper use of Velmoran's background sources", "HelpOnHelp"},
    {30571, "&Elements update", "EL_UPDATE", "How to update your Fetchlets and optimized web sites", "Help_ElementsUpdate"},
    {30572, "&About Velmoran", "_HELPABOUT", "A brief who, how, and why of Velmoran\u00AE", "Help_About"},
};

// The labels the browser menu adds; no menu item carries 30590 to 30599.
const std::vector<Row> kBrowserMenu = {
    {30589, "F&ile", "FILE", "Optional behaviors within Velmoran's browsing functions", "_", 0},
    {30590, "&Return to the compare mode", "RETURNTOMAIN", "Return to the compare-views mode for examining mutliple displays", ""},
    {30591, "&Go to the home position", "GOHOME", "Move to the beginning window of this display", ""},
    {30592, "Go for&ward", "FORWARD", "Go to next window of this display", ""},
    {30593, "Go bac&k", "BACK", "Go to the previous window of this display", ""},
    {30594, "&Transfer out contents", "PRINTOPTIONS", "Transfer contents to another software medium", ""},
    {30595, "Re&fresh", "RELOAD", "Reload the current display attempt", ""},
    {30596, "Ca&ncel", "CANCEL", "Cancel the effort to obtain a display from this site", ""},
    {30597, "Probe &Options", "BROWPROBES", "Select from the full range of Velmoran's probe options", "File_Open"},
    {30598, "&Add this URL to Velmoran's bookmarks", "URL_ADD", "Add the currently viewed URL to the listing of bookmarks", ""},
    {30599, "&Search the web", "GOSEARCH", "Conduct your own non-optimized search of web resources", ""},
};

// What each popup of the menu bar shows, ids in order (0: a separator).
const std::vector<std::vector<int>> kPopupItems = {
    {30537, 30538, 30539, 0, 30541, 30542, 30543, 30544, 30545, 0, 30547, 30548},
    {30550, 30551, 32026, 30553, 30554},
    {30556, 30557, 30558, 30559, 30560, 30561, 30562, 30563, 30564, 30565},
    {30567, 30568, 0, 30571, 30572},
};

// A toolbar slot. Id 0 with empty texts is a separator; caption is the text under the button,
// empty on both main toolbars.
struct ToolButton {
    int id; // 0: a separator
    const char* caption;
    const char* tip;
};
// The separator row used in the toolbar tables.
constexpr ToolButton kSep{0, "", ""};

const std::vector<ToolButton> kMainToolBar = {
    {30537, "", "Frequent visit wizard"}, kSep,
    {30541, "", "Conduct a preliminary investigation of the Fetchlet system"},
    {30542, "", "Probe for widely accepted and traditional Fetchlets"},
    {30543, "", "Seek and/or display electronic journal articles"},
    {30544, "", "Probe web sites having a disciplinary emphasis"}, kSep,
    {30545, "", "Conduct your own search of the web"}, kSep,
    {30538, "", "Examine a previous probe, article or disciplinary source"},
    {30539, "", "Visit a previously tagged site."}, kSep,
    {32026, "", "Cascade displays for a simultaneous overview"},
    {30554, "", "Clear all data-views and gain a fresh start"},
    {30547, "", "Empty trace wizard contents"}, kSep,
    {30567, "", "Examine Velmoran's help system"},
};

// The frame's variant of the main toolbar has the same buttons with other tips for Next wizard,
// Search the web and Purge, and its last separator comes before Purge instead of after it.
const std::vector<ToolButton> kFrameToolBar = {
    {30537, "", "Frequent visit wizard"}, kSep,
    {30541, "", "Examine a range of options you may take from here"},
    {30542, "", "Probe for widely accepted and traditional Fetchlets"},
    {30543, "", "Seek and/or display electronic journal articles"},
    {30544, "", "Probe web sites having a disciplinary emphasis"}, kSep,
    {30545, "", "Make your own search of the web"}, kSep,
    {30538, "", "Examine a previous probe, article or disciplinary source"},
    {30539, "", "Visit a previously tagged site."}, kSep,
    {32026, "", "Cascade displays for a simultaneous overview"},
    {30554, "", "Clear all data-views and gain a fresh start"}, kSep,
    {30547, "", "Remove your personal history of use"},
    {30567, "", "Examine Velmoran's help system"},
};

// The browser menu's toolbar, with captions, using the browser-only ids 30590 to 30599.
const std::vector<ToolButton> kBrowserToolBar = {
    {30590, "Compare", "Return to the compare-views mode"},
    {30591, "Home", "Go to the home position"},
    {30592, "Forward", "Next window"},
    {30593, "Back", "Previous window"},
    {30594, "Transfer", "Copy documents, sources, URLs, etc. out of Velmoran"},
    {30595, "Refresh", "Reload this web site"},
    {30596, "Cancel", "Cancel download attempt"}, kSep,
    {30597, "Probes", "Activate any of Velmoran's probe options"}, kSep,
    {30598, "Add", "Add this URL site to the disciplinary bookmarks"},
    {30599, "Search", "Search the web"},
};

void expectLabels(const gui::Menu& menu, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Every row must have a label under its id, even an id that no menu item carries.
        const gui::HyperLabel* label = menu.labelFor(row.id);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->name, QString::fromUtf8(row.command));
        EXPECT_EQ(label->caption, QString::fromUtf8(row.caption));
        // A null status only requires some text; row 30566 relies on this.
        if (row.status) {
            EXPECT_EQ(label->description, QString::fromUtf8(row.status));
        } else {
            EXPECT_FALSE(label->description.isEmpty());
        }
        // An empty keyword in the row means the label has no help context.
        EXPECT_EQ(label->helpContext, QString::fromUtf8(row.help));
    }
}

void expectMenuBar(const gui::Menu& menu)
{
    // The bar must have exactly the four popups of kPopupItems.
    ASSERT_EQ(menu.popups().size(), kPopupItems.size());
    // Only rows with a popup position are titles, checked at that place in the bar.
    for (const Row& row : kMainMenu)
        if (row.popupPosition >= 0) {
            EXPECT_EQ(menu.popupTitle(row.popupPosition), QString::fromUtf8(row.caption));
        }
    for (std::size_t position = 0; position < kPopupItems.size(); ++position) {
        std::vector<int> ids;
        // Each item's id is read from its action's "gui.id" property, and a separator counts as 0,
        // so the list compares directly with kPopupItems.
        for (QAction* action : menu.popups()[position]->actions())
            ids.push_back(action->isSeparator() ? 0 : action->property("gui.id").toInt());
        EXPECT_EQ(ids, kPopupItems[position]) << "popup " << position;
    }
    // Every other row must be an item with that caption.
    for (const Row& row : kMainMenu)
        if (row.popupPosition < 0) {
            EXPECT_EQ(menu.itemCaption(row.id), QString::fromUtf8(row.caption)) << row.id;
        }
}

void expectToolBar(const gui::ToolBar& bar, const std::vector<ToolButton>& buttons)
{
    // The expected layout is the ids in order with separators as 0, the form bar.layout() returns.
    std::vector<int> layout;
    for (const ToolButton& button : buttons)
        layout.push_back(button.id);
    EXPECT_EQ(bar.layout(), layout);
    for (const ToolButton& button : buttons) {
        if (button.id == 0)
            continue;
        EXPECT_EQ(bar.tipText(button.id), QString::fromUtf8(button.tip)) << button.id;
        EXPECT_EQ(bar.caption(button.id), QString::fromUtf8(button.caption)) << button.id;
    }
    // Every real button must have an icon.
    for (QAction* action : bar.widget()->actions())
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->property("gui.id").toInt();
        }
}

using MenuData = FrameTest;

TEST_F(MenuData, MainMenuHasEveryLabelCaptionAndItemInMenuOrder)
{
    app::MAINMENU main;
    expectLabels(main, kMainMenu);
    expectMenuBar(main);
    // Each popup's status text is its title label's description: 30536, 30549, 30555 and 30566 for
    // positions 0 to 3.
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(main.popupStatusText(position),
                  main.labelFor(std::vector<int>{30536, 30549, 30555, 30566}[position])->description);
}

TEST_F(MenuData, BrowserMenuIsTheMainMenuWithTheBrowserLabels)
{
    app::BROWSERMENU browser;
    // The browser menu keeps every main-menu label and adds its own.
    expectLabels(browser, kMainMenu);
    expectLabels(browser, kBrowserMenu);
    expectMenuBar(browser); // the four popups of the main menu, never a single browsing popup
    // The browser rows other than the title exist only as labels and toolbar buttons, never as
    // menu items.
    for (const Row& row : kBrowserMenu)
        if (row.popupPosition < 0) {
            EXPECT_FALSE(browser.hasItem(row.id)) << row.id;
        }
    // The first popup's status text comes from the label registered last for its position.
    EXPECT_EQ(browser.popupStatusText(0), QString::fromUtf8("Optional behaviors within Velmoran's browsing functions"));
}

TEST_F(MenuData, ToolbarsHaveTheirButtonsTipsAndCaptionsInOrder)
{
    app::MAINMENU main;
    expectToolBar(*main.toolBar(), kMainToolBar);
    app::BROWSERMENU browser;
    expectToolBar(*browser.toolBar(), kBrowserToolBar);
    // The frame variant is built on its own by makeMainToolBar, with no menu.
    expectToolBar(*app::makeMainToolBar(app::MainToolBar::OfFrame), kFrameToolBar);
}

TEST_F(MenuData, RibbonButtonsShowTheFourImagesOfTheStrip)
{
    app::MAINMENU main;
    // RIBBON is a 64 by 16 strip holding four 16 by 16 images.
    const QImage strip = gui::Resources::bitmap(QStringLiteral("RIBBON")).toImage();
    const int ids[] = {30541, 30542, 30543, 30544};
    std::vector<QImage> shown;
    // Buttons are collected in toolbar order. Ids 30541 to 30544 sit next to one another there, so
    // shown[k] belongs to ids[k].
    for (QAction* action : main.toolBar()->widget()->actions())
        for (int k = 0; k < 4; ++k)
            if (action->property("gui.id").toInt() == ids[k])
                shown.push_back(action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32));
    ASSERT_EQ(shown.size(), 4u);
    // Image k is cut at x = 16k, so button 30543 (k = 2) must match the strip from x = 32 to 47.
    // Both sides are turned into ARGB32, so a difference in format alone cannot fail the match.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(shown[static_cast<std::size_t>(k)],
                  strip.copy(16 * k, 0, 16, 16).convertToFormat(QImage::Format_ARGB32))
            << "RIBBON image " << k + 1;
}

TEST_F(MenuData, FreshMenusGreyTheirCompareAndBrowseCommands)
{
    app::MAINMENU main;
    for (const Row& row : kMainMenu) {
        // The greyed items are every id from 30550 to 30565 except the Browse title 30555, plus
        // Cascade 32026. Exit 30548 stays enabled, for example, and so does the Compare title
        // 30549.
        const bool greyed = (row.id >= 30550 && row.id <= 30565 && row.id != 30555) || row.id == 32026;
        EXPECT_EQ(main.isItemEnabled(row.id), !greyed) << row.id; // popup titles stay usable
    }
    app::BROWSERMENU browser;
    for (const ToolButton& button : kBrowserToolBar)
        if (button.id != 0) {
            // Of the browser buttons, only Compare (30590) and Cancel (30596) start enabled.
            EXPECT_EQ(browser.isItemEnabled(button.id), button.id == 30590 || button.id == 30596) << button.id;
        }
    // File and Help items stay enabled on the browser menu.
    for (int id : {30537, 30541, 30548, 30567, 30572}) {
        EXPECT_TRUE(browser.isItemEnabled(id)) << id;
    }
    // The buttons of greyed items are greyed with them.
    EXPECT_FALSE(main.toolBar()->isItemEnabled(32026));
    EXPECT_FALSE(main.toolBar()->isItemEnabled(30554));
    // Search the web is enabled, so its button is enabled too.
    EXPECT_TRUE(main.toolBar()->isItemEnabled(30545));
}

TEST_F(MenuData, AcceleratorsIssueExitAndHelpIndexOnBothMenus)
{
    app::MAINMENU main;
    app::BROWSERMENU browser;
    for (const gui::Menu* menu : {static_cast<const gui::Menu*>(&main), static_cast<const gui::Menu*>(&browser)}) {
        ASSERT_NE(menu->accelerator(), nullptr);
        // Exactly two accelerators, the same on both menus.
        EXPECT_EQ(menu->accelerator()->entries().size(), 2u);
        EXPECT_EQ(menu->accelerator()->idFor(QKeySequence(QStringLiteral("Alt+F4"))), 30548);
        EXPECT_EQ(menu->accelerator()->idFor(QKeySequence(QStringLiteral("F1"))), 30567);
    }
}

TEST_F(MenuData, EveryHelpKeywordHasATopicInTheHelpFile)
{
    const auto help = gui::HelpFile::load(QStringLiteral(VELMORAN_SOURCE_DIR "/src/resources/help/Velmoran.Hlp"));
    ASSERT_TRUE(help.has_value());
    std::vector<Row> rows = kMainMenu;
    rows.insert(rows.end(), kBrowserMenu.begin(), kBrowserMenu.end());
    // *row.help is false for an empty keyword, so rows without one are skipped.
    for (const Row& row : rows)
        if (*row.help) {
            // Each keyword must name a topic in the help file kept with the sources.
            EXPECT_NE(help->find(QString::fromUtf8(row.help)), nullptr) << row.help;
        }
}

TEST_F(MenuData, HighlightingShowsTheStatusTextInTheFrame)
{
    // Highlighting returns the status text the frame shows, for an item and for a popup title
    // alike.
    EXPECT_EQ(driver.highlightMenuItem(*frame, 30545), QString::fromUtf8("Conduct your own non-optimized search of the web."));
    EXPECT_EQ(driver.highlightMenuItem(*frame, 30536), QString::fromUtf8("Beginning and fundamental operations of Velmoran"));
}

} // namespace
