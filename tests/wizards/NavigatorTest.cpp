// The affiliations tree: what it gathers from the tables and the start-up lists, how it shows
// it, and where each kind of item leads; the source viewer it opens.

#include "WizardFixture.h"

#include "app/MenuState.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/TreeView.h"
#include "wizards/AFFILLSTART.h"
#include "wizards/SOURCEONLY.h"

#include <QTreeWidgetItem>

namespace {

using wizardtest::padded;
using wizardtest::Row;
using wizardtest::today;
using Lines = std::vector<std::string>;

// Returns FIRST extended with FILLER up to COUNT entries; a vector that is already long enough
// comes back unchanged. With {1,2,3,4}, 50 and 999 it gives four real slots and 46 slots naming
// record 999, past the end of the six-row site table.
std::vector<double> slotsWithPadding(std::vector<double> first, std::size_t count, double filler)
{
    while (first.size() < count)
        first.push_back(filler);
    return first;
}

// Citations in the form the record maker parses: an author and date mark, a quoted title, a
// journal, an http or https URL and a bracketed tag. kZeta's title keeps its italic tags.
const std::string kZeta =
    "Smith, J. (1999). \"Zeta <I>ethics<i> now\". Journal of Things. http://zeta.example/a [Online]";
const std::string kAlpha = "Adams, B. (2001). \"Alpha ethics\". Review. https://alpha.example/b [Web]";

// Writes five small tables into the test folder, opens them into the shared app state and fills
// the settings and probe lists the navigator gathers from. open() then starts the navigator for a
// term.
class Navigator : public wizardtest::WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        // A site row: a zero number and the text "title | url".
        const auto site = [](const std::string& text) { return std::vector<xbase::Value>{0.0, text}; };
        // Two "Beta site" rows with different URLs and two identical "alpha site" rows, so tests
        // can check that titles are merged and which URL wins.
        m_folder.write(kb::layouts::ovrimDbf(),
                       {site("Beta site | https://beta.example/"), site("alpha site | https://alpha.example/"),
                        site("Beta site | https://beta-two.example/"), site("alpha site | https://alpha.example/"),
                        site("Topic site | https://topic.example/"), site("Continued site | https://more.example/")});
        // Fifty slots (records past the end read blank), a fifty-first that is never read, and
        // a continuation block.
        auto full = kbtest::block(std::string("Ethics"), 2, 0, slotsWithPadding({1, 2, 3, 4}, 50, 999));
        // Slot 51 names record 5, Topic site, which must not appear in the titles gathered for
        // Ethics.
        full.emplace_back(5.0);
        // The "~continued" block carries the Ethics block on and adds record 6. "Empty" has no
        // slots at all.
        m_folder.write(kb::layouts::soldexDbf(), {full, kbtest::block(std::string("~continued"), 0, 0, {6}),
                                                  kbtest::block(std::string("Empty"), 0, 0, {})});
        // Topic codes ECO and EMP, each pointing at site record 5; the settings below give their
        // names.
        m_folder.write(kb::layouts::trenavoDbf(), {kbtest::block(std::string("ECO"), 0, 0, {5}),
                                                   kbtest::block(std::string("EMP"), 0, 0, {5})});
        // Article chains keyed 100 and 200. Key 100 lists 10, 11, 10, 12, with 10 repeated and 12
        // absent from the article table; key 200 lists 13.
        m_folder.write(kb::layouts::tolvenDbt(), {kbtest::block(100.0, 0, 0, {10, 11, 10, 12}),
                                                  kbtest::block(200.0, 0, 0, {13})});
        // An article row: the number, six zero fields, three topic codes cut in threes from a
        // nine-character string, and the citation.
        const auto article = [](double number, const std::string& codes, const std::string& citation) {
            std::vector<xbase::Value> row{number, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            for (int i = 0; i < 3; ++i)
                row.emplace_back(codes.substr(static_cast<std::size_t>(i) * 3, 3));
            row.emplace_back(citation);
            return row;
        };
        m_folder.write(kb::layouts::varnoltDbf(),
                       {article(10, "ECOETH   ", kZeta), article(11, "ETH      ", kAlpha),
                        article(13, "FUZ      ", "Fuzzy, F. (2000). \"Fuzzy one\". X. https://fuzzy.example/ [W]")});

        // The navigator reads these handles. A test that rewrites a table resets its handle first
        // and reopens it afterwards.
        auto& s = app::state();
        s.oOvrimDbf = m_folder.open(kb::layouts::ovrimDbf());
        s.oSoldexDbf = m_folder.open(kb::layouts::soldexDbf());
        s.oTrenavoDbf = m_folder.open(kb::layouts::trenavoDbf());
        s.oTolvenDbt = m_folder.open(kb::layouts::tolvenDbt());
        s.oVarnoltDbf = m_folder.open(kb::layouts::varnoltDbf());
        // 150 blank entries, then the two topic lines. "Econ" reaches the ECO topic because it
        // begins the name "Economy of ethics".
        s.aSettings.assign(150, std::string(10, ' '));
        s.aSettings.push_back("ECO Economy of ethics");
        s.aSettings.push_back("EMP Empty things");
        // Parallel lists: sigmoid holds the focused key and heap the fuzzy key. So "Ethics and
        // law" has 0 and 5, "Ethics" 1 and 5, "Bioethics" 1 and 0, and "Other" 2 and 5.
        s.aProbeTerms = {padded("Ethics and law"), padded("Ethics"), padded("Bioethics"), padded("Other")};
        s.aProbeSigmoid = {0, 1, 1, 2};
        s.aProbeHeap = {5, 5, 0, 5};
        // Journal terms lead to article chains. The focused "Ethics" leads to chain 100; the fuzzy
        // "Ethics" and "Fuzzy only" both lead to chain 200.
        s.aJournalFocusedTerms = {padded("Ethics")};
        s.aJournalFocusedKeys = {100};
        s.aJournalFuzzyTerms = {padded("Ethics"), padded("Fuzzy only")};
        s.aJournalFuzzyKeys = {200, 200};
    }

    // Sets the term the navigator reads and sends the frame command: ADVANCE by default, PASSNEXT
    // as the other route. It settles so the window exists, then returns it; the reference cast
    // throws if that window is of another class.
    wizards::AFFILLSTART& open(const std::string& term, const char* how = "ADVANCE")
    {
        app::state().cAffiliationTerm = term;
        frame->send(how);
        driver.settle();
        return dynamic_cast<wizards::AFFILLSTART&>(driver.window("AFFILLSTART"));
    }

    static gui::TreeView& tree(gui::Window& navigator) { return navigator.control<gui::TreeView>("TREEVIEW1"); }

    static QStringList children(const QTreeWidgetItem* item)
    {
        QStringList texts;
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }

    // Selects the item by its text, presses Fetch and settles, so any window the fetch opens or
    // closes is in place for the checks.
    void fetch(gui::Window& navigator, const QString& item)
    {
        driver.selectTreeItem(navigator, "TREEVIEW1", item);
        driver.click(navigator, "FETCHBUTTON");
        driver.settle();
    }
};

// A single open with "Ethics" fills all five gathered lists.
TEST_F(Navigator, GathersSitesCitationsAndArticles)
{
    const auto& lists = open("Ethics").gathered();
    EXPECT_EQ(lists.aSiteTitles, (Lines{"alpha site", "Beta site", "Continued site"}))
        << "one of each title, the continuation block's too; the fifty-first slot is never read";
    EXPECT_EQ(lists.aSiteUrls, (Lines{"https://alpha.example/", "https://beta-two.example/", "https://more.example/"}))
        << "of two sites with one title, the one whose text sorts first";
    EXPECT_EQ(lists.aCitationItems, (Lines{"Ethics and law..", "Other.."}))
        << "\"Ethics\" first finds \"Ethics and law\" (focused key 0, fuzzy key 5), and is itself not added "
           "to a list whose entry begins with it";
    // Chain 100 gives 10, 11, 10, 12; the repeated 10 appears once and chain 200's 13 is not
    // taken.
    EXPECT_EQ(lists.aArticleNumbers, (std::vector<std::int32_t>{10, 11, 12})) << "focused chain only, once each";
    EXPECT_EQ(lists.aArticleItems, (Lines{"Alpha ethics .", "Zeta <I>ethics<i> now ."}))
        << "article 12 is missing from the table; the titles keep their tags";
}

// A term, and the site titles and article items it must gather.
struct RouteCase {
    const char* name;
    const char* term;
    Lines sites;
    Lines articles;
};

class Routes : public Navigator, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routes, GatherWhatTheTermLeadsTo)
{
    const auto& lists = open(GetParam().term).gathered();
    EXPECT_EQ(lists.aSiteTitles, GetParam().sites);
    EXPECT_EQ(lists.aArticleItems, GetParam().articles);
}

// Econ has no connotation block and begins the ECO topic name, whose record 5 is Topic site. Empty
// has a block with no slots and gathers nothing, even though the EMP topic name also begins with
// it. Fuzzy only is in the fuzzy journal list alone, so it reaches chain 200 and article 13.
INSTANTIATE_TEST_SUITE_P(
    Terms, Routes,
    ::testing::Values(RouteCase{"NoConnotationTakesTheTopicWhoseNameItBegins", "Econ", {"Topic site"}, {}},
                      RouteCase{"AConnotationWithAnEmptyChainGivesNoSites", "Empty", {}, {}},
                      RouteCase{"AFuzzyJournalTermWalksItsFuzzyChain", "Fuzzy only", {}, {"Fuzzy one ."}},
                      RouteCase{"ABlankTermGathersNothing", "  ", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened for Ethics, the root is bold, collapsed and has image 1. The citation, article and site
// branches follow in that order with images 5, 4 and 2, and site leaves have plain image 7.
TEST_F(Navigator, ShowsTheBranchesItHasUnderACollapsedRoot)
{
    auto& navigator = open("Ethics");
    EXPECT_EQ(navigator.caption(), "Affiliations . . .");
    EXPECT_EQ(navigator.owner(), frame);
    EXPECT_FALSE(navigator.control("VIEWSOURCEBUTTON").isVisible());
    // Opening must leave the arrow pointer and no progress window behind.
    EXPECT_EQ(frame->pointer(), gui::Pointer::Arrow);
    EXPECT_EQ(app::state().oWizardProgress, nullptr);
    EXPECT_EQ(status(), "Preparing technical-term affiliations display.");

    QTreeWidgetItem* root = tree(navigator).findItem("AFFILIATIONS");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "[ Ethics ]  robust affiliations . . .");
    EXPECT_TRUE(gui::TreeView::isBold(root));
    EXPECT_EQ(gui::TreeView::image(root), 1);
    EXPECT_FALSE(root->isExpanded());
    EXPECT_EQ(children(root), (QStringList{"Citation affiliation(s) . . .", "Journal article affiliation(s) . . .",
                                           "Web site affiliation(s) . . ."}));
    EXPECT_EQ(gui::TreeView::image(root->child(0)), 5);
    EXPECT_EQ(gui::TreeView::image(root->child(1)), 4);
    EXPECT_EQ(gui::TreeView::image(root->child(2)), 2);
    EXPECT_EQ(children(root->child(2)), (QStringList{"alpha site", "Beta site", "Continued site"}));
    EXPECT_EQ(gui::TreeView::image(root->child(2)->child(0)), 7);
    EXPECT_FALSE(gui::TreeView::isBold(root->child(2)->child(0)));

    // Econ gathers only Topic site, so only the site branch is built, still with image 2.
    auto& onlySites = open("Econ", "PASSNEXT");
    QTreeWidgetItem* sitesRoot = tree(onlySites).findItem("AFFILIATIONS");
    EXPECT_EQ(children(sitesRoot), QStringList{"Web site affiliation(s) . . ."});
    EXPECT_EQ(gui::TreeView::image(sitesRoot->child(0)), 2);
}

// Selecting an article shows View Source. Every leaf kind shows the open folder, image 6, while a
// branch and the root keep their own images, 2 and 1.
TEST_F(Navigator, SelectionShowsTheOpenFolderAndViewSourceForArticles)
{
    auto& navigator = open("Ethics");
    const struct {
        const char* item;
        bool viewSource;
        int selectedImage;
    } cases[] = {
        {"Alpha ethics .", true, 6},
        {"Ethics and law..", false, 6},
        {"Beta site", false, 6},
        {"Web site affiliation(s) . . .", false, 2},
        {"[ Ethics ]  robust affiliations . . .", false, 1},
    };
    for (const auto& c : cases) {
        driver.selectTreeItem(navigator, "TREEVIEW1", c.item);
        QTreeWidgetItem* item = tree(navigator).selectedItem();
        EXPECT_EQ(navigator.control("VIEWSOURCEBUTTON").isVisible(), c.viewSource) << c.item;
        EXPECT_EQ(gui::TreeView::selectedImage(item), c.selectedImage) << c.item;
    }
}

// Fetch on a branch caption or on the root writes one level-1 probe-log row of the text, " | " and
// today's date. The navigator stays open and no visit is traced.
TEST_F(Navigator, FetchOnTheRootOrACaptionOnlyLogsIt)
{
    auto& navigator = open("Ethics");
    fetch(navigator, "Journal article affiliation(s) . . .");
    fetch(navigator, "[ Ethics ]  robust affiliations . . .");
    EXPECT_EQ(probeLog(), (std::vector<Row>{{"Journal article affiliation(s) . . . | " + today(), "", 1},
                                            {"[ Ethics ]  robust affiliations . . . | " + today(), "", 1}}));
    EXPECT_NE(driver.findWindow("AFFILLSTART"), nullptr);
    EXPECT_TRUE(visitTrace().empty());
}

// A citation fetch opens the compare view for the term without its two dots and records the term's
// index. It clears the disciplinary flag, closes the navigator and re-enables the next-wizard
// command. The index stored is 1, that of "Ethics" in the probe list, while the keys 0 and 5
// belong to entry 0.
TEST_F(Navigator, ACitationOpensItsCompareView)
{
    auto& s = app::state();
    s.lDiscViewOpen = true;
    // Disabled here, so the final check shows that the fetch enables the command again.
    frame->menu()->disableItem(app::menuid::NextWizard);
    // "Bioethics" shares its focused key with "Ethics"; the first probe term that begins with
    // "Ethics" is "Ethics and law", whose keys the view gets.
    auto& navigator = open("Bioethics");
    // Both terms with focused key 1 are listed, each followed by two dots.
    EXPECT_EQ(navigator.gathered().aCitationItems, (Lines{"Bioethics..", "Ethics.."}));
    fetch(navigator, "Ethics..");

    EXPECT_EQ(probeLog(), (std::vector<Row>{{"Ethics.. | " + today(), "", 1}}));
    auto* view = standIn("PROBEYIELDALT");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->owner(), frame);
    EXPECT_EQ(view->probeTerm, "Ethics");
    EXPECT_EQ(view->focusedKey, 0);
    EXPECT_EQ(view->fuzzyKey, 5);
    EXPECT_EQ(s.nProbeTermIndex, 1);
    EXPECT_EQ(s.oCompareView, view);
    EXPECT_FALSE(s.lDiscViewOpen);
    EXPECT_EQ(driver.findWindow("AFFILLSTART"), nullptr);
    EXPECT_TRUE(nextWizardEnabled());
}

// With a window already open under the first probe caption, the fetch leaves lDiscViewOpen set.
TEST_F(Navigator, ACitationLeavesTheDisciplinaryFlagSetWhileThatWindowIsOpen)
{
    auto& s = app::state();
    s.lDiscViewOpen = true;
    auto* disc = new wizardtest::StandIn(frame, QStringLiteral("DISC3VIEWS"));
    disc->setCaption(QString::fromUtf8(app::PROBE_WINDOW_CAPTIONS[0].data(),
                                       static_cast<int>(app::PROBE_WINDOW_CAPTIONS[0].size())));
    disc->show();
    driver.settle();
    auto& navigator = open("Bioethics");
    fetch(navigator, "Ethics..");
    ASSERT_NE(standIn("PROBEYIELDALT"), nullptr);
    EXPECT_TRUE(s.lDiscViewOpen) << "its command must not open a second disciplinary window";
}

// Fetching an article copies its plain citation to the clipboard and appends it to the clipboard
// trace after the earlier entry. It stores the article's three topic codes, traces a level-4 visit
// under the tree text and the URL, and opens a browser at that URL.
TEST_F(Navigator, AnArticleGoesToTheClipboardTheTraceAndTheBrowser)
{
    auto& s = app::state();
    s.oAppClipboard.insert(QStringLiteral("before"));
    auto& navigator = open("Ethics");
    fetch(navigator, "Zeta <I>ethics<i> now .");

    EXPECT_EQ(s.oAppClipboard.retrieveString().toStdString(),
              "Smith, J. (1999). \"Zeta ethics now\". Journal of Things. http://zeta.example/a [Online]");
    EXPECT_EQ(s.aClipboardTrace, (Lines{"before", s.oAppClipboard.retrieveString().toStdString()}));
    // The codes come from the article row, split from "ECOETH   " into ECO, ETH and three blanks.
    EXPECT_EQ(s.cSelTopicCode1, "ECO");
    EXPECT_EQ(s.cSelTopicCode2, "ETH");
    EXPECT_EQ(s.cSelTopicCode3, "   ");
    // Cleared for an article; a site fetch sets it, as the next test shows.
    EXPECT_FALSE(s.lClipPageTitle);
    EXPECT_EQ(visitTrace(),
              (std::vector<Row>{{"Zeta <I>ethics<i> now . | http://zeta.example/a", today(), 4}}));
    auto* browser = standIn("BROWSER");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url, "http://zeta.example/a");
    EXPECT_EQ(driver.findWindow("AFFILLSTART"), nullptr);
}

// Two fetches of one site each write a dated level-1 row and open a browser. The clipboard trace
// gets the "title | url" line only once, and the clipboard itself stays empty.
TEST_F(Navigator, ASiteIsTracedEveryTimeButClippedOnce)
{
    auto& s = app::state();
    s.oAppClipboard.clear();
    for (int i = 0; i < 2; ++i)
        fetch(open("Ethics"), "Beta site");
    EXPECT_EQ(s.aClipboardTrace, Lines{"Beta site | https://beta-two.example/"});
    EXPECT_EQ(visitTrace(), (std::vector<Row>{{"Beta site | https://beta-two.example/", today(), 1},
                                              {"Beta site | https://beta-two.example/", today(), 1}}));
    EXPECT_TRUE(s.lClipPageTitle);
    EXPECT_EQ(driver.windows("BROWSER").size(), 2u);
    EXPECT_TRUE(s.oAppClipboard.retrieveString().isEmpty()) << "a site puts nothing on the clipboard";
}

// Both levels are expanded so the leaf can be double-clicked. The browser gets the URL of record
// 6, from the continuation block.
TEST_F(Navigator, ADoubleClickFetchesToo)
{
    auto& navigator = open("Ethics");
    tree(navigator).expandItem(tree(navigator).findItem("AFFILIATIONS"));
    tree(navigator).expandItem(tree(navigator).findItemByText("Web site affiliation(s) . . ."));
    driver.doubleClickTreeItem(navigator, "TREEVIEW1", "Continued site");
    driver.settle();
    EXPECT_EQ(standIn("BROWSER")->url, "https://more.example/");
}

// Titles where one begins another must still be listed apart, and each must open its own URL:
// "Neuron" goes to its own page, not the doctrine one.
TEST_F(Navigator, ASiteWhoseTitleBeginsAnothersIsListedAndOpensItsOwnPage)
{
    // Sorted, each longer title comes before the one it begins with.
    const std::pair<std::string, std::string> sites[] = {
        {"Neuron doctrine", "https://doctrine.example/"},
        {"Neuron", "https://neuron.example/"},
        {"Falsifiability and the demarcation problem", "https://demarcation.example/"},
        {"Falsifiability", "https://falsifiability.example/"},
    };
    std::vector<std::vector<xbase::Value>> rows;
    for (const auto& [title, url] : sites)
        rows.push_back({0.0, title + " | " + url});
    // The handle is dropped before the file is rewritten and reopened after, so the navigator
    // reads the new rows.
    app::state().oOvrimDbf.reset();
    m_folder.write(kb::layouts::ovrimDbf(), rows);
    app::state().oOvrimDbf = m_folder.open(kb::layouts::ovrimDbf());

    EXPECT_EQ(open("Ethics").gathered().aSiteTitles,
              (Lines{"Falsifiability and the demarcation problem", "Falsifiability", "Neuron doctrine", "Neuron"}));
    for (const auto& [title, url] : sites) {
        SCOPED_TRACE(title);
        // A fresh navigator for each title, fetched by its exact text.
        fetch(open("Ethics"), QString::fromStdString(title));
        ASSERT_NE(standIn("BROWSER"), nullptr);
        EXPECT_EQ(standIn("BROWSER")->url, url);
    }
}

// A file address brings one message box and no trace, clipboard line or browser; the navigator
// stays open.
TEST_F(Navigator, ARefusedAddressOpensAndTracesNothing)
{
    app::state().oOvrimDbf.reset();
    m_folder.write(kb::layouts::ovrimDbf(), {{0.0, std::string("Local | file:///etc/passwd")}});
    app::state().oOvrimDbf = m_folder.open(kb::layouts::ovrimDbf());
    auto& navigator = open("Ethics");
    fetch(navigator, "Local");
    EXPECT_EQ(driver.boxes().size(), 1u);
    EXPECT_TRUE(visitTrace().empty());
    EXPECT_TRUE(app::state().aClipboardTrace.empty());
    EXPECT_EQ(driver.findWindow("BROWSER"), nullptr);
    EXPECT_NE(driver.findWindow("AFFILLSTART"), nullptr);
}

// With no http mark in the citation there is no URL, so the fetch shows a box about the missing
// address and does nothing else.
TEST_F(Navigator, AnArticleWithoutAnAddressOpensAndTracesNothing)
{
    app::state().oVarnoltDbf.reset();
    std::vector<xbase::Value> row{10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, std::string("ECO"), std::string("ETH"),
                                  std::string("   "), std::string("Smith, J. (1999). \"Zeta paper\". Journal. [Print]")};
    m_folder.write(kb::layouts::varnoltDbf(), {row});
    app::state().oVarnoltDbf = m_folder.open(kb::layouts::varnoltDbf());
    auto& navigator = open("Ethics");
    fetch(navigator, "Zeta paper .");
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_TRUE(driver.boxes()[0].text.contains(QStringLiteral("no web address")));
    EXPECT_TRUE(visitTrace().empty());
    EXPECT_TRUE(app::state().aClipboardTrace.empty());
    EXPECT_EQ(driver.findWindow("BROWSER"), nullptr);
    EXPECT_NE(driver.findWindow("AFFILLSTART"), nullptr);
}

// A site titled "Web" begins the caption "Web site affiliation(s) . . .", so it is handled as that
// caption. It shows no open folder and no View Source, and Fetch only logs it.
TEST_F(Navigator, ASiteTitledLikeTheBeginningOfACaptionCountsAsACaption)
{
    app::state().oOvrimDbf.reset();
    m_folder.write(kb::layouts::ovrimDbf(), {{0.0, std::string("Web | https://web.example/")}});
    app::state().oOvrimDbf = m_folder.open(kb::layouts::ovrimDbf());
    auto& navigator = open("Ethics");
    driver.selectTreeItem(navigator, "TREEVIEW1", "Web");
    QTreeWidgetItem* item = tree(navigator).selectedItem();
    EXPECT_EQ(gui::TreeView::selectedImage(item), 7) << "no open folder";
    EXPECT_FALSE(navigator.control("VIEWSOURCEBUTTON").isVisible());
    driver.click(navigator, "FETCHBUTTON");
    driver.settle();
    EXPECT_EQ(probeLog(), (std::vector<Row>{{"Web | " + today(), "", 1}}));
    EXPECT_TRUE(visitTrace().empty());
    EXPECT_EQ(driver.findWindow("BROWSER"), nullptr);
    EXPECT_NE(driver.findWindow("AFFILLSTART"), nullptr);
}

// Closing by the close box re-enables the next-wizard command, as Cancel does.
TEST_F(Navigator, TheCloseBoxEnablesTheCommandToo)
{
    auto& navigator = open("Ethics");
    frame->menu()->disableItem(app::menuid::NextWizard);
    driver.closeBox(navigator);
    driver.settle();
    EXPECT_TRUE(nextWizardEnabled());
}

// Cancel turns a busy pointer back into the arrow, re-enables the command and closes the
// navigator.
TEST_F(Navigator, CancelRestoresThePointerAndEnablesTheCommand)
{
    auto& navigator = open("Ethics");
    frame->menu()->disableItem(app::menuid::NextWizard);
    frame->setPointer(gui::Pointer::Busy);
    driver.click(navigator, "CANCELBUTTON");
    driver.settle();
    EXPECT_EQ(frame->pointer(), gui::Pointer::Arrow);
    EXPECT_TRUE(nextWizardEnabled());
    EXPECT_EQ(driver.findWindow("AFFILLSTART"), nullptr);
}

// View Source opens a viewer that holds the mouse and shows the selected citation's RTF. A key,
// even one with no character, or a click closes it and leaves the navigator open.
TEST_F(Navigator, ViewSourceShowsTheReferenceUntilAKeyOrAClick)
{
    auto& navigator = open("Ethics");
    driver.selectTreeItem(navigator, "TREEVIEW1", "Zeta <I>ethics<i> now .");
    driver.click(navigator, "VIEWSOURCEBUTTON");
    driver.settle();
    auto* viewer = dynamic_cast<wizards::SOURCEONLY*>(driver.findWindow("SOURCEONLY"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->caption(), "Source reference of your selection . . .");
    EXPECT_EQ(viewer->owner(), frame);
    EXPECT_TRUE(viewer->holdsMouse());
    // simplified() folds the padding blanks and line breaks, so only the words are compared.
    EXPECT_EQ(driver.shown(*viewer, "RTFSOURCE").simplified(),
              "Smith, J. (1999). \"Zeta ethics now\". Journal of Things. http://zeta.example/a [Online]");
    EXPECT_TRUE(viewer->control<gui::RichEdit>("RTFSOURCE").value().startsWith("{\\rtf1\\ansi"));
    driver.pressKey(*viewer, QKeySequence(Qt::Key_F5));
    driver.settle();
    EXPECT_EQ(driver.findWindow("SOURCEONLY"), nullptr) << "a key without a character closes it too";

    driver.selectTreeItem(navigator, "TREEVIEW1", "Alpha ethics .");
    driver.click(navigator, "VIEWSOURCEBUTTON");
    driver.settle();
    auto* second = dynamic_cast<wizards::SOURCEONLY*>(driver.findWindow("SOURCEONLY"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(driver.shown(*second, "RTFSOURCE").contains("Alpha ethics"));
    // Called directly to stand for a left click inside the viewer, which holds the mouse.
    second->MOUSEBUTTONDOWN({Qt::LeftButton, QPoint(5, 5)});
    driver.settle();
    EXPECT_EQ(driver.findWindow("SOURCEONLY"), nullptr);
    EXPECT_NE(driver.findWindow("AFFILLSTART"), nullptr);
}

} // namespace
