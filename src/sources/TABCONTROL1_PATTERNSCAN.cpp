/*
 * The pattern page lists the pattern names held in app state, keeps the selected pattern's name
 * and description text there, and turns a probe into aListedArticles and cListingTerm for a new
 * ARTICLELISTING over the probe window. aPatternNames, aPatternTexts and aPatternKeys are read by
 * the same position, but only the names bound a line, so shorter text or key lists are tolerated.
 * The constructor ends in POSTINIT, which advances the shared journal progress bar.
 */
#include "sources/TABCONTROL1_PATTERNSCAN.h"

#include "app/Images.h"
#include "app/State.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/Font.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/rtl/Text.h"
#include "resources/JournalTemplates.h"
#include "sources/ARTICLELISTING.h"
#include "sources/DESCRIPTION.h"
#include "sources/JournalChains.h"
#include "sources/TABCONTROL1_SCANFOCUSED.h"

namespace sources {

namespace {
// The marker of a pattern the knowledge base holds no description for.
const char* const kPending = "pending";
} // namespace

TABCONTROL1_PATTERNSCAN::TABCONTROL1_PATTERNSCAN(gui::Window* probeWindow)
    : gui::DataWindow(probeWindow, resources::tabControl1PatternScan())
{
    on("CANCELBUTTON", &TABCONTROL1_PATTERNSCAN::CANCELBUTTON);
    on("GOARTICLELISTING", &TABCONTROL1_PATTERNSCAN::GOARTICLELISTING);
    on("DESCRIPTIONBUTTON", &TABCONTROL1_PATTERNSCAN::DESCRIPTIONBUTTON);

    PREINIT();
    build();
    control("GOARTICLELISTING")
        .setToolTip(QStringLiteral("Probe for e-journal articles affiliating with the selected modal pattern"));
    control("CANCELBUTTON").setToolTip(QStringLiteral("Abandon this search for e-journal articles"));
    control("DESCRIPTIONBUTTON").setToolTip(QStringLiteral("Display a description of the selelcted modal pattern"));
    auto& list = control<gui::ListBox>("LISTBOX1");
    list.setToolTip(QStringLiteral("Select a preference, then click Probe or examine the Description"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    const QFont heading = gui::Font{"MS Sans Serif", 12, false, false, true}.toQFont();
    control("FIXEDTEXT5").setFont(heading);
    control("FIXEDTEXT6").setFont(heading);
    // Line n shows aPatternNames[n - 1]; every handler maps lines back by that position.
    list.fill(gui::linesFromTable(app::state().aPatternNames));
    setCaption(QString());
    setLabel({QStringLiteral("TABCONTROL1_PATTERNSCAN"), QString(), {}, {}});
    setIcon(app::JRL16());
    setSmallIcon(app::JRL16());
    POSTINIT();
}

void TABCONTROL1_PATTERNSCAN::POSTINIT()
{
    // Hidden until LISTBOXSELECT finds a selected pattern with a description.
    control("DESCRIPTIONBUTTON").hide();
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
    auto& g = app::state();
    if (gui::ShellWindow* frame = g.oMainShell; frame && frame->statusBar())
        frame->statusBar()->setMessage(QStringLiteral("Building modal activity pattern affiliations."));
    // Skipped when app state holds no journal progress bar.
    if (g.oJournalProgressBar)
        g.oJournalProgressBar->advance();
}

void TABCONTROL1_PATTERNSCAN::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    auto& g = app::state();
    const int line = control<gui::ListBox>("LISTBOX1").currentItemNo();
    if (line != selected_ && line >= 1 && line <= static_cast<int>(g.aPatternNames.size())) {
        selected_ = line;
        const auto i = static_cast<std::size_t>(line - 1);
        g.cSelPatternName = g.aPatternNames[i];
        g.cSelPatternText = i < g.aPatternTexts.size() ? g.aPatternTexts[i] : std::string(kPending);
        if (g.cSelPatternText == kPending)
            control("DESCRIPTIONBUTTON").hide();
        else
            control("DESCRIPTIONBUTTON").show();
    }
    // Probe is enabled on every select event, before GOARTICLELISTING does any line check.
    control("GOARTICLELISTING").enable();
}

void TABCONTROL1_PATTERNSCAN::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    // A click probes at once; GOARTICLELISTING reads the list's current line itself rather than
    // selected_.
    GOARTICLELISTING();
}

// Also reached by the button's mnemonic while the button is hidden: the description decides.
void TABCONTROL1_PATTERNSCAN::DESCRIPTIONBUTTON()
{
    if (app::state().cSelPatternText == kPending)
        return;
    // The dialog is owned by the probe window, not the page, and no pointer to it is kept.
    auto* dialog = new DESCRIPTION(owner());
    dialog->show();
}

// The articles of the selected pattern's chain, each once, for a new listing.
void TABCONTROL1_PATTERNSCAN::GOARTICLELISTING()
{
    auto& g = app::state();
    const int line = control<gui::ListBox>("LISTBOX1").currentItemNo();
    // With no valid line nothing is cleared and no listing opens.
    if (line < 1 || line > static_cast<int>(g.aPatternNames.size()))
        return;
    const auto i = static_cast<std::size_t>(line - 1);
    // Cleared first, so a pattern with no key (key list shorter than the names) or no MIRVA block
    // still opens a listing, empty, under its trimmed name.
    g.aListedArticles.clear();
    g.cListingTerm = rtl::rtrim(g.aPatternNames[i]);
    if (i < g.aPatternKeys.size())
        g.aListedArticles = patternArticleList(g.oMirvaDbf, g.aPatternKeys[i]);
    auto* listing = new ARTICLELISTING(owner());
    listing->show();
}

// Ends through endJournalPage, as the search pages do; the scan pages instead send KILL to the
// probe window.
void TABCONTROL1_PATTERNSCAN::CANCELBUTTON() { endJournalPage(*this); }

} // namespace sources
