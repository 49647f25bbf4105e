// The article listing: what it lists, its caption, selection, Fetch and Cancel.

#include "JournalFixture.h"

#include "app/TextHelpers.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/RichEdit.h"
#include "sources/ARTICLELISTING.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

using namespace journaltest;

class ArticleListing : public JournalTest {
protected:
    // Puts the article numbers and the term into app::state() before the listing is constructed,
    // since apart from the frame that is all open gives it. settle lets the listing fill its list
    // before the test reads it.
    sources::ARTICLELISTING& open(std::vector<std::int32_t> articles, const std::string& term)
    {
        app::state().aListedArticles = std::move(articles);
        app::state().cListingTerm = term;
        auto* listing = new sources::ARTICLELISTING(m_frame);
        listing->show();
        m_driver.settle();
        return *listing;
    }
};

TEST_F(ArticleListing, ListsTheTitlesOfTheArticlesTheTableHoldsInProbeOrder)
{
    // Article 99 yields no line, and the two titles keep the probe order 12, 7. The raw emphasis
    // markers show in the list, and Fetch stays disabled until a line is selected.
    auto& listing = open({12, 99, 7}, "Deference");
    EXPECT_EQ(m_driver.lines(listing, "LISTBOX1"),
              (QStringList{QStringLiteral("Twelve"), QStringLiteral("Seven <I>and<i> more")}));
    EXPECT_EQ(listing.articleNumbers(), (std::vector<std::int32_t>{12, 7}));
    EXPECT_FALSE(listing.control("FETCHBUTTON").isEnabled());
    EXPECT_EQ(listing.caption(), QStringLiteral("[ Deference ] affiliation(s)"));
}

TEST_F(ArticleListing, CaptionCutsALongTermAfterSeventyFiveCharacters)
{
    struct Case {
        const char* meaning;
        std::string term;
        QString caption;
    };
    const std::string t75(75, 'a');
    const std::string t80 = std::string(75, 'b') + "cdefg";
    // Up to 75 characters the term stands whole. An 80-character term keeps its first 75 and gets
    // " . . ." before the closing bracket. An empty term keeps the window's own caption.
    const Case cases[] = {
        {"no term: the listing's own caption", "", QStringLiteral("Article selection listing")},
        {"exactly 75 characters: whole", t75, QString::fromStdString("[ " + t75 + " ] affiliation(s)")},
        {"80 characters: the first 75 and a mark", t80,
         QString::fromStdString("[ " + std::string(75, 'b') + " . . . ] affiliation(s)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(open({7}, c.term).caption(), c.caption) << c.meaning;
}

TEST_F(ArticleListing, AnEmptyProbeGivesAnEmptyListing)
{
    auto& listing = open({}, "Nothing");
    EXPECT_TRUE(m_driver.lines(listing, "LISTBOX1").isEmpty());
    EXPECT_FALSE(listing.control("FETCHBUTTON").isEnabled());
}

TEST_F(ArticleListing, SelectingShowsTheReferenceWithItsEmphasisAndKeepsItsPlainForm)
{
    auto& listing = open({12, 7}, "Term");
    // Line indices are 1-based here: 2 selects the second line, article 7.
    m_driver.select(listing, "LISTBOX1", 2);

    EXPECT_TRUE(listing.control("FETCHBUTTON").isEnabled());
    // Each tag stands in the text with a blank before it.
    const QString shown = m_driver.shown(listing, "RTFSOURCE").simplified();
    EXPECT_TRUE(shown.contains(QStringLiteral("\"Seven and more\". Journal 1. https://example.org/seven [entry]")))
        << shown.toStdString();
    QTextDocument* doc = listing.control<gui::RichEdit>("RTFSOURCE").edit()->document();
    // The <I>…<i> span turns italic in the rich edit, while the plain clip text keeps the words
    // without the markers.
    EXPECT_TRUE(doc->find(QStringLiteral("and")).charFormat().fontItalic());
    EXPECT_FALSE(doc->find(QStringLiteral("Seven")).charFormat().fontItalic());
    EXPECT_EQ(app::state().cBrowserClipText,
              "Author, A. (1999). \"Seven and more\". Journal 1. https://example.org/seven [entry]");
}

// Selecting a line has already set cBrowserClipText, and Cancel leaves it. Only the term is
// emptied, and nothing is traced, copied or opened.
TEST_F(ArticleListing, CancelEmptiesTheTermAndLeavesTraceAndClipboardAlone)
{
    gui::Clipboard().insert(QStringLiteral("before"));
    auto& listing = open({12, 7}, "Term");
    m_driver.select(listing, "LISTBOX1", 1);
    m_driver.click(listing, "CANCELBUTTON");
    m_driver.settle();

    EXPECT_FALSE(alive(&listing));
    EXPECT_TRUE(app::state().cListingTerm.empty());
    EXPECT_NE(app::state().cBrowserClipText.find("\"Twelve\""), std::string::npos);
    EXPECT_TRUE(traceRows().isEmpty());
    EXPECT_EQ(gui::Clipboard().retrieveString(), QStringLiteral("before"));
    EXPECT_EQ(m_driver.findWindow("BROWSER"), nullptr);
}

TEST_F(ArticleListing, FetchTracesCopiesHandsOnTheCodesAndOpensTheArticle)
{
    // Set beforehand so the test can see Fetch clear it.
    app::state().lClipPageTitle = true;
    auto& listing = open({12, 7}, "Term");
    m_driver.doubleClick(listing, "LISTBOX1", 2);
    m_driver.settle();

    auto& g = app::state();
    // The trace row ends with a bar and today's date, so the expected text is built from the same
    // clock.
    const std::string today = rtl::dateText(rtl::localDate(rtl::clock().now()));
    EXPECT_EQ(traceRows(), QStringList{QString::fromStdString("4:Seven <I>and<i> more | https://example.org/seven|" + today)});
    const std::string plain = "Author, A. (1999). \"Seven and more\". Journal 1. https://example.org/seven [entry]";
    EXPECT_EQ(gui::Clipboard().retrieveString().toStdString(), plain);
    EXPECT_FALSE(g.aClipboardTrace.empty());
    EXPECT_EQ(g.aClipboardTrace.back(), plain);
    EXPECT_EQ(g.cSelTopicCode1, "phy");
    EXPECT_EQ(g.cSelTopicCode2, "ast");
    EXPECT_EQ(g.cSelTopicCode3, "   ");
    EXPECT_TRUE(g.cListingTerm.empty());
    EXPECT_FALSE(g.lClipPageTitle);
    EXPECT_EQ(g.cBrowserClipText, plain);

    auto* browser = dynamic_cast<BrowserStandIn*>(m_driver.findWindow("BROWSER"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url, "https://example.org/seven");
    // Fetching also switches the frame's menu to the browser's and maximises the frame.
    EXPECT_NE(dynamic_cast<app::BROWSERMENU*>(m_frame->menu()), nullptr);
    EXPECT_TRUE(m_frame->isZoomed());
    EXPECT_FALSE(alive(&listing));
}

TEST_F(ArticleListing, TheTraceRowKeepsSeventyFourCharactersOfALongTitle)
{
    // A 100-character title keeps only its first 74 characters in the trace row, ahead of " | "
    // and the address.
    const std::string title(100, 't');
    writeArticles({{5, {"", "", ""}, citation(title, "https://example.org/long")}});
    auto& listing = open({5}, "Term");
    m_driver.select(listing, "LISTBOX1", 1);
    m_driver.click(listing, "FETCHBUTTON");
    const QStringList rows = traceRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(QString::fromStdString("4:" + std::string(74, 't') + " | https://example.org/long|")))
        << rows[0].toStdString();
}

TEST_F(ArticleListing, AnAddressTheBrowserMayNotOpenIsRefusedWithoutATrace)
{
    // The address does not begin with a scheme the browser accepts. One message naming it appears,
    // nothing is traced or opened, and the listing stays with its term.
    writeArticles({{5, {"", "", ""}, citation("Odd", "htt://nowhere")}});
    auto& listing = open({5}, "Term");
    m_driver.select(listing, "LISTBOX1", 1);
    m_driver.click(listing, "FETCHBUTTON");
    m_driver.settle();

    ASSERT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_TRUE(m_driver.boxes()[0].text.contains(QStringLiteral("htt://nowhere")));
    EXPECT_TRUE(traceRows().isEmpty());
    EXPECT_EQ(m_driver.findWindow("BROWSER"), nullptr);
    EXPECT_TRUE(alive(&listing));
    EXPECT_EQ(app::state().cListingTerm, "Term");
}

// A citation without "htt" has no address: the article is neither traced nor opened (the
// hand-off would take the empty address for a blank page), and the reader is told why.
TEST_F(ArticleListing, AnArticleWithoutAnAddressIsNeitherTracedNorOpened)
{
    gui::Clipboard().insert(QStringLiteral("before"));
    writeArticles({{5, {"phy", "", ""}, "Author, A. (1999). \"Nowhere\". <I>Journal<i> 1. [print only]"}});
    auto& listing = open({5}, "Term");
    m_driver.select(listing, "LISTBOX1", 1);
    m_driver.click(listing, "FETCHBUTTON");
    m_driver.settle();

    ASSERT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_TRUE(m_driver.boxes()[0].text.contains(QStringLiteral("no web address"))) << m_driver.boxes()[0].text.toStdString();
    EXPECT_TRUE(traceRows().isEmpty());
    EXPECT_EQ(m_driver.findWindow("BROWSER"), nullptr);
    EXPECT_EQ(gui::Clipboard().retrieveString(), QStringLiteral("before"));
    // The topic codes stay empty, so the refusal comes before they would be handed on.
    EXPECT_TRUE(app::state().cSelTopicCode1.empty());
    EXPECT_TRUE(alive(&listing));
}

TEST_F(ArticleListing, ArticleNumbersAboveSixteenBitsAreListedAndFetched)
{
    // 40000 is above 32767, the largest signed 16-bit value. Listing and fetching it show the
    // number is carried whole.
    writeArticles({{40000, {"", "", ""}, citation("Big", "https://example.org/big")}});
    auto& listing = open({40000}, "Term");
    EXPECT_EQ(m_driver.lines(listing, "LISTBOX1"), QStringList{QStringLiteral("Big")});
    m_driver.doubleClick(listing, "LISTBOX1", 1);
    m_driver.settle();
    auto* browser = dynamic_cast<BrowserStandIn*>(m_driver.findWindow("BROWSER"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url, "https://example.org/big");
}

} // namespace
