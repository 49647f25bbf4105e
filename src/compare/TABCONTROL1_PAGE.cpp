/*
 * Two picker pages let the reader choose a probe term: the scan page lists the whole term table,
 * and the seek page lists a window of it that follows what is typed in an edit box. Each
 * constructor registers the probe and cancel handlers, then runs PREINIT, build, the list fill,
 * the shared dressing and POSTINIT, in that order. Selecting a line enables the probe button, and
 * a list click probes at once. A probe stores a 1-based term index in app::state().nProbeTermIndex
 * and sends PASSTHROUGH to the owning picker; cancel ends the page and sends KILL to the picker.
 */
#include "compare/TABCONTROL1_PAGE.h"

#include "compare/PageRules.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/Font.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/Resources.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Nfc.h"

#include <QIcon>

namespace compare {

namespace {

// Texts both pages share: the term list's tooltip and status description, and the tooltips of the
// probe and cancel buttons.
const char* const kListTip = "Double click your selection or just click and Probe";
const char* const kListStatus = "Display of available probe terms";
const char* const kProbeTip = "Start the selection of materials that conform to your choice";
const char* const kCancelTip =
    "You can click here or the X in the upper right-hand corner to remove this window from your display";

// What both pages set alike: the term list's texts and colours, the buttons' tips, the heading's
// font, caption, label and icon.
void dressPage(gui::Window& page, const char* listName, const char* headingName, const QString& caption)
{
    auto& list = page.control<gui::ListBox>(listName);
    list.setToolTip(QString::fromUtf8(kListTip));
    list.setDescription(QString::fromUtf8(kListStatus));
    list.setHelpContext(QStringLiteral("Probe_List"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    page.control("PROBESYSTEMBUTTON").setToolTip(QString::fromUtf8(kProbeTip));
    page.control("CANCELBUTTON").setToolTip(QString::fromUtf8(kCancelTip));
    // Only the heading control named by headingName gets this font; the list and the buttons keep
    // their own.
    page.control(headingName).setFont(gui::Font{"MS Sans Serif", 12, false, false, true}.toQFont());
    page.setCaption(caption);
    // The label pairs the page's own window name with the caption just set.
    page.setLabel({page.name(), caption, {}, {}});
    page.setSmallIcon(gui::Resources::icon(QStringLiteral("DARKBLUE")));
}

// Cancel closes the page and then its picker.
void cancelPicker(gui::Window& page)
{
    // The owner is read before endWindow, so KILL reaches the picker after the page itself has
    // ended; a page with no owner just ends.
    gui::Window* picker = page.owner();
    page.endWindow();
    if (picker)
        picker->send("KILL");
}

} // namespace

// --- scan ----------------------------------------------------------------------------------

TABCONTROL1_PAGE1::TABCONTROL1_PAGE1(gui::Window* picker)
    : gui::DataWindow(picker, "TabControl1_Page1")
{
    on("PROBESYSTEMBUTTON", &TABCONTROL1_PAGE1::PROBESYSTEMBUTTON);
    on("CANCELBUTTON", &TABCONTROL1_PAGE1::CANCELBUTTON);
    // PAGE1 does not override PREINIT, so the base class's runs here.
    PREINIT();
    build();
    // The scan list holds aProbeTerms in table order, one line per entry, which lets
    // PROBESYSTEMBUTTON use the line number directly as the term index.
    control<gui::ListBox>("SCANLIST").fill(gui::linesFromTable(app::state().aProbeTerms));
    dressPage(*this, "SCANLIST", "FIXEDTEXT1", QStringLiteral("Scan for a probe term"));
    POSTINIT();
}

void TABCONTROL1_PAGE1::POSTINIT()
{
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
}

void TABCONTROL1_PAGE1::LISTBOXSELECT(const gui::ControlEvent& event)
{
    // The base handling runs first; any selection then makes probing possible.
    gui::DataWindow::LISTBOXSELECT(event);
    control("PROBESYSTEMBUTTON").enable();
}

void TABCONTROL1_PAGE1::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    // A click goes straight to the probe, with no press of the button needed.
    PROBESYSTEMBUTTON();
}

// Line n of the scan list is term n.
void TABCONTROL1_PAGE1::PROBESYSTEMBUTTON()
{
    const int line = control<gui::ListBox>("SCANLIST").currentItemNo();
    // A line number below 1 means nothing is selected, so neither the index nor the picker is
    // touched.
    if (line < 1)
        return;
    app::state().nProbeTermIndex = line;
    // With no owner the index is still stored, but nothing is asked to open the view.
    if (owner())
        owner()->send("PASSTHROUGH");
}

void TABCONTROL1_PAGE1::CANCELBUTTON() { cancelPicker(*this); }

// --- seek ----------------------------------------------------------------------------------

TABCONTROL1_PAGE2::TABCONTROL1_PAGE2(gui::Window* picker)
    : gui::DataWindow(picker, "TabControl1_Page2")
{
    on("PROBESYSTEMBUTTON", &TABCONTROL1_PAGE2::PROBESYSTEMBUTTON);
    on("CANCELBUTTON", &TABCONTROL1_PAGE2::CANCELBUTTON);
    PREINIT();
    build();
    // PREINIT has already copied the full table into aSeekList, so the page opens listing every
    // term.
    fillSeekList();
    auto& edit = control<gui::SingleLineEdit>("SINGLELINEEDIT1");
    edit.setToolTip(QStringLiteral("Start typing your preference to move to its place in the alphabetical sequence"));
    edit.setTextColor(gui::predefinedColor(gui::color::Blue));
    dressPage(*this, "SEEKLIST", "FIXEDTEXT5", QStringLiteral("Seek a particular term"));
    POSTINIT();
}

void TABCONTROL1_PAGE2::PREINIT()
{
    // Until something is typed, the seek list is the whole term table.
    app::state().aSeekList = app::state().aProbeTerms;
}

void TABCONTROL1_PAGE2::POSTINIT()
{
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
    // Focus goes to the edit box, so typing starts the seek without a click.
    control("SINGLELINEEDIT1").setFocus();
}

void TABCONTROL1_PAGE2::fillSeekList()
{
    // The list always shows the shared aSeekList, so each change to that vector needs a refill to
    // appear.
    control<gui::ListBox>("SEEKLIST").fill(gui::linesFromTable(app::state().aSeekList));
}

// The list moves to the first term that begins with the text; the refilled list has no
// selection, so the probe button waits for a new one.
void TABCONTROL1_PAGE2::EDITCHANGE(const gui::ControlEvent& event)
{
    gui::DataWindow::EDITCHANGE(event);
    auto& g = app::state();
    // The typed text goes through xbase::composed, and the match runs against the full
    // aProbeTerms, so each keystroke cuts a fresh window from the whole table rather than from the
    // previous seek list.
    const auto window =
        seekWindow(g.aProbeTerms, xbase::composed(control<gui::SingleLineEdit>("SINGLELINEEDIT1").text().toStdString()));
    g.aSeekList = window.lines;
    control("PROBESYSTEMBUTTON").disable();
    fillSeekList();
    // The repaint shows the refilled list at once.
    repaint();
}

void TABCONTROL1_PAGE2::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    control("PROBESYSTEMBUTTON").enable();
}

void TABCONTROL1_PAGE2::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    PROBESYSTEMBUTTON();
}

// A seek line stands for the first term, in table order, that begins with it.
void TABCONTROL1_PAGE2::PROBESYSTEMBUTTON()
{
    auto& g = app::state();
    const int line = control<gui::ListBox>("SEEKLIST").currentItemNo();
    // currentItemNo is 1-based, so line n reads aSeekList[n-1]; a line outside the current list is
    // ignored.
    if (line < 1 || line > static_cast<int>(g.aSeekList.size()))
        return;
    const int index = termOfLine(g.aProbeTerms, g.aSeekList[static_cast<std::size_t>(line - 1)]);
    // An index below 1 leaves both the stored index and the picker untouched.
    if (index < 1)
        return;
    g.nProbeTermIndex = index;
    if (owner())
        owner()->send("PASSTHROUGH");
}

void TABCONTROL1_PAGE2::CANCELBUTTON() { cancelPicker(*this); }

} // namespace compare
