/*
 * The trace wizard's web-site page. The constructor copies the state's site lines and URLs,
 * parallel by position. A fetch turns the selected line's title into one of three routes, tried in
 * order: a known web source, a catalogued article, or the trace line itself. Each route sets the
 * URL to load, puts "title | url" on the clipboard, ends the wizard and calls the browser; when no
 * route matches, the wizard just ends.
 */
#include "trace/TRACEWEBSITES.h"

#include "app/ArticleAddress.h"
#include "app/BrowseHandoff.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "kb/ArticleTables.h"
#include "kb/VisitTrace.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/Resources.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "resources/TraceTemplates.h"
#include "trace/TraceSupport.h"

namespace trace {

namespace {

// Positions count from 1; 0 or one past the end gives a shared empty string, so a failed match
// never indexes out of range.
const std::string& at(const std::vector<std::string>& list, std::size_t position)
{
    static const std::string none;
    return position >= 1 && position <= list.size() ? list[position - 1] : none;
}

} // namespace

TRACEWEBSITES::TRACEWEBSITES(gui::Window* traceWizard) : gui::DataWindow(traceWizard, resources::traceWebSites())
{
    on("FETCHURLBUTTON", &TRACEWEBSITES::FETCHURLBUTTON);
    on("CANCELBUTTON", &TRACEWEBSITES::CANCELBUTTON);
    on("SELECTEDURL", &TRACEWEBSITES::SELECTEDURL);
    on("SELECTEDJRL", &TRACEWEBSITES::SELECTEDJRL);
    on("SELECTEXT", &TRACEWEBSITES::SELECTEXT);
    const app::State& s = app::state();
    lines_ = s.aTraceSiteLines;
    urls_ = s.aTraceSiteUrls;
    PREINIT();
    build();
    control<gui::ListBox>("WEBLISTBOX").fill(gui::linesFromTable(lines_));
    dressTraceList(*this, "WEBLISTBOX", "Select a web site to visit again");
    control("CANCELBUTTON").setToolTip(QStringLiteral("Close the trace wizard"));
    control("FETCHURLBUTTON").setToolTip(QStringLiteral("Visit the selected web site again"));
    setCaption({});
    setLabel({QStringLiteral("TRACEWEBSITES"), {}, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("DISCIP16")));
    POSTINIT();
}

void TRACEWEBSITES::POSTINIT()
{
    fitPicture(*this, "URL32BM", "FRAMEONLY");
}

void TRACEWEBSITES::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    const int n = control<gui::ListBox>("WEBLISTBOX").currentItemNo();
    // A negative item number is clamped to 0, which at turns into the empty string.
    cSelectedLine = at(lines_, static_cast<std::size_t>(std::max(n, 0)));
    // cSelectedLine is kept for click and Fetch, which test it rather than the list.
    control("FETCHURLBUTTON").enable(n >= 1 && cSelectedLine != kCleared);
}

void TRACEWEBSITES::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    if (control<gui::ListBox>("WEBLISTBOX").currentItemNo() >= 1 && cSelectedLine != kCleared)
        chooseRoute();
}

void TRACEWEBSITES::FETCHURLBUTTON()
{
    if (control<gui::ListBox>("WEBLISTBOX").currentItemNo() >= 1 && cSelectedLine != kCleared)
        chooseRoute();
}

void TRACEWEBSITES::chooseRoute()
{
    const app::State& s = app::state();
    // The trimmed title is the key for all three searches.
    cTraceTitle = rtl::alltrim(traceLineTitle(cSelectedLine));
    if (cTraceTitle.empty()) {
        // A visit of a page without a title: an empty text would match the first entry of
        // every list, so no catalogue is searched and the row's own URL opens.
        nSiteMatch = 0;
        nArticleMatch = 0;
        // The row's own list position is the trace match, so SELECTEXT opens urls_ at that
        // position.
        nTraceMatch = static_cast<std::size_t>(control<gui::ListBox>("WEBLISTBOX").currentItemNo());
    } else {
        nSiteMatch = rtl::ascan(s.aWebSourceTitles, cTraceTitle);
        nArticleMatch = rtl::ascan(s.aArticleTitles, cTraceTitle);
        // Each ascan gives the first entry beginning with the title, from 1, or 0; in lines_ that
        // may be an earlier row than the one selected.
        nTraceMatch = rtl::ascan(lines_, cTraceTitle);
    }
    // Web sources win over articles, and articles over trace lines.
    if (nSiteMatch > 0) {
        SELECTEDURL();
    } else if (nArticleMatch > 0) {
        // The key at the same position in aArticleKeys, or 0 when that list is shorter.
        nArticleKey = nArticleMatch <= s.aArticleKeys.size() ? s.aArticleKeys[nArticleMatch - 1] : 0;
        SELECTEDJRL();
    } else if (nTraceMatch > 0) {
        SELECTEXT();
    } else {
        endTraceWizard();
    }
}

void TRACEWEBSITES::SELECTEDURL()
{
    app::State& s = app::state();
    // A refused address changes nothing more and is neither traced nor opened.
    if (!app::setUrlToLoad(rtl::alltrim(at(s.aWebSourceUrls, nSiteMatch))))
        return;
    s.cSelTopicCode1 = at(s.aWebSourceMin1, nSiteMatch);
    // The topic code "mya" also sets lSkipNextOptions.
    if (s.cSelTopicCode1 == "mya")
        s.lSkipNextOptions = true;
    s.cSelTopicCode2 = at(s.aWebSourceMin2, nSiteMatch);
    s.cSelTopicCode3 = at(s.aWebSourceMin3, nSiteMatch);
    // The clipboard text carries the URL accepted by setUrlToLoad, not the traced one.
    cSelectedLine = cTraceTitle + " | " + s.cUrlToLoad;
    s.cTransferText = cSelectedLine;
    app::SEND2CLIP();
    const auto date = today();
    cVisitDate = rtl::dateText(date);
    // A visited-site row with today's date is appended; a table that will not open skips it.
    if (xbase::Table* visits = openTable(s.oOvrimDbt))
        kb::appendUrlTrace(*visits, cTraceTitle, s.cUrlToLoad, kb::UrlTraceLevel::VISITED_SITE, date);
    // A site visit sets lClipPageTitle; the article route clears it.
    s.lClipPageTitle = true;
    endTraceWizard();
    callBrowser();
}

void TRACEWEBSITES::SELECTEDJRL()
{
    app::State& s = app::state();
    xbase::Table* varnolt = openTable(s.oVarnoltDbf);
    // When the table will not open or the key is not found, the route stops and the wizard stays
    // open.
    const auto article = varnolt ? kb::lookUpArticle(*varnolt, nArticleKey) : std::nullopt;
    if (!article)
        return;
    const std::string url = at(s.aArticleUrls, nArticleMatch);
    if (!app::setArticleUrlToLoad(url))
        return;
    s.cSelTopicCode1 = article->topicCodes[0];
    s.cSelTopicCode2 = article->topicCodes[1];
    s.cSelTopicCode3 = article->topicCodes[2];
    s.cTransferText = at(s.aArticleTitles, nArticleMatch) + " | " + s.cUrlToLoad;
    app::SEND2CLIP();
    s.lClipPageTitle = false;
    endTraceWizard();
    callBrowser();
}

void TRACEWEBSITES::SELECTEXT()
{
    app::State& s = app::state();
    if (!app::setUrlToLoad(at(urls_, nTraceMatch)))
        return;
    cSelectedLine = cTraceTitle + " | " + s.cUrlToLoad;
    s.cTransferText = cSelectedLine;
    app::SEND2CLIP();
    // The trace-line route always skips the next options.
    s.lSkipNextOptions = true;
    endTraceWizard();
    callBrowser();
}

void TRACEWEBSITES::endTraceWizard()
{
    if (gui::Window* wizard = owner())
        wizard->endWindow();
}

// Of the hand-off's steps only the last: the frame opens a browser window on cUrlToLoad.
void TRACEWEBSITES::callBrowser()
{
    app::BROWSE_HANDOFF(app::HandoffRoad::Short);
}

void TRACEWEBSITES::CANCELBUTTON()
{
    endTraceWizard();
}

} // namespace trace
