/*
 * Builds the main and browser menus and their toolbars from static label and button tables.
 * mainPopups() and browserPopup() hold each popup title with its items, in menu order. The
 * MAINMENU constructor registers them as hyper-labels, attaches the main toolbar and the
 * accelerator, and greys the Compare and Browse commands. BROWSERMENU runs the whole MAINMENU
 * constructor first, then registers its own first popup, swaps in the captioned browser toolbar
 * and greys most browser commands. appendButtons() turns the button tables into toolbar items and
 * tips in two passes.
 */
#include "app/MAINMENU.h"

#include "app/Images.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "platform/gui/HyperLabel.h"
#include "platform/gui/ToolBar.h"
#include "resources/MenuTemplates.h"

#include <QString>

#include <vector>

namespace app {

namespace {

using namespace menuid;

// One hyper-label: command id, label name, menu caption with & before the access key, status-bar
// text and help topic (empty when there is none).
struct Label {
    int id;
    const char* name;
    const char* caption;
    const char* status;
    const char* help;
};

// Converts the four UTF-8 strings; the id is not part of the hyper-label and is passed separately
// when the label is registered.
gui::HyperLabel hyperLabel(const Label& label)
{
    return {QString::fromUtf8(label.name), QString::fromUtf8(label.caption), QString::fromUtf8(label.status),
            QString::fromUtf8(label.help)};
}

// A popup title with its position in the menu bar and its items, in menu order.
struct PopupLabel {
    Label label;
    // Index in the menu bar: File 0, Compare 1, Browse 2, Help 3.
    int position;
    std::vector<Label> items;
};

// Callers get a reference to the one static table; nothing copies it.
const std::vector<PopupLabel>& mainPopups()
{
    // Built once, on the first call, and kept for the program's life; a function-local static
    // makes that first initialisation thread-safe.
    static const std::vector<PopupLabel> popups = {
        {{File, "_FILE", "F&ile", "Beginning and fundamental operations of Velmoran", ""}, 0, {
            {FrequentVisit, "FREQUENTVISIT", "Open frequent-&visit wizard",
             "Move quickly to a website that you frequently visit.", "OpenFreqWiz"},
            {TraceWizard, "DUALHISTORY", "&Open trace wizard", "Re-examine a previously viewed Fetchlet or web site",
             "OpenTraceWiz"},
            {FutureVisit, "FUTUREVISI", "Open &future-visits wizard",
             "Revisit a site you have previously tagged as potentially useful.", "OpenFutWiz"},
            {NextWizard, "INITIAL", "Open &next wizard", "Conduct rough investigations of the Fetchlet system",
             "OpenNextWiz"},
            {ProbePicker, "PTDATAWINDOW", "&Probe conventional-wisdom sources",
             "Launch  a new probe of the classical Fetchlets", "NewProbe"},
            {JournalProbe, "VIEWJOURNALS", "Probe &e-journal sources",
             "Select from optimized, peer-reviewed,  e-journal articles", "ProbeJournal"},
            {DisciplineProbe, "DISC3VIEWS", "Probe &disciplinary web sources",
             "Show a listing of Velmoran's optimized web sites", "ProbeDisc"},
            {SearchWeb, "GOSEARCH", "&Search the web", "Conduct your own non-optimized search of the web.", "SearchWeb"},
            {PurgeTrace, "CLEARHISTORY", "Purge the &trace wizard",
             "Remove references to any/all previous views; start new listing.", "PurgeTrace"},
            {Exit, "FILEEXIT", "E&xit\tAlt+F4", "Quits Velmoran\u00AE, but trace-wizard probes and links remain.",
             "ExitVel"},
        }},
        {{Compare, "_COMPARE", "Co&mpare", "Optons for moving among Velmoran's different views", ""}, 1, {
            {FullScreen, "FULLSCREEN", "&Show as full screen", "Expand the view on top to the maximum available size", ""},
            {IconOnly, "ICONSCREEN", "Show as &icon only", "Display the view on top as a minimized icon", ""},
            {Cascade, "CASCADE_VIEWS", "Cascade active &views",
             "Layer non-minimized views for quick, overview comparison", ""},
            {CloseActive, "CLOSETOPVIEW", "Cl&ose active view", "Remove the view that appears as active on your screen",
             ""},
            {CloseAll, "CLOSEALLVIEWS", "C&lose all data windows",
             "Clears screen of data-views; keeps probe windows and tracings", ""},
        }},
        {{Browse, "_BROWSE", "Br&owse", "Optional behaviors within Velmoran's browsing functions", ""}, 2, {
            {ReturnToMain, "RETURNTOMAIN", "&Return to the compare mode", "Open views to side-by-side comparison", ""},
            {GoHome, "GOHOME", "&Go to the home position", "Move to the beginning window of this display", ""},
            {Forward, "FORWARD", "Go for&ward", "Move to the next window of this display", ""},
            {Back, "BACK", "Go bac&k", "Move to the previous window of this display", ""},
            {Transfer, "PRINTOPTIONS", "&Transfer out contents", "Transfer contents to another software medium", ""},
            {Refresh, "RELOAD", "Re&fresh", "Reload the current display attempt", ""},
            {Cancel, "CANCEL", "Ca&ncel", "Discontinue the attempt to obtain a display from this site", ""},
            {ProbeOptions, "BROWPROBES", "Probe &options", "Select from the full range of Velmoran's probe options", ""},
            {AddBookmark, "URL_ADD", "&Add this URL to Velmoran's bookmarks", "Make this site easy to return to", ""},
            {BrowseSearch, "GOSEARCH", "&Search the web", "Conduct your own non-optimized search of web resources", ""},
        }},
        {{Help, "HELP", "&Help", "Help on using Velmoran, and how to update its Fetchlets", "Help"}, 3, {
            {HelpIndex, "HELPMAININDEX", "&Index\tF1", "Advice on using Velmoran's many features and options",
             "HelpIndex"},
            {UsingHelp, "HELPUSINGHELP", "&Using help", "Proper use of Velmoran's background sources", "HelpOnHelp"},
            {ElementsUpdate, "EL_UPDATE", "&Elements update", "How to update your Fetchlets and optimized web sites",
             "Help_ElementsUpdate"},
            {About, "_HELPABOUT", "&About Velmoran", "A brief who, how, and why of Velmoran\u00AE", "Help_About"},
        }},
    };
    return popups;
}

// The browser menu's labels: its first popup once more, and the commands only its toolbar
// carries.
const PopupLabel& browserPopup()
{
    // Uses position 0, the place of the main File popup, with the Browser… ids rather than those
    // of the main Browse popup.
    static const PopupLabel popup{
        {BrowserFile, "FILE", "F&ile", "Optional behaviors within Velmoran's browsing functions", "_"}, 0, {
            {BrowserCompare, "RETURNTOMAIN", "&Return to the compare mode",
             "Return to the compare-views mode for examining mutliple displays", ""},
            {BrowserHome, "GOHOME", "&Go to the home position", "Move to the beginning window of this display", ""},
            {BrowserForward, "FORWARD", "Go for&ward", "Go to next window of this display", ""},
            {BrowserBack, "BACK", "Go bac&k", "Go to the previous window of this display", ""},
            {BrowserTransfer, "PRINTOPTIONS", "&Transfer out contents", "Transfer contents to another software medium", ""},
            {BrowserRefresh, "RELOAD", "Re&fresh", "Reload the current display attempt", ""},
            {BrowserCancel, "CANCEL", "Ca&ncel", "Cancel the effort to obtain a display from this site", ""},
            {BrowserProbes, "BROWPROBES", "Probe &Options", "Select from the full range of Velmoran's probe options",
             "File_Open"},
            {BrowserAdd, "URL_ADD", "&Add this URL to Velmoran's bookmarks",
             "Add the currently viewed URL to the listing of bookmarks", ""},
            {BrowserSearch, "GOSEARCH", "&Search the web", "Conduct your own non-optimized search of web resources", ""},
        }};
    return popup;
}

// A toolbar button: command id, image number, position in the RIBBON strip (0: a stock image),
// caption and tip. A command id of 0 is a separator.
struct Button {
    int id;
    // Image number handed to the toolbar; the same number keys the button's tip in the second
    // pass.
    int image;
    int ribbon;
    // Shown only by the browser toolbar; every main button's caption is empty.
    const char* caption;
    const char* tip;
};
// All zero; appendButtons() looks only at the id to tell a separator.
constexpr Button kSeparator{0, 0, 0, "", ""};

std::vector<Button> mainToolBarButtons(MainToolBar variant)
{
    // The frame's bar and the main menu's bar share their buttons; they differ in three tips and
    // in which side of the last separator PurgeTrace sits.
    const bool frame = variant == MainToolBar::OfFrame;
    std::vector<Button> buttons = {
        {FrequentVisit, 122, 0, "", "Frequent visit wizard"},
        kSeparator,
        {NextWizard, 136, 1, "",
         frame ? "Examine a range of options you may take from here"
               : "Conduct a preliminary investigation of the Fetchlet system"},
        {ProbePicker, 135, 2, "", "Probe for widely accepted and traditional Fetchlets"},
        {JournalProbe, 134, 3, "", "Seek and/or display electronic journal articles"},
        {DisciplineProbe, 133, 4, "", "Probe web sites having a disciplinary emphasis"},
        kSeparator,
        {SearchWeb, 63, 0, "", frame ? "Make your own search of the web" : "Conduct your own search of the web"},
        kSeparator,
        {TraceWizard, 2, 0, "", "Examine a previous probe, article or disciplinary source"},
        {FutureVisit, 92, 0, "", "Visit a previously tagged site."},
        kSeparator,
        {Cascade, 82, 0, "", "Cascade displays for a simultaneous overview"},
        {CloseAll, 100, 0, "", "Clear all data-views and gain a fresh start"},
    };
    // Frame: …, CloseAll, separator, PurgeTrace, HelpIndex; main menu: …, CloseAll, PurgeTrace,
    // separator, HelpIndex. Either way there are 17 entries.
    if (frame) {
        buttons.push_back(kSeparator);
        buttons.push_back({PurgeTrace, 121, 0, "", "Remove your personal history of use"});
    } else {
        buttons.push_back({PurgeTrace, 121, 0, "", "Empty trace wizard contents"});
        buttons.push_back(kSeparator);
    }
    buttons.push_back({HelpIndex, 120, 0, "", "Examine Velmoran's help system"});
    return buttons;
}

const std::vector<Button>& browserToolBarButtons()
{
    // Every ribbon is 0, so all these images are stock ones; the captions show because
    // makeBrowserToolBar() uses ImageAndCaption.
    static const std::vector<Button> buttons = {
        {BrowserCompare, 35, 0, "Compare", "Return to the compare-views mode"},
        {BrowserHome, 90, 0, "Home", "Go to the home position"},
        {BrowserForward, 128, 0, "Forward", "Next window"},
        {BrowserBack, 127, 0, "Back", "Previous window"},
        {BrowserTransfer, 31, 0, "Transfer", "Copy documents, sources, URLs, etc. out of Velmoran"},
        {BrowserRefresh, 70, 0, "Refresh", "Reload this web site"},
        {BrowserCancel, 98, 0, "Cancel", "Cancel download attempt"},
        kSeparator,
        {BrowserProbes, 36, 0, "Probes", "Activate any of Velmoran's probe options"},
        kSeparator,
        {BrowserAdd, 1, 0, "Add", "Add this URL site to the disciplinary bookmarks"},
        {BrowserSearch, 63, 0, "Search", "Search the web"},
    };
    return buttons;
}

void appendButtons(gui::ToolBar& bar, const std::vector<Button>& buttons, const gui::ImageStrip* strip)
{
    // First pass: every button or separator in table order, so the table's order is the order on
    // the bar.
    for (const Button& button : buttons) {
        if (button.id == 0) {
            bar.appendSeparator();
            continue;
        }
        const QString caption = QString::fromUtf8(button.caption);
        // A ribbon position above 0 takes its image from STRIP; with 0 no strip is passed, so the
        // browser buttons, given a null STRIP, never touch it.
        if (button.ribbon > 0)
            bar.appendItem(button.image, button.id, strip, button.ribbon, caption);
        else
            bar.appendItem(button.image, button.id, nullptr, 0, caption);
    }
    // Second pass: tips for every real button, keyed by the same image number and id as its item;
    // separators get none.
    for (const Button& button : buttons)
        if (button.id != 0)
            bar.addTipText(button.image, button.id, QString::fromUtf8(button.tip));
}

} // namespace

std::unique_ptr<gui::ToolBar> makeMainToolBar(MainToolBar variant)
{
    auto bar = std::make_unique<gui::ToolBar>();
    // The strip is a local, so its address is valid only until this function returns.
    const gui::ImageStrip ribbon(RIBBON(), 16);
    bar->setButtonStyle(gui::ButtonStyle::ImagesOnly);
    appendButtons(*bar, mainToolBarButtons(variant), &ribbon);
    // Only the frame's variant is updated here; the main menu's bar gets no update() call.
    if (variant == MainToolBar::OfFrame)
        bar->update();
    return bar;
}

std::unique_ptr<gui::ToolBar> makeBrowserToolBar()
{
    auto bar = std::make_unique<gui::ToolBar>();
    // With captions, unlike the main bar, which shows images only.
    bar->setButtonStyle(gui::ButtonStyle::ImageAndCaption);
    appendButtons(*bar, browserToolBarButtons(), nullptr);
    return bar;
}

MAINMENU::MAINMENU(gui::Window* /*ownerIgnored*/) : gui::Menu(resources::mainMenu())
{
    // Labels in menu order: each popup, then its items.
    for (const PopupLabel& popup : mainPopups()) {
        registerPopup(popup.label.id, hyperLabel(popup.label), popup.position);
        for (const Label& item : popup.items)
            registerItem(item.id, hyperLabel(item));
    }
    setAutoUpdate(1);
    setToolBar(makeMainToolBar(MainToolBar::OfMainMenu));
    // The menu takes a fresh accelerator table made from its template.
    setAccelerator(std::make_unique<MAINMENU_ACCELERATOR>());
    // Greys all ten Browse items and all five Compare items; the File and Help items stay enabled,
    // except perhaps NextWizard below.
    for (int id : {BrowseSearch, AddBookmark, ProbeOptions, Cancel, Refresh, Transfer, Back, Forward, GoHome,
                   ReturnToMain, CloseAll, CloseActive, Cascade, IconOnly, FullScreen})
        disableItem(id);
    // A menu put on the frame while a window of the next wizard is up keeps its command grey.
    enableItem(NextWizard, !isNextWizardOnScreen());
    // The "Co&mpare" popup title stays usable: it carries the window list, and the menu-state
    // functions ungrey its items as views open.
}

BROWSERMENU::BROWSERMENU(gui::Window* ownerIgnored) : MAINMENU(ownerIgnored)
{
    // MAINMENU's constructor has already run, so the main labels, accelerator and greyed items are
    // in place; this adds the browser File popup's labels at position 0.
    registerPopup(browserPopup().label.id, hyperLabel(browserPopup().label), browserPopup().position);
    for (const Label& label : browserPopup().items)
        registerItem(label.id, hyperLabel(label));
    // A second setToolBar() call, made after MAINMENU set the main bar, this time with the browser
    // bar.
    setToolBar(makeBrowserToolBar());
    // Of the ten browser commands, only BrowserCompare and BrowserCancel stay enabled.
    for (int id : {BrowserHome, BrowserSearch, BrowserAdd, BrowserProbes, BrowserRefresh, BrowserTransfer,
                   BrowserBack, BrowserForward})
        disableItem(id);
}

// Loads the accelerator table from its resource template and adds nothing to it.
MAINMENU_ACCELERATOR::MAINMENU_ACCELERATOR() : gui::Accelerator(resources::mainMenuAccelerator())
{
}

} // namespace app
