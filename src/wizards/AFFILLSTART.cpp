/*
 * Runs the affiliations navigator for s.cAffiliationTerm. PREINIT gathers citation, article and
 * site lists into an AffiliationGathering, while the status text and the wizard progress report
 * each step. POSTINIT loads the tree images and BUILDTREEDATA turns the lists into branches. The
 * root and branch captions are kept in aCaptionTexts so that a selection can tell them from items.
 * DOSELECTION logs the chosen text and sends it on by its ending: ".." goes to a citation, " ." to
 * an article, anything else to a site. Each route sets shared state, then closes the window before
 * the next view opens.
 */
#include "wizards/AFFILLSTART.h"

#include "app/ArticleAddress.h"
#include "app/BrowseHandoff.h"
#include "app/Images.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "app/WindowsByName.h"
#include "kb/ProbeLog.h"
#include "kb/VisitTrace.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/TreeView.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "wizards/Frame.h"
#include "wizards/Lookup.h"

#include <algorithm>

namespace wizards {

namespace {

const QString kCaption = QStringLiteral("Affiliations . . .");

// Image positions in the tree's image list.
enum Image { Root = 1, Sites = 2, Few = 3, Articles = 4, Citations = 5, OpenFolder = 6, ClosedFolder = 7 };

std::chrono::year_month_day today()
{
    return rtl::localDate(rtl::clock().now());
}

// True when text ends with tail: "Term.." ends with "..", and a tail longer than text gives false.
bool endsWith(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Drops the two-character kind marker: "Term.." gives "Term" and "Title ." gives "Title".
std::string withoutLastTwo(const std::string& text)
{
    return rtl::left(text, static_cast<long long>(rtl::length(text)) - 2);
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

AFFILLSTART::AFFILLSTART(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, "AffillStart")
{
    on("FETCHBUTTON", &AFFILLSTART::FETCHBUTTON);
    on("VIEWSOURCEBUTTON", &AFFILLSTART::VIEWSOURCEBUTTON);
    on("CANCELBUTTON", &AFFILLSTART::CANCELBUTTON);
    PREINIT();
    build();
    control("TREEVIEW1").setToolTip(
        QStringLiteral("Select the type of affiliation you want, then select an item to display"));
    control("CANCELBUTTON").setToolTip(
        QStringLiteral("Close this display to try a different term, or to go to one of the other modalities"));
    control("FETCHBUTTON").setToolTip(QStringLiteral("Display the selected item"));
    control("VIEWSOURCEBUTTON").setToolTip(
        QStringLiteral("Examine full-source documentation for this e-journal article"));
    setCaption(kCaption);
    setLabel({QStringLiteral("AFFILLSTART"), kCaption, {}, {}});
    setIcon(app::NEXTROBUST());
    setSmallIcon(app::NEXTROBUST());
    POSTINIT();
}

AFFILLSTART::~AFFILLSTART() = default;

void AFFILLSTART::PREINIT()
{
    gui::DataWindow::PREINIT();
    app::State& s = app::state();
    // The gathering is built once per window. The steps run in order: site data, then the site
    // split, then citation data (its callback reports progress), then article data.
    lists_ = std::make_unique<AffiliationGathering>(s, s.cAffiliationTerm);
    // The busy pointer and the progress started here are ended at the close of BUILDTREEDATA, or
    // by Cancel.
    setBusyPointer(true);
    setStatusText(QStringLiteral("Cross-matching affiliating terms."));
    startWizardProgress();
    lists_->ASSEMBLEURLDATA();
    setStatusText(QStringLiteral("Developing stratified display."));
    advanceWizardProgress();
    lists_->splitSites();
    lists_->ASSEMBLEFLTDATA([] {
        setStatusText(QStringLiteral("Searching for granular interconnections."));
        advanceWizardProgress();
    });
    lists_->ASSEMBLEJRLDATA();
}

void AFFILLSTART::POSTINIT()
{
    gui::DataWindow::POSTINIT();
    // The image list uses 20 by 20 pixels. The add order below fixes the positions that the Image
    // enum names.
    gui::ImageList images(QSize(20, 20));
    images.add(app::NEXT32());
    images.add(app::TOPICS());
    images.add(app::FEW());
    images.add(app::JRL32());
    images.add(app::FLTROBUST());
    images.add(app::FOLDOPEN());
    images.add(app::FOLDCLOS());
    auto& tree = control<gui::TreeView>("TREEVIEW1");
    tree.setImageList(images);
    BUILDTREEDATA();
    // View source stays hidden until an article is selected.
    control("VIEWSOURCEBUTTON").hide();
    tree.setFocus();
    updateNextWizardItem();
}

void AFFILLSTART::BUILDTREEDATA()
{
    auto& tree = control<gui::TreeView>("TREEVIEW1");
    aCaptionTexts.clear();
    // The root gets the key "AFFILIATIONS", which each branch names as its parent. The root's text
    // ends in " . . .", so it ends with " .".
    const std::string rootText = "[ " + app::state().cAffiliationTerm + " ]" + "  robust affiliations . . .";
    tree.addItem(nullptr, qs(rootText), QStringLiteral("AFFILIATIONS"), Root, true);
    aCaptionTexts.push_back(rootText);
    setStatusText(QStringLiteral("Preparing technical-term affiliations display."));
    advanceWizardProgress();

    // An empty list adds no branch caption. Each caption is keyed by its name, and its items,
    // which have no key, hang under it with the closed-folder image.
    const auto branch = [&](const std::vector<std::string>& items, const char* name, const char* caption,
                            int image) {
        if (items.empty())
            return;
        tree.addItem(QStringLiteral("AFFILIATIONS"), QString::fromUtf8(caption), QString::fromLatin1(name), image,
                     true);
        aCaptionTexts.emplace_back(caption);
        for (const auto& item : items)
            tree.addItem(QString::fromLatin1(name), qs(item), QString(), ClosedFolder, false);
    };
    // The branches appear in this order: citations, articles, web sites.
    branch(lists_->aCitationItems, "FLTLINKS", "Citation affiliation(s) . . .", Citations);
    branch(lists_->aArticleItems, "JRLLINKS", "Journal article affiliation(s) . . .", Articles);
    branch(lists_->aSiteTitles, "WEBLINKS", "Web site affiliation(s) . . .", Sites);

    endWizardProgress();
    setBusyPointer(false);
}

void AFFILLSTART::TREEVIEWSELECTIONCHANGED(const gui::ControlEvent& event)
{
    gui::DataWindow::TREEVIEWSELECTIONCHANGED(event);
    auto& tree = control<gui::TreeView>("TREEVIEW1");
    gui::TreeView::Item* item = tree.selectedItem();
    if (!item)
        return;
    const std::string text = gui::TreeView::itemText(item).toStdString();
    // lookUp gives a 1-based position, or 0 when the text is absent. Captions keep their image,
    // while any other item shows the open folder when selected.
    const bool caption = lookUp(aCaptionTexts, text) != 0;
    if (!caption)
        tree.setSelectedImage(item, OpenFolder);
    // View source is offered only for article items. Captions also end in " ." (". . ."), so the
    // caption test must come first.
    control("VIEWSOURCEBUTTON").show(!caption && endsWith(text, " ."));
}

void AFFILLSTART::TREEVIEWMOUSEBUTTONDOUBLECLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::TREEVIEWMOUSEBUTTONDOUBLECLICK(event);
    DOSELECTION();
}

void AFFILLSTART::FETCHBUTTON()
{
    DOSELECTION();
}

void AFFILLSTART::VIEWSOURCEBUTTON()
{
    gui::TreeView::Item* item = control<gui::TreeView>("TREEVIEW1").selectedItem();
    if (!item)
        return;
    // The tree text must equal an article item exactly. The record is found by adding " ." to its
    // titleItem.
    const std::size_t n = lookUp(lists_->aArticleItems, gui::TreeView::itemText(item).toStdString());
    if (n == 0)
        return;
    const std::string& wanted = lists_->aArticleItems[n - 1];
    for (const auto& record : lists_->articles) {
        if (record.titleItem + " ." != wanted)
            continue;
        // cSourceRtf is set before the viewer is created; the viewer is shown only when SOURCEONLY
        // could be created.
        app::state().cSourceRtf = record.rtfSource;
        if (gui::Window* viewer = app::createWindowByName("SOURCEONLY", owner()))
            viewer->show();
        return;
    }
}

void AFFILLSTART::CANCELBUTTON()
{
    // Cancel also clears the busy pointer, in case PREINIT left it set.
    setBusyPointer(false);
    endWindow();
}

void AFFILLSTART::leaveLists()
{
    // The base step runs first, then the next-wizard menu item is brought up to date.
    gui::DataWindow::leaveLists();
    updateNextWizardItem();
}

void AFFILLSTART::EXPOSE()
{
    gui::DataWindow::EXPOSE();
}

// --- the selection -------------------------------------------------------------------------------

void AFFILLSTART::DOSELECTION()
{
    gui::TreeView::Item* item = control<gui::TreeView>("TREEVIEW1").selectedItem();
    if (!item)
        return;
    // Every fetched selection, captions included, is logged as a next-wizard term before its kind
    // is decided.
    const std::string t = rtl::alltrim(gui::TreeView::itemText(item).toStdString());

    app::State& s = app::state();
    if (s.oMastenDbt && s.oMastenDbt->isOpen())
        kb::appendProbeLogRow(*s.oMastenDbt, t, kb::TermTraceLevel::NEXT_WIZARD_TERM, today());

    // ".." is tested first. Captions such as "Web site affiliation(s) . . ." end with " ." and
    // reach openArticle, which turns them away.
    if (endsWith(t, ".."))
        openCitation(t);
    else if (endsWith(t, " ."))
        openArticle(t);
    else
        openSite(t);
}

void AFFILLSTART::openCitation(const std::string& item)
{
    app::State& s = app::state();
    const std::string term = withoutLastTwo(item);
    // The probe lists are parallel and 1-based through lookUp: k = 3 uses aProbeSigmoid[2] and
    // aProbeHeap[2]. The bounds check covers lists of different lengths.
    const std::size_t k = lookUp(s.aProbeTerms, term);
    // A term the probe list does not hold (it began with blanks) opens nothing.
    if (k == 0 || k > s.aProbeSigmoid.size() || k > s.aProbeHeap.size())
        return;
    s.cProbeTerm = term;
    s.nProbeTermIndex = static_cast<std::int32_t>(k);
    s.nFocusedChainKey = s.aProbeSigmoid[k - 1];
    s.nFuzzyChainKey = s.aProbeHeap[k - 1];
    gui::ShellWindow* frame = s.oMainShell;
    setStatusText(QStringLiteral(" "));
    if (frame)
        frame->repaint();
    gui::Window* view = app::createWindowByName("PROBEYIELDALT", owner());
    // oCompareView is set even when the window could not be created, so it can be null.
    s.oCompareView = view;
    if (view)
        view->show(gui::ShowState::Placed);
    // The disciplinary window's flag is cleared only when that window is gone, so that its
    // command does not open a second one.
    s.lDiscViewOpen = app::isProbeWindowOpen(app::PROBE_WINDOW_CAPTIONS[0]);
    endWindow();
}

void AFFILLSTART::openArticle(const std::string& item)
{
    if (lookUp(aCaptionTexts, item) != 0)
        return; // the root and the captions open nothing
    // Takes the first record whose titleItem begins with the cut title, so a shorter title can
    // match a longer record listed earlier.
    const std::string title = withoutLastTwo(item);
    const ArticleRecord* record = nullptr;
    for (const auto& candidate : lists_->articles)
        if (rtl::beginsWith(candidate.titleItem, title)) {
            record = &candidate;
            break;
        }
    // A title that began with blanks is no longer found once the item is trimmed.
    if (!record)
        return;

    app::State& s = app::state();
    // A refused URL stops here, before any topic codes, clipboard text or trace row.
    if (!app::setArticleUrlToLoad(rtl::alltrim(record->url)))
        return;
    // The record number is sought as a double. The topic codes and the clipboard text come only
    // from a found row; the trace row below is written either way.
    if (s.oVarnoltDbf && s.oVarnoltDbf->isOpen() && s.oVarnoltDbf->seek(static_cast<double>(record->number))) {
        s.cSelTopicCode1 = s.oVarnoltDbf->text("Mirva7");
        s.cSelTopicCode2 = s.oVarnoltDbf->text("Mirva8");
        s.cSelTopicCode3 = s.oVarnoltDbf->text("Mirva9");
        s.cTransferText = record->plainCitation;
        app::SEND2CLIP();
    }
    if (s.oOvrimDbt && s.oOvrimDbt->isOpen())
        kb::appendUrlTrace(*s.oOvrimDbt, item, s.cUrlToLoad, kb::UrlTraceLevel::VISITED_ARTICLE, today());
    // Articles clear lClipPageTitle, while openSite sets it; the hand-off reads it.
    s.lClipPageTitle = false;
    openPage();
}

void AFFILLSTART::openSite(const std::string& item)
{
    if (lookUp(aCaptionTexts, item) != 0)
        return;
    // The item's own site, by its whole title: "Neuron" opens Neuron, not the "Neuron doctrine"
    // listed before it.
    const auto& titles = lists_->aSiteTitles;
    const auto own = std::find_if(titles.begin(), titles.end(),
                                  [&item](const std::string& title) { return rtl::alltrim(title) == item; });
    const auto n = static_cast<std::size_t>(own - titles.begin());
    // n indexes aSiteUrls in step with aSiteTitles; a missing title, or an index past the URLs,
    // opens nothing.
    if (own == titles.end() || n >= lists_->aSiteUrls.size())
        return;
    app::State& s = app::state();
    if (!app::setUrlToLoad(rtl::alltrim(lists_->aSiteUrls[n])))
        return;
    // The clipboard trace gets "title | URL", with the URL as setUrlToLoad stored it.
    app::addToClipboardTrace(item + " | " + s.cUrlToLoad);
    if (s.oOvrimDbt && s.oOvrimDbt->isOpen())
        kb::appendUrlTrace(*s.oOvrimDbt, item, s.cUrlToLoad, kb::UrlTraceLevel::VISITED_SITE, today());
    s.lClipPageTitle = true;
    openPage();
}

void AFFILLSTART::openPage()
{
    // The navigator ends before the browser window opens; the hand-off reads shared state only.
    endWindow();
    app::BROWSE_HANDOFF();
}

} // namespace wizards
