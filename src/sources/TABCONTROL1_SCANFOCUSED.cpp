/*
 * Two scan pages share TermScanPage and differ only in template, label, status text and the
 * focused flag, which picks the focused or the fuzzy term and key lists from app state. A page
 * lists every term; a chosen line gives its key by position, and termFullView turns the key into
 * aListedArticles and a new ARTICLELISTING over the probe window. The free functions are also used
 * by the seek pages, which find keys by text instead.
 */
#include "sources/TABCONTROL1_SCANFOCUSED.h"

#include "app/State.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/Font.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/rtl/Text.h"
#include "resources/JournalTemplates.h"
#include "sources/ARTICLELISTING.h"
#include "sources/JournalChains.h"

#include <QStringList>

namespace sources {

void termFullView(gui::Window* probeWindow, std::int32_t key)
{
    auto& g = app::state();
    // On nullopt (closed table, negative key, failed seek) nothing changes and no listing opens; a
    // found block with no articles still opens an empty one.
    const auto articles = termArticleList(g.oTolvenDbt, key);
    if (!articles)
        return;
    g.aListedArticles = *articles;
    auto* listing = new ARTICLELISTING(probeWindow);
    listing->show();
}

const std::vector<std::string>& journalTerms(bool focused)
{
    const auto& g = app::state();
    // Answers references to the state's own vectors, so each call sees the lists as they stand.
    return focused ? g.aJournalFocusedTerms : g.aJournalFuzzyTerms;
}

const std::vector<std::int32_t>& journalKeys(bool focused)
{
    const auto& g = app::state();
    return focused ? g.aJournalFocusedKeys : g.aJournalFuzzyKeys;
}

TermScanPage::TermScanPage(gui::Window* probeWindow, const gui::Template& windowTemplate, const QString& label,
                           bool focused, const QString& buildMessage)
    : gui::DataWindow(probeWindow, windowTemplate), focused_(focused), buildMessage_(buildMessage)
{
    on("CANCELBUTTON", &TermScanPage::CANCELBUTTON);
    on("PROBEBUTTON", &TermScanPage::PROBEBUTTON);

    PREINIT();
    build();
    control("CANCELBUTTON").setToolTip(QStringLiteral("Abandon this search for e-journal articles"));
    auto& list = control<gui::ListBox>("LISTBOX1");
    list.setToolTip(QStringLiteral("Double click your choice or select and then click Probe"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    control("FIXEDTEXT5").setFont(gui::Font{"MS Sans Serif", 12, false, false, true}.toQFont());
    control("FIXEDTEXT3").setFont(gui::Font{"MS Sans Serif", 8, true, false, true}.toQFont());
    QStringList lines;
    // Terms are copied in order, untrimmed and unfiltered, keeping line n on term n as PROBEBUTTON
    // needs.
    for (const std::string& term : terms())
        lines << QString::fromStdString(term);
    list.fill(lines);
    setCaption(QString());
    setLabel({label, QString(), {}, {}});
    POSTINIT();
}

void TermScanPage::POSTINIT()
{
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
    auto& g = app::state();
    if (gui::ShellWindow* frame = g.oMainShell; frame && frame->statusBar())
        frame->statusBar()->setMessage(buildMessage_);
    if (g.oJournalProgressBar)
        g.oJournalProgressBar->advance();
}

void TermScanPage::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    // Any selection enables Probe; PROBEBUTTON checks the line again.
    control("PROBEBUTTON").enable();
}

void TermScanPage::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    PROBEBUTTON();
}

// Line n of the list is term n: the key goes by position, so two terms of the same text keep
// their own keys.
void TermScanPage::PROBEBUTTON()
{
    const int line = control<gui::ListBox>("LISTBOX1").currentItemNo();
    const auto& terms = this->terms();
    const auto& keys = this->keys();
    if (line < 1 || line > static_cast<int>(terms.size()) || line > static_cast<int>(keys.size()))
        return;
    auto& g = app::state();
    const auto i = static_cast<std::size_t>(line - 1);
    g.aListedArticles.clear();
    // The term is stored with trailing blanks trimmed; the key goes to nChosenKey, which
    // chosenKey() answers, before FULLVIEW uses it.
    g.cListingTerm = rtl::rtrim(terms[i]);
    nChosenKey = keys[i];
    FULLVIEW();
}

const std::vector<std::string>& TermScanPage::terms() const { return journalTerms(focused_); }
const std::vector<std::int32_t>& TermScanPage::keys() const { return journalKeys(focused_); }

void TermScanPage::FULLVIEW() { termFullView(owner(), nChosenKey); }

void TermScanPage::CANCELBUTTON()
{
    // The owner is read before endWindow ends the page; KILL is then sent to the probe window,
    // where the pattern and seek pages call endJournalPage instead.
    gui::Window* probeWindow = owner();
    endWindow();
    if (probeWindow)
        probeWindow->send("KILL");
}

// true: the focused terms and keys.
TABCONTROL1_SCANFOCUSED::TABCONTROL1_SCANFOCUSED(gui::Window* probeWindow)
    : TermScanPage(probeWindow, resources::tabControl1ScanFocused(), QStringLiteral("TABCONTROL1_SCANFOCUSED"),
                   true,
                   QStringLiteral("Building focused linking affiliations."))
{
}

// false: the fuzzy terms and keys.
TABCONTROL1_SCANFUZZY::TABCONTROL1_SCANFUZZY(gui::Window* probeWindow)
    : TermScanPage(probeWindow, resources::tabControl1ScanFuzzy(), QStringLiteral("TABCONTROL1_SCANFUZZY"),
                   false,
                   QStringLiteral("Building fuzzy linking affiliations."))
{
}

} // namespace sources
