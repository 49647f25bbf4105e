/*
 * Lists web links for the member on show in a compare page, or for the chosen metaphor, and hands
 * the address the user picks to the browser. One dialog class serves three kinds, which differ in
 * template, texts and the source of their number: the focused or fuzzy slot's current element, or
 * g.nChosenMetaphor. PREINIT reads the links from the OVRIM table before the window is built;
 * construct then fills the list box. Selecting a row enables Fetch, while clicking a row fetches
 * at once. Fetching an element's site also records a visit trace, and every fetch path ends the
 * dialog.
 */
#include "compare/CONTEXTFLT.h"

#include "compare/Commands.h"
#include "app/BrowseHandoff.h"
#include "app/State.h"
#include "kb/VisitTrace.h"
#include "kb/WebSources.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Resources.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"

#include <QIcon>

#include <string>
#include <utility>

namespace compare {

namespace {

const char* const kNoElementSites = "No available web enhancements for this Fetchlet";
const char* const kNoMetaphorSites = "No available web enhancements for this Metaphor/Mode";

// Kind::Metaphor, and any other value, falls to the ContextURL_MM template.
const char* templateOf(ContextDialog::Kind kind)
{
    switch (kind) {
    case ContextDialog::Kind::Focused:
        return "ContextFLT";
    case ContextDialog::Kind::Fuzzy:
        return "ContextFLTFuz";
    default:
        return "ContextURL_MM";
    }
}

} // namespace

ContextDialog::ContextDialog(gui::Window* owner, Kind kind)
    : gui::DataDialog(owner, templateOf(kind)),
      kind_(kind)
{
    on("FETCHBUTTON", &ContextDialog::FETCHBUTTON);
    on("CANCELBUTTON", &ContextDialog::CANCELBUTTON);
}

void ContextDialog::construct()
{
    PREINIT();
    build();
    auto& list = control<gui::ListBox>("LISTBOX1");
    for (const auto& title : aLinkTitles)
        list.addItem(QString::fromStdString(title));
    list.setBackground(gui::predefinedColor(gui::color::White));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    // Only the element kinds give Cancel a tool tip; the metaphor kind keeps the caption and list
    // tip of its own.
    const bool metaphor = kind_ == Kind::Metaphor;
    list.setToolTip(metaphor ? QStringLiteral("Filtered bookmarks to pertinent web sites")
                             : QStringLiteral("Bookmarks closely associated with this Fetchlet"));
    control("FETCHBUTTON").setToolTip(QStringLiteral("Activate web connection"));
    if (!metaphor)
        control("CANCELBUTTON").setToolTip(QStringLiteral("Return to previous windows"));

    const QString caption = metaphor ? QStringLiteral("Selected context for metaphors and modes")
                                     : QStringLiteral("Available web-site selections");
    setCaption(caption);
    const char* name = kind_ == Kind::Focused ? "CONTEXTFLT" : kind_ == Kind::Fuzzy ? "CONTEXTFLTFUZ" : "CONTEXTURL_MM";
    setLabel({QString::fromLatin1(name), caption, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

// The list, built once before the window exists.
void ContextDialog::PREINIT()
{
    auto& g = app::state();
    aLinkTitles.clear();
    aLinkUrls.clear();
    lLinksFound = false;
    // A number of 0 means no lookup is made; the list then holds only the placeholder line.
    std::int32_t number = 0;
    if (kind_ == Kind::Metaphor) {
        number = g.nChosenMetaphor;
    } else {
        const bool focused = kind_ == Kind::Focused;
        // The slot number that the pages last published through VIEWSET picks the view, and its
        // side's elements and position give the element.
        if (const app::ViewSlot* slot = viewSlot(focused ? g.nFocusedSlot : g.nFuzzySlot)) {
            aElements = focused ? slot->FocusedElements : slot->FuzzyElements;
            nPosition = focused ? slot->FocusedPosition : slot->FuzzyPosition;
        }
        // For example, position 2 with elements 40, 17 and 9 gives number 17. A position of 0, or
        // one beyond the list, leaves number at 0.
        if (nPosition >= 1 && nPosition <= static_cast<int>(aElements.size()))
            number = aElements[static_cast<std::size_t>(nPosition - 1)];
    }
    if (number >= 1 && g.oOvrimDbf) {
        for (const auto& link : kb::webLinksOf(*g.oOvrimDbf, number)) {
            aLinkTitles.push_back(link.title);
            aLinkUrls.push_back(link.url);
        }
    }
    lLinksFound = !aLinkUrls.empty();
    // The placeholder makes the list one row longer than aLinkUrls, which is why the fetch paths
    // bound the row by the URL count.
    if (!lLinksFound)
        aLinkTitles.push_back(kind_ == Kind::Metaphor ? kNoMetaphorSites : kNoElementSites);
}

void ContextDialog::POSTINIT()
{
    // The bitmap is resized to the frame control's area after the controls exist.
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
}

void ContextDialog::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXSELECT(event);
    // A selection enables Fetch; a click does not need it, because LISTBOXCLICK calls FETCHBUTTON
    // directly.
    control("FETCHBUTTON").enable();
}

void ContextDialog::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXCLICK(event);
    FETCHBUTTON();
}

void ContextDialog::FETCHBUTTON()
{
    if (kind_ == Kind::Metaphor)
        fetchMetaphorSite();
    else
        fetchSite();
}

void ContextDialog::CANCELBUTTON() { endWindow(); }

// An element's site: traced as a visit, then opened.
void ContextDialog::fetchSite()
{
    auto& g = app::state();
    const int n = control<gui::ListBox>("LISTBOX1").currentItemNo();
    // Rows are 1-based. With no links, the only row is the placeholder, and picking it simply ends
    // the dialog.
    if (!lLinksFound || n < 1 || n > static_cast<int>(aLinkUrls.size())) {
        endWindow();
        return;
    }
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string title = rtl::alltrim(aLinkTitles[i]);
    // A title starting "No available web" ends the dialog like the placeholder, even when a URL
    // stands beside it.
    if (rtl::beginsWith(title, "No available web")) {
        endWindow();
        return;
    }
    // A catalogue row without an address has nothing to open.
    if (rtl::alltrim(aLinkUrls[i]).empty()) {
        endWindow();
        return;
    }
    // When setUrlToLoad refuses the address, nothing is traced, nothing is opened and
    // g.lContextFetched is not set.
    if (!app::setUrlToLoad(rtl::alltrim(aLinkUrls[i]))) {
        endWindow();
        return;
    }
    g.lContextFetched = true;
    // The visit is traced with the trimmed title, the address as stored in g.cUrlToLoad and
    // today's local date, before the browser handoff. Without the OVRIM trace file the site still
    // opens.
    if (g.oOvrimDbt)
        kb::appendUrlTrace(*g.oOvrimDbt, title, g.cUrlToLoad, kb::UrlTraceLevel::VISITED_SITE,
                           rtl::localDate(rtl::clock().now()));
    app::BROWSE_HANDOFF();
    endWindow();
}

// A metaphor's or mode's site: opened, not traced.
void ContextDialog::fetchMetaphorSite()
{
    auto& g = app::state();
    const int n = control<gui::ListBox>("LISTBOX1").currentItemNo();
    // The metaphor path does not check titles; a placeholder row fails here only because aLinkUrls
    // is then empty.
    if (aLinkUrls.empty() || n < 1 || n > static_cast<int>(aLinkUrls.size())) {
        endWindow();
        return;
    }
    const std::string& url = aLinkUrls[static_cast<std::size_t>(n - 1)];
    if (rtl::alltrim(url).empty()) {
        endWindow();
        return;
    }
    if (!app::setUrlToLoad(url)) {
        endWindow();
        return;
    }
    // Unlike fetchSite, this path ends the window before the handoff and passes the URL to
    // setUrlToLoad untrimmed.
    g.lContextFetched = true;
    endWindow();
    app::BROWSE_HANDOFF();
}

CONTEXTFLT::CONTEXTFLT(gui::Window* owner)
    : ContextDialog(owner, Kind::Focused)
{
    construct();
}

CONTEXTFLTFUZ::CONTEXTFLTFUZ(gui::Window* owner)
    : ContextDialog(owner, Kind::Fuzzy)
{
    construct();
}

CONTEXTURL_MM::CONTEXTURL_MM(gui::Window* owner)
    : ContextDialog(owner, Kind::Metaphor)
{
    construct();
}

} // namespace compare
