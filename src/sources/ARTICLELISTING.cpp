#include "sources/ARTICLELISTING.h"

#include "app/ArticleAddress.h"
#include "app/BrowseHandoff.h"
#include "app/CitationText.h"
#include "app/Images.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "kb/ArticleTables.h"
#include "kb/VisitTrace.h"
#include "platform/gui/Color.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/RichEdit.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "resources/JournalTemplates.h"

namespace sources {

namespace {

const char* const kCaption = "Article selection listing";
// A listing term longer than this is cut in the caption.
constexpr long long kCaptionTermLength = 75;
// The trace row keeps this much of the title before " | " and the URL.
constexpr long long kTraceTitleLength = 74;

xbase::Table* openTable(const std::unique_ptr<xbase::Table>& table)
{
    return table && table->isOpen() ? table.get() : nullptr;
}

} // namespace

ARTICLELISTING::ARTICLELISTING(gui::Window* ownerWindow)
    : gui::DataDialog(ownerWindow, resources::articleListing())
{
    on("FETCHBUTTON", &ARTICLELISTING::FETCHBUTTON);
    on("CANCELBUTTON", &ARTICLELISTING::CANCELBUTTON);

    PREINIT();
    build();
    control("FETCHBUTTON").setToolTip(QStringLiteral("Fetch this article and display it to your screen"));
    control("CANCELBUTTON").setToolTip(QStringLiteral("Move back to other Probe/Fetch options"));
    auto& list = control<gui::ListBox>("LISTBOX1");
    list.setToolTip(QStringLiteral("Select an article title to view its source and activate options"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    control("RTFSOURCE").setToolTip(QStringLiteral("Precise source for the article selected above"));
    list.fill(gui::linesFromTable(titles_));

    const QString caption = QString::fromUtf8(kCaption);
    setCaption(caption);
    setLabel({QStringLiteral("ARTICLELISTING"), caption, {}, {}});
    setIcon(app::JRL16());
    setSmallIcon(app::JRL16());
    POSTINIT();
}

// The five lists, from the articles the probe collected; a number the article table does not
// hold is left out.
void ARTICLELISTING::PREINIT()
{
    auto& g = app::state();
    xbase::Table* varnolt = openTable(g.oVarnoltDbf);
    if (!varnolt)
        return;
    for (const std::int32_t number : g.aListedArticles) {
        const auto article = kb::lookUpArticle(*varnolt, number);
        if (!article)
            continue;
        titles_.push_back(app::citation::title(article->citation));
        numbers_.push_back(number);
        rtfForms_.push_back(app::citation::rtfForm(article->citation));
        plainForms_.push_back(app::citation::plainForm(article->citation));
        urls_.push_back(app::citation::url(article->citation));
    }
}

void ARTICLELISTING::POSTINIT()
{
    auto& source = control<gui::RichEdit>("RTFSOURCE");
    source.setParagraphAlignment(gui::RichEdit::Alignment::Left);
    source.addOptions(gui::RichEdit::AutoVScroll | gui::RichEdit::ReadOnly);
    const std::string& term = app::state().cListingTerm;
    if (term.empty())
        return;
    std::string shown = term;
    if (static_cast<long long>(rtl::length(term)) > kCaptionTermLength)
        shown = rtl::left(term, kCaptionTermLength) + " . . .";
    setCaption(QString::fromStdString("[ " + shown + " ] affiliation(s)"));
}

void ARTICLELISTING::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXSELECT(event);
    control("FETCHBUTTON").enable();
    const int line = control<gui::ListBox>("LISTBOX1").currentItemNo();
    if (line == selected_)
        return;
    selected_ = line;
    if (line < 1 || line > static_cast<int>(titles_.size()))
        return;
    const auto i = static_cast<std::size_t>(line - 1);
    control<gui::RichEdit>("RTFSOURCE").setValue(QString::fromStdString(rtfForms_[i]));
    app::state().cBrowserClipText = plainForms_[i];
}

void ARTICLELISTING::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXCLICK(event);
    FETCHBUTTON();
}

// Opens the article on the selected line: its topic codes for the next wizard, a visit row in
// the trace, its plain reference on the clipboard, and a browser window on its URL; then the
// listing ends. An article without an address, or with one the browser may not open, gets a
// message, and the listing stays for another choice.
void ARTICLELISTING::FETCHBUTTON()
{
    if (selected_ < 1 || selected_ > static_cast<int>(numbers_.size()))
        return;
    const auto i = static_cast<std::size_t>(selected_ - 1);
    auto& g = app::state();
    xbase::Table* varnolt = openTable(g.oVarnoltDbf);
    const auto article = varnolt ? kb::lookUpArticle(*varnolt, numbers_[i]) : std::nullopt;
    if (!article) {
        g.cListingTerm.clear();
        endWindow();
        return;
    }
    if (!app::setArticleUrlToLoad(urls_[i]))
        return;

    g.cSelTopicCode1 = article->topicCodes[0];
    g.cSelTopicCode2 = article->topicCodes[1];
    g.cSelTopicCode3 = article->topicCodes[2];
    if (xbase::Table* trace = openTable(g.oOvrimDbt))
        kb::appendUrlTrace(*trace, rtl::left(titles_[i], kTraceTitleLength), urls_[i],
                           kb::UrlTraceLevel::VISITED_ARTICLE, rtl::localDate(rtl::clock().now()));
    g.cListingTerm.clear();
    g.cTransferText = plainForms_[i];
    app::SEND2CLIP();
    app::BROWSE_HANDOFF();
    g.lClipPageTitle = false;
    endWindow();
}

void ARTICLELISTING::CANCELBUTTON()
{
    app::state().cListingTerm.clear();
    endWindow();
}

} // namespace sources
