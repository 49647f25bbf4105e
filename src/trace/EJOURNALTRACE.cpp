/*
 * Shows the trace wizard's e-journal list and reopens a chosen article. The constructor copies the
 * state's article lines and URLs, which stay parallel by position, and fills the list from the
 * lines. From then on only the selected position matters: fetchableLine turns it into a usable
 * position or 0, and both a click and the Fetch button go through revisit. revisit records a
 * re-fetch row, sets the browser clip text from the matching citation, destroys the wizard and
 * starts the browse hand-off, in that order.
 */
#include "trace/EJOURNALTRACE.h"

#include "app/BrowseHandoff.h"
#include "app/CitationText.h"
#include "app/State.h"
#include "kb/ArticleTables.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/Resources.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "resources/TraceTemplates.h"
#include "trace/TraceSupport.h"

namespace trace {

namespace {
const char* const kCaption = "View contents of tracing of e-journal activities";
}

EJOURNALTRACE::EJOURNALTRACE(gui::Window* traceWizard) : gui::DataWindow(traceWizard, resources::eJournalTrace())
{
    on("FETCHJRLBUTTON", &EJOURNALTRACE::FETCHJRLBUTTON);
    on("CANCELBUTTON", &EJOURNALTRACE::CANCELBUTTON);
    const app::State& s = app::state();
    lines_ = s.aTraceArticleLines;
    urls_ = s.aTraceArticleUrls;
    PREINIT();
    build();
    control<gui::ListBox>("JRLLISTBOX").fill(gui::linesFromTable(lines_));
    dressTraceList(*this, "JRLLISTBOX", "Select a journal article to examine again");
    control("FETCHJRLBUTTON").setToolTip(QStringLiteral("View the selected journal article again"));
    control("CANCELBUTTON").setToolTip(QStringLiteral("Close the trace wizard"));
    const QString caption = QString::fromUtf8(kCaption);
    setCaption(caption);
    setLabel({QStringLiteral("EJOURNALTRACE"), caption, caption, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("JRL32")));
    POSTINIT();
}

void EJOURNALTRACE::POSTINIT()
{
    fitPicture(*this, "JRL32BM", "FRAMEONLY");
}

// The selected line when it stands for an article (not the placeholder), else 0.
int EJOURNALTRACE::fetchableLine() const
{
    // currentItemNo counts from 1, so 0 or less means no selection; checking against both lists'
    // sizes keeps lines_ and urls_ indexable even if their lengths differ.
    const int n = control<gui::ListBox>("JRLLISTBOX").currentItemNo();
    if (n < 1 || n > static_cast<int>(lines_.size()) || n > static_cast<int>(urls_.size()))
        return 0;
    // The cleared placeholder has no address to open, so it reports 0, the same as no selection.
    return rtl::alltrim(lines_[static_cast<std::size_t>(n - 1)]) == kCleared ? 0 : n;
}

void EJOURNALTRACE::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    // Fetch is enabled only while the selected line is fetchable.
    control("FETCHJRLBUTTON").enable(fetchableLine() != 0);
}

void EJOURNALTRACE::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    // A click opens the article at once, without the busy pointer that the Fetch button shows.
    if (fetchableLine())
        revisit(false);
}

void EJOURNALTRACE::FETCHJRLBUTTON()
{
    if (fetchableLine())
        revisit(true);
}

std::string EJOURNALTRACE::findPlainCitation(const std::string& title)
{
    xbase::Table* varnolt = openTable(app::state().oVarnoltDbf);
    if (!varnolt)
        return {};
    // The scan runs from the top and the first title match wins, so a later row with the same
    // title is never reached.
    for (varnolt->goTop(); !varnolt->eof(); varnolt->skip()) {
        const std::string citation = varnolt->text("Prelt");
        if (app::citation::titleExtract(citation) == title)
            return app::citation::plainForm(citation);
    }
    return {};
}

void EJOURNALTRACE::revisit(bool withPointer)
{
    const int n = fetchableLine();
    if (!n)
        return;
    app::State& s = app::state();
    if (withPointer)
        setFramePointerBusy(true);
    // Today's date goes into the re-fetch row below.
    const auto date = today();
    const std::string title = rtl::rtrim(traceLineTitle(lines_[static_cast<std::size_t>(n - 1)]));
    // A refused address is neither traced nor opened.
    if (!app::setUrlToLoad(urls_[static_cast<std::size_t>(n - 1)])) {
        if (withPointer)
            setFramePointerBusy(false);
        return;
    }
    // The re-fetch row is written only after the address was accepted; a table that will not open
    // skips the row but the page still opens.
    if (xbase::Table* refetches = openTable(s.oMirvaDbt))
        kb::appendArticleRefetch(*refetches, title, s.cUrlToLoad, date);
    // An empty result leaves the earlier clip text as it was.
    const std::string plain = findPlainCitation(title);
    if (!plain.empty())
        s.cBrowserClipText = plain;
    s.lClipPageTitle = false;
    // The wizard is destroyed before the hand-off starts.
    if (gui::Window* wizard = owner())
        wizard->destroy();
    if (withPointer)
        setFramePointerBusy(false);
    app::BROWSE_HANDOFF();
}

void EJOURNALTRACE::CANCELBUTTON()
{
    if (gui::Window* wizard = owner())
        wizard->endWindow();
}

} // namespace trace
