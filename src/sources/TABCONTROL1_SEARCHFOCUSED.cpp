/*
 * Two search pages share TermSeekPage: a text field narrows the shown terms, and a chosen line is
 * looked up again in the whole focused or fuzzy list for its key, which termFullView turns into a
 * listing as on the scan pages. aShownTerms is the page's own copy of what the list shows, while
 * the full lists stay in app state; PREINIT seeds it with every term and each edit replaces it.
 */
#include "sources/TABCONTROL1_SEARCHFOCUSED.h"

#include "app/State.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/Font.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Nfc.h"
#include "resources/JournalTemplates.h"
#include "sources/TABCONTROL1_SCANFOCUSED.h"

namespace sources {

std::vector<std::string> seekWindow(const std::vector<std::string>& terms, std::string_view text)
{
    // ascan gives the 1-based position of the first term the trimmed text matches, 0 for none, and
    // entriesFrom takes a window from there sized by kSeekWindowSize.
    return rtl::entriesFrom(terms, rtl::ascan(terms, rtl::rtrim(text)), kSeekWindowSize);
}

TermSeekPage::TermSeekPage(gui::Window* probeWindow, const gui::Template& windowTemplate, const QString& label,
                           bool focused)
    : gui::DataWindow(probeWindow, windowTemplate), focused_(focused)
{
    on("CANCELBUTTON", &TermSeekPage::CANCELBUTTON);
    on("FETCHBUTTON", &TermSeekPage::FETCHBUTTON);

    PREINIT();
    build();
    control("CANCELBUTTON").setToolTip(QStringLiteral("Abandon this search for e-journal articles"));
    control("FETCHBUTTON").setToolTip(QStringLiteral("Examine article titles for a more refined search"));
    auto& list = control<gui::ListBox>("LISTBOX1");
    list.setToolTip(QStringLiteral("Double click your choice or select and then click Probe"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    control("SINGLELINEEDIT1").setTextColor(gui::predefinedColor(gui::color::Blue));
    control("FIXEDTEXT5").setFont(gui::Font{"MS Sans Serif", 12, false, false, true}.toQFont());
    control("FIXEDTEXT6").setFont(gui::Font{"MS Sans Serif", 8, true, false, true}.toQFont());
    fillList();
    setCaption(QString());
    setLabel({label, QString(), {}, {}});
    POSTINIT();
}

// Runs before build, so the first fill shows every term.
void TermSeekPage::PREINIT() { aShownTerms = journalTerms(focused_); }

void TermSeekPage::POSTINIT()
{
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
    // No status-bar message here, unlike the scan and pattern pages: only the bitmap fit and one
    // progress step.
    if (auto& bar = app::state().oJournalProgressBar)
        bar->advance();
}

void TermSeekPage::fillList()
{
    control<gui::ListBox>("LISTBOX1").fill(gui::linesFromTable(aShownTerms));
}

// The list moves to the first term of the whole list that begins with the text; a text no
// term begins with empties it and greys the button. The refilled list has no selection.
void TermSeekPage::EDITCHANGE(const gui::ControlEvent& event)
{
    gui::DataWindow::EDITCHANGE(event);
    // The typed text goes through xbase::composed before the search, so differently composed input
    // with the same characters searches alike.
    const std::string text = xbase::composed(control<gui::SingleLineEdit>("SINGLELINEEDIT1").text().toStdString());
    aShownTerms = seekWindow(journalTerms(focused_), text);
    // Only greying happens here: a nonempty window leaves the button as it was, and a later
    // selection enables it.
    if (aShownTerms.empty())
        control("FETCHBUTTON").disable();
    fillList();
    repaint();
}

void TermSeekPage::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    // Any selection enables Fetch; FETCHBUTTON checks the line again.
    control("FETCHBUTTON").enable();
}

void TermSeekPage::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    FETCHBUTTON();
}

// The key is found by the line's text: the first term of the whole list that begins with it.
// With no line selected (a refill clears the selection) nothing happens.
void TermSeekPage::FETCHBUTTON()
{
    const int line = control<gui::ListBox>("LISTBOX1").currentItemNo();
    if (line < 1 || line > static_cast<int>(aShownTerms.size()))
        return;
    const std::string text = rtl::rtrim(aShownTerms[static_cast<std::size_t>(line - 1)]);
    const auto& terms = journalTerms(focused_);
    const auto& keys = journalKeys(focused_);
    // The text is searched again in the full list, so equal terms resolve to the first: two at
    // positions 4 and 9 both take the key at position 4, where the scan pages keep each its own
    // key.
    const std::size_t position = rtl::ascan(terms, text);
    // 0 is no match; a position beyond the keys also opens nothing.
    if (position == 0 || position > keys.size())
        return;
    auto& g = app::state();
    g.cListingTerm = text;
    nChosenKey = keys[position - 1];
    g.aListedArticles.clear();
    FULLVIEW();
}

void TermSeekPage::FULLVIEW() { termFullView(owner(), nChosenKey); }

// Unlike the scan pages, no KILL is sent to the probe window.
void TermSeekPage::CANCELBUTTON() { endJournalPage(*this); }

// true: the focused lists.
TABCONTROL1_SEARCHFOCUSED::TABCONTROL1_SEARCHFOCUSED(gui::Window* probeWindow)
    : TermSeekPage(probeWindow, resources::tabControl1SearchFocused(), QStringLiteral("TABCONTROL1_SEARCHFOCUSED"), true)
{
}

// false: the fuzzy lists.
TABCONTROL1_SEARCHFUZZY::TABCONTROL1_SEARCHFUZZY(gui::Window* probeWindow)
    : TermSeekPage(probeWindow, resources::tabControl1SearchFuzzy(), QStringLiteral("TABCONTROL1_SEARCHFUZZY"), false)
{
}

} // namespace sources
