/*
 * Tests the e-journal and web-site pages of the trace wizard. Each test writes the trace tables,
 * and sometimes the article table, through the fixture before it opens the wizard with the frame
 * command, because opening the wizard is what builds its lists. It then drives list boxes and
 * buttons with the test driver and checks what the fetch left behind: the shared app state (clip
 * text, URL to load, topic codes, flags), the MIRVA re-fetch log, the OVRIM visit rows, and the
 * windows recorded in made(). WebSitePageTest adds the web-source and article catalogues to the
 * state before every test.
 */
#include "TraceFixture.h"

#include "app/CitationText.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/DateText.h"
#include "trace/EJOURNALTRACE.h"
#include "trace/TraceSupport.h"

namespace {

using namespace tracetest;

// Walks MIRVA from the top and gives each row as "Book_URL @When", both trimmed, so a test can
// check the logged re-fetch and its date in one comparison.
QStringList refetchRows()
{
    QStringList all;
    xbase::Table& table = *app::state().oMirvaDbt;
    for (table.goTop(); !table.eof(); table.skip())
        all << QString::fromStdString(table.text("Book_URL")).trimmed() + " @" +
                   QString::fromStdString(table.text("When")).trimmed();
    return all;
}

// Formats trace::today() with rtl::dateText, the same call that shapes the When text the journal
// page writes, so the comparison holds on any day.
QString todayText() { return QString::fromStdString(rtl::dateText(trace::today())); }

// dynamic_cast yields null for any other menu type, so this is true only while the frame shows an
// app::BROWSERMENU.
bool browserMenuOnFrame(gui::ShellWindow& frame) { return dynamic_cast<app::BROWSERMENU*>(frame.menu()) != nullptr; }

// The citation wraps parts in <I>..<i> and <U>..<u> markers, quotes its title before a period, and
// ends with the address that a journal fetch loads.
const char* const kRelation =
    "Hubble, E. (1929). \"A Relation between Distance\". <I>PNAS<i> 15, <U>168<u>. https://x.test/h [entry]";

// --- the e-journal page ---------------------------------------------------------------------

TEST_F(TraceTest, PlainCitation)
{
    // Both the trailing blanks and the markers go, so "<I>PNAS<i> 15, <U>168<u>" becomes "PNAS 15,
    // 168".
    EXPECT_EQ(app::citation::plainForm(std::string(kRelation) + "   "),
              "Hubble, E. (1929). \"A Relation between Distance\". PNAS 15, 168. https://x.test/h [entry]");
}

TEST_F(TraceTest, JournalFetchLogsTheRefetchSetsThePlainCitationAndHandsOffInFull)
{
    // writeArticles splits "phy ast xyz" at offsets 0, 4 and 8 into three 3-character codes.
    writeArticles({{12, "phy ast xyz", kRelation}});
    writeTables({visit(4, "Older article", "http://old.test/", "01/01/2026"),
                 visit(4, "A Relation between Distance", "https://x.test/h", "02/01/2026")},
                {});
    app::State& s = app::state();
    s.lClipPageTitle = true;
    openTraceWizard();
    gui::Window& journals = page("EJOURNALTRACE");
    // Each line is "title | date". The address half of Book_URL is not shown.
    EXPECT_EQ(m_driver.lines(journals, "JRLLISTBOX"),
              QStringList({"A Relation between Distance | 02/01/2026", "Older article | 01/01/2026"}));
    // Fetch stays disabled until a line is selected.
    EXPECT_FALSE(enabled(journals, "FETCHJRLBUTTON"));
    m_driver.select(journals, "JRLLISTBOX", 1);
    m_driver.click(journals, "FETCHJRLBUTTON");

    // A single re-fetch row holds the visit's title and address, stamped with today's date.
    EXPECT_EQ(refetchRows(), QStringList({"A Relation between Distance | https://x.test/h @" + todayText()}));
    EXPECT_EQ(s.cBrowserClipText,
              "Hubble, E. (1929). \"A Relation between Distance\". PNAS 15, 168. https://x.test/h [entry]");
    // The flag was set to true before the fetch, and the fetch is expected to clear it once the
    // citation has filled the clip text.
    EXPECT_FALSE(s.lClipPageTitle);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(made()[0].className, kBrowser);
    EXPECT_EQ(made()[0].urlToLoad, "https://x.test/h");
    EXPECT_FALSE(made()[0].traceWizardOpen);
    // The frame must carry the browser menu once the hand-off is done.
    EXPECT_TRUE(browserMenuOnFrame(*m_frame)) << "every step of the hand-off";
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);
    // The re-fetch goes to MIRVA only. OVRIM keeps its two rows.
    EXPECT_EQ(visitRows().size(), 2) << "a re-visit adds no visit row";
}

TEST_F(TraceTest, JournalCitationIsFoundByItsExactTitleOnly)
{
    struct Case {
        const char* name;
        const char* tracedTitle;
        std::vector<std::tuple<int, std::string, std::string>> articles;
        std::string expectedClipText;
    };
    // Worked case for index order: articles 9 and 3 share the title, and article 3 is written
    // second, yet its citation is the one expected. A cut title, or one with a blank inside the
    // quotes, finds nothing and leaves the "earlier" text in place.
    const Case cases[] = {
        {"a cut title matches nothing", "A Relation", {{12, "phy ast xyz", kRelation}}, "earlier"},
        {"a blank before the closing quote matches nothing", "Title",
         {{5, "phy ast xyz", "Smith (2001). \"Title \". J. 1."}}, "earlier"},
        {"the first in index order wins", "Same",
         {{9, "phy ast xyz", "Later (2001). \"Same\". Nine."}, {3, "phy ast xyz", "Earlier (2001). \"Same\". Three."}},
         "Earlier (2001). \"Same\". Three."},
        // The page cuts titles as the article listing does, so a row the listing wrote finds its reference.
        {"no \").\": the title from position 4, as the listing has it", "n \"Untitled note",
         {{6, "phy ast xyz", "Anon \"Untitled note\". J. 2."}}, "Anon \"Untitled note\". J. 2."},
        {"a closing quote before the title's start: no title", "T",
         {{7, "phy ast xyz", "\". Smith (2001). \"T\". J."}}, "earlier"},
    };
    // Each case rewrites both tables and clears made(), so it sees only its own fetch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        made().clear();
        writeArticles(c.articles);
        writeTables({visit(4, c.tracedTitle, "https://x.test/a", "02/01/2026")}, {});
        // Seeding "earlier" shows whether a citation was found: the text survives only when the
        // lookup failed.
        app::state().cBrowserClipText = "earlier";
        openTraceWizard();
        m_driver.doubleClick(page("EJOURNALTRACE"), "JRLLISTBOX", 1);
        EXPECT_EQ(app::state().cBrowserClipText, c.expectedClipText);
        EXPECT_EQ(refetchRows().size(), 1) << "the re-fetch is logged whether or not the citation is found";
        EXPECT_EQ(made().size(), 1u);
    }
}

TEST_F(TraceTest, JournalClearedLineAndRefusedAddressOpenNothing)
{
    writeArticles({});
    openTraceWizard();
    gui::Window& journals = page("EJOURNALTRACE");
    m_driver.select(journals, "JRLLISTBOX", 1);
    EXPECT_FALSE(enabled(journals, "FETCHJRLBUTTON"));
    m_driver.doubleClick(journals, "JRLLISTBOX", 1);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(traceWizardOpen());
    // The wizard is ended through its owner, and the settle runs the close before the tables
    // change and the wizard reopens.
    journals.owner()->endWindow();
    m_driver.settle();

    // The fetch refuses this javascript: address.
    writeTables({visit(4, "Odd", "javascript:alert(1)", "02/01/2026")}, {});
    openTraceWizard();
    m_driver.doubleClick(page("EJOURNALTRACE"), "JRLLISTBOX", 1);
    // The refusal shows exactly one message box and writes no MIRVA row.
    EXPECT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_TRUE(refetchRows().empty()) << "a refused address leaves no trace";
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(traceWizardOpen());
}

// --- the web-site page ----------------------------------------------------------------------

class WebSitePageTest : public TraceTest {
protected:
    // Every test starts from a wizard that can route a fetch through the web-source catalogue or
    // the article catalogue, and from codes set to "old".
    void SetUp() override
    {
        TraceTest::SetUp();
        app::State& s = app::state();
        // WEB_SOURCE_TABLE: titles keep the blank before the bar.
        s.aWebSourceTitles = {"Light waves ", "Light ", "Shared title ", "Additions page "};
        // The second URL carries blanks on both sides.
        s.aWebSourceUrls = {"http://waves.test/", " http://light.test/ ", "http://shared-site.test/",
                            "http://mine.test/"};
        s.aWebSourceMin1 = {"phy", "opt", "gen", "mya"};
        s.aWebSourceMin2 = {"ast", "phy", "gen", "mya"};
        s.aWebSourceMin3 = {"his", "   ", "gen", "mya"};
        // The article catalogue is also kept in parallel lists. Key 77 ("Lost article") has no row
        // in VARNOLT, because only articles 12 and 40 are written below.
        s.aArticleKeys = {40, 12, 77};
        s.aArticleTitles = {"Shared title", "A Relation between Distance", "Lost article"};
        s.aArticleUrls = {"http://shared-article.test/", "https://x.test/h", "http://lost.test/"};
        // Article 12's codes are "ast", "phy" and "cos", which the article route copies into the
        // selected topic codes.
        writeArticles({{12, "ast phy cos", kRelation}, {40, "gen gen gen", "S (2000). \"Shared title\". J."}});
        // "old" in all three codes shows whether a route wrote them.
        s.cSelTopicCode1 = "old";
        s.cSelTopicCode2 = "old";
        s.cSelTopicCode3 = "old";
    }

    // Opens the trace wizard on those site rows and fetches line N of the web-site page.
    void fetch(const std::vector<Row>& sites, int n)
    {
        // Clearing made() first means only windows opened by this fetch are counted.
        made().clear();
        writeTables(sites, {});
        openTraceWizard();
        gui::Window& web = page("TRACEWEBSITES");
        m_driver.select(web, "WEBLISTBOX", n);
        m_driver.click(web, "FETCHURLBUTTON");
        // The settle lets the wizard's deferred closing and the new window's opening run before
        // the test checks them.
        m_driver.settle();
    }
    // Reads the application clipboard, where a fetch writes "title | address".
    QString clipboard() { return app::state().oAppClipboard.retrieveString(); }
};

// Worked case for the catalogue route: "Light" begins both "Light waves " (index 0) and "Light "
// (index 1), and index 0 wins. The row's own stale address is ignored, and the loaded address is
// appended as a new level-1 visit.
TEST_F(WebSitePageTest, CatalogueRouteTracesTheVisitAndCallsOnlyTheBrowser)
{
    app::State& s = app::state();
    s.lClipPageTitle = false;
    s.lSkipNextOptions = false;
    fetch({visit(1, "Light", "http://stale.test/", "01/01/2026")}, 1);
    EXPECT_EQ(s.cUrlToLoad, "http://waves.test/") << "the first entry that begins with the title";
    EXPECT_EQ(s.cSelTopicCode1, "phy");
    EXPECT_EQ(s.cSelTopicCode2, "ast");
    EXPECT_EQ(s.cSelTopicCode3, "his");
    EXPECT_FALSE(s.lSkipNextOptions);
    EXPECT_TRUE(s.lClipPageTitle);
    EXPECT_EQ(clipboard(), "Light | http://waves.test/");
    EXPECT_EQ(visitRows(), QStringList({"1:Light | http://stale.test/", "1:Light | http://waves.test/"}));
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(made()[0].className, kBrowser);
    EXPECT_EQ(made()[0].urlToLoad, "http://waves.test/");
    EXPECT_FALSE(made()[0].traceWizardOpen);
    // Unlike the journal hand-off, this route leaves the frame's menu as it was.
    EXPECT_FALSE(browserMenuOnFrame(*m_frame)) << "the short road leaves the frame's menu";

    // The new visit heads the list the next time.
    openTraceWizard();
    // Reopening rebuilds aTraceSiteUrls, and the visit just logged is newest.
    EXPECT_EQ(app::state().aTraceSiteUrls.front(), "http://waves.test/");
}

// The matching catalogue entry has the codes "mya" in all three lists, and the fetch is expected
// to set lSkipNextOptions.
TEST_F(WebSitePageTest, AdditionsCodeSkipsTheNextOptions)
{
    app::state().lSkipNextOptions = false;
    fetch({visit(1, "Additions page", "http://mine.test/", "01/01/2026")}, 1);
    EXPECT_TRUE(app::state().lSkipNextOptions);
    EXPECT_EQ(app::state().cSelTopicCode1, "mya");
}

// "Shared title" is both web-source entry 2 and article key 40. The web-source entry's address and
// codes win.
TEST_F(WebSitePageTest, TitleInBothCataloguesOpensTheWebSource)
{
    fetch({visit(1, "Shared title", "http://x.test/", "01/01/2026")}, 1);
    EXPECT_EQ(app::state().cUrlToLoad, "http://shared-site.test/");
    EXPECT_EQ(app::state().cSelTopicCode1, "gen");
}

// "A Relation" begins no web-source title but does begin article 12's catalogue title. The codes
// come from its VARNOLT row, the clipboard takes the full catalogue title, and no visit row is
// added.
TEST_F(WebSitePageTest, ArticleRouteTakesCodesFromTheArticleAndTracesNothing)
{
    app::State& s = app::state();
    s.lClipPageTitle = true;
    s.lSkipNextOptions = false;
    fetch({visit(1, "A Relation", "http://x.test/", "01/01/2026")}, 1);
    EXPECT_EQ(s.cUrlToLoad, "https://x.test/h");
    EXPECT_EQ(s.cSelTopicCode1, "ast");
    EXPECT_EQ(s.cSelTopicCode2, "phy");
    EXPECT_EQ(s.cSelTopicCode3, "cos");
    EXPECT_FALSE(s.lClipPageTitle);
    EXPECT_FALSE(s.lSkipNextOptions);
    EXPECT_EQ(clipboard(), "A Relation between Distance | https://x.test/h") << "the catalogue's title";
    EXPECT_EQ(visitRows().size(), 1);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_FALSE(made()[0].traceWizardOpen);
}

// Key 77 is found in the catalogue but not in VARNOLT, so codes, clipboard and the wizard stay as
// they were.
TEST_F(WebSitePageTest, ArticleMissingFromTheTableChangesNothingAndKeepsTheWizard)
{
    app::state().oAppClipboard.insert(QStringLiteral("before"));
    fetch({visit(1, "Lost article", "http://x.test/", "01/01/2026")}, 1);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(traceWizardOpen());
    EXPECT_EQ(app::state().cSelTopicCode1, "old");
    EXPECT_EQ(clipboard(), "before");
}

// A line that leads to an article whose citation holds no address opens nothing.
TEST_F(WebSitePageTest, AnArticleWithoutAnAddressOpensNothingAndKeepsTheWizard)
{
    // Blanking article 12's catalogue address makes the fetch report "no web address" in a box and
    // open nothing.
    app::state().aArticleUrls[1] = "";
    app::state().oAppClipboard.insert(QStringLiteral("before"));
    fetch({visit(1, "A Relation", "http://x.test/", "01/01/2026")}, 1);
    ASSERT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_TRUE(m_driver.boxes()[0].text.contains(QStringLiteral("no web address")));
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(traceWizardOpen());
    EXPECT_EQ(app::state().cSelTopicCode1, "old");
    EXPECT_EQ(clipboard(), "before");
}

// "Moon" begins no catalogue entry, so the page's own lines are searched. The newest line
// beginning with "Moon" is "Moon landing", so moon2 is loaded, lSkipNextOptions is set, and the
// codes stay "old".
TEST_F(WebSitePageTest, OwnListRouteOpensTheNewestLineBeginningWithTheTitle)
{
    app::State& s = app::state();
    s.lSkipNextOptions = false;
    s.lClipPageTitle = true;
    // Lines newest first: "Moon landing" (moon2), "Moon" (moon1)... the older "Moon" row is
    // fetched, and its title begins the newer "Moon landing" line.
    fetch({visit(1, "Moon", "http://moon1.test/", "01/01/2026"),
           visit(1, "Moon landing", "http://moon2.test/", "02/01/2026")},
          2);
    EXPECT_EQ(s.cUrlToLoad, "http://moon2.test/");
    EXPECT_TRUE(s.lSkipNextOptions);
    EXPECT_TRUE(s.lClipPageTitle) << "unchanged";
    EXPECT_EQ(s.cSelTopicCode1, "old");
    EXPECT_EQ(clipboard(), "Moon | http://moon2.test/");
    EXPECT_EQ(visitRows().size(), 2);
    ASSERT_EQ(made().size(), 1u);
}

// Each pass checks that neither an empty nor an all-blank title takes a catalogue entry. The row's
// own URL opens, nothing is logged, and the clipboard gets an empty title.
TEST_F(WebSitePageTest, AnEmptyTitleMatchesNothingAndItsRowsOwnUrlOpens)
{
    // A bookmark of a page without a title; an empty text would begin every catalogue entry.
    for (const char* title : {"", "   "}) {
        // The quotes make the blank title readable in a failure message.
        SCOPED_TRACE('"' + std::string(title) + '"');
        app::State& s = app::state();
        s.lSkipNextOptions = false;
        s.cSelTopicCode1 = "old";
        // Newest first: the titled visit is line 1, the untitled one line 2.
        fetch({visit(1, title, "http://untitled.test/", "01/01/2026"),
               visit(1, "Moon", "http://moon.test/", "02/01/2026")},
              2);
        ASSERT_EQ(made().size(), 1u);
        EXPECT_EQ(made()[0].urlToLoad, "http://untitled.test/");
        EXPECT_EQ(s.cSelTopicCode1, "old") << "no catalogue entry was taken";
        EXPECT_TRUE(s.lSkipNextOptions);
        EXPECT_EQ(clipboard(), " | http://untitled.test/");
        EXPECT_EQ(visitRows().size(), 2) << "no visit is logged";
    }
}

// With leading blanks the title matches nothing. The wizard is expected to close without making
// any window.
TEST_F(WebSitePageTest, TitleFoundNowhereClosesTheWizardAndOpensNothing)
{
    fetch({visit(1, "  Indented", "http://i.test/", "01/01/2026")}, 1);
    EXPECT_TRUE(made().empty());
    EXPECT_FALSE(traceWizardOpen());
}

// The second open rebuilds the shared lists with "Mars" first, yet the older page still fetches
// the line it shows, which is "Moon".
TEST_F(WebSitePageTest, AnOlderWizardFetchesTheLineItShows)
{
    writeTables({visit(1, "Moon", "http://moon.test/", "01/01/2026")}, {});
    openTraceWizard();
    gui::Window& older = page("TRACEWEBSITES");
    // Appends a VISITED_SITE row directly, so the second open sees a newer visit.
    kb::appendUrlTrace(*app::state().oOvrimDbt, "Mars", "http://mars.test/", kb::UrlTraceLevel::VISITED_SITE,
                       trace::today());
    openTraceWizard(); // rebuilds the shared lists: "Mars" first
    ASSERT_EQ(app::state().aTraceSiteUrls.front(), "http://mars.test/");
    m_driver.doubleClick(older, "WEBLISTBOX", 1);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(made()[0].urlToLoad, "http://moon.test/");
}

TEST_F(WebSitePageTest, ClearedLineCannotBeFetched)
{
    writeTables({}, {});
    openTraceWizard();
    gui::Window& web = page("TRACEWEBSITES");
    m_driver.select(web, "WEBLISTBOX", 1);
    EXPECT_FALSE(enabled(web, "FETCHURLBUTTON"));
    m_driver.doubleClick(web, "WEBLISTBOX", 1);
    EXPECT_TRUE(traceWizardOpen());
    EXPECT_TRUE(made().empty());
}

} // namespace
