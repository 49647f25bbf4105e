/*
 * The trace wizard's citation page. The constructor copies the state's citation terms and fills
 * the list; each selection stores its position in nSelected_, which both a click and Fetch read.
 * Fetching rebuilds the search text, finds the topic among the probe terms, copies that topic's
 * two chain keys into the state, ends the wizard and opens a PROBEYIELDALT view, recorded as the
 * compare view. A term no longer among the topics gets a message and leaves the wizard open.
 */
#include "trace/TRACECITATIONS.h"

#include "app/State.h"
#include "app/WindowsByName.h"
#include "kb/ProbeLog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/Text.h"
#include "resources/TraceTemplates.h"
#include "trace/TraceSupport.h"

namespace trace {

TRACECITATIONS::TRACECITATIONS(gui::Window* traceWizard)
    : gui::DataWindow(traceWizard, resources::traceCitations())
{
    on("FETCHFLTBUTTON", &TRACECITATIONS::FETCHFLTBUTTON);
    on("CANCELBUTTON", &TRACECITATIONS::CANCELBUTTON);
    // The page's hidden "&W" shares Alt+W with the wizard's own: either press selects the
    // web-site page.
    on("GOWEBTAB", [this] {
        if (gui::Window* wizard = owner())
            wizard->send("GOWEBTAB");
    });
    // The list is copied once; later changes to the state's list do not reach this page.
    lines_ = app::state().aTraceCitationTerms;
    PREINIT();
    build();
    control<gui::ListBox>("FLTLISTBOX").fill(gui::linesFromTable(lines_));
    dressTraceList(*this, "FLTLISTBOX", "Select an item from these citations terms to visit again");
    control("CANCELBUTTON").setToolTip(QStringLiteral("Close the trace wizard"));
    control("FETCHFLTBUTTON").setToolTip(QStringLiteral("View again this item from the citations listing"));
    control("GOWEBTAB").setToolTip(QStringLiteral("View again this item from the citations listing"));
    setCaption({});
    const QIcon icon = gui::Resources::icon(QStringLiteral("DARKBLUE"));
    setIcon(icon);
    setSmallIcon(icon);
    POSTINIT();
}

void TRACECITATIONS::POSTINIT()
{
    fitPicture(*this, "FLT32BM", "FRAMEONLY");
}

bool TRACECITATIONS::isFetchable(int n) const
{
    return n >= 1 && n <= static_cast<int>(lines_.size()) &&
           rtl::alltrim(lines_[static_cast<std::size_t>(n - 1)]) != kCleared;
}

void TRACECITATIONS::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    // nSelected_ is read later by LISTBOXCLICK and FETCHFLTBUTTON; a value below 1 leaves the
    // button as it was.
    nSelected_ = control<gui::ListBox>("FLTLISTBOX").currentItemNo();
    if (nSelected_ >= 1)
        control("FETCHFLTBUTTON").enable(isFetchable(nSelected_));
}

void TRACECITATIONS::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    // A click on a fetchable line acts as Fetch.
    if (isFetchable(nSelected_))
        FETCHFLTBUTTON();
}

std::string TRACECITATIONS::searchTextOfLine(const std::string& line)
{
    // The blank before the bar stays, so that the term matches only a topic whose stored text
    // goes on with a blank.
    return kb::probeLogRowTerm(line) + " ";
}

std::optional<std::size_t> TRACECITATIONS::findTopic(const std::string& searchText)
{
    const auto& terms = app::state().aProbeTerms;
    // ascan gives a position from 1, or 0 when nothing begins with the text, hence the minus one.
    if (const auto found = rtl::ascan(terms, searchText))
        return found - 1;
    // The fallback compares the probe-log cuts, so a topic stored cut short in the log is still
    // found; the first topic with an equal cut wins.
    const std::string cut = kb::probeLogTermPart(searchText);
    for (std::size_t i = 0; i < terms.size(); ++i)
        if (kb::probeLogTermPart(terms[i]) == cut)
            return i;
    return std::nullopt;
}

void TRACECITATIONS::FETCHFLTBUTTON()
{
    if (!isFetchable(nSelected_))
        return;
    app::State& s = app::state();
    // cProbeTerm is set even when no topic is found.
    s.cProbeTerm = searchTextOfLine(lines_[static_cast<std::size_t>(nSelected_ - 1)]);
    const auto topic = findTopic(s.cProbeTerm);
    if (!topic) {
        gui::messageBox(this, QString::fromUtf8("Velmoran\u00AE"),
                        QStringLiteral("\"%1\" is no longer among the probe topics.")
                            .arg(QString::fromStdString(rtl::rtrim(s.cProbeTerm))),
                        gui::BoxButtons::Ok, gui::BoxIcon::Information);
        return;
    }
    // A topic position beyond either key list gives a key of 0.
    s.nFocusedChainKey = *topic < s.aProbeSigmoid.size() ? s.aProbeSigmoid[*topic] : 0;
    s.nFuzzyChainKey = *topic < s.aProbeHeap.size() ? s.aProbeHeap[*topic] : 0;
    // The wizard ends before the compare view is made.
    if (gui::Window* wizard = owner())
        wizard->endWindow();
    gui::ShellWindow* frame = s.oMainShell.data();
    // When no window is made, nothing opens and oCompareView keeps its earlier value.
    if (gui::Window* view = app::createWindowByName("PROBEYIELDALT", frame)) {
        s.oCompareView = view;
        view->show();
    }
}

void TRACECITATIONS::CANCELBUTTON()
{
    if (gui::Window* wizard = owner())
        wizard->endWindow();
}

} // namespace trace
