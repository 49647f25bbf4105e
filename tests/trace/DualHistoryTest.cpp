/*
 * Tests the trace wizard, which rebuilds the line and URL lists in app::state() from the visit and
 * probe tables each time it opens and shows them on its five tab pages. Visit rows of level 1
 * become site lines, level 4 rows article lines, and probe rows of level 2 citation terms, all
 * newest first. Each URL list runs parallel to its line list. The tests also cover the tab
 * captions, the page the wizard opens on, the hidden page buttons and keys, and the menu command
 * that opens one more wizard.
 */
#include "TraceFixture.h"

#include "platform/gui/ShellWindow.h"
#include "platform/gui/TabControl.h"

namespace {

using namespace tracetest;

TEST_F(TraceTest, TraceListsRunNewestFirstWithTitleDateLinesAndTheirUrls)
{
    // Rows are written oldest first, so the last "Site A" (04/02/2026) heads the list; levels 2
    // and 5 give no site line and no article line.
    writeTables(
        {
            visit(1, "Site A", "http://a.test/", "01/02/2026"),
            visit(4, "  Article X", "http://x.test/", "02/02/2026"),
            visit(2, "Frequent F", "http://f.test/"),
            visit(1, "Site B", "http://b.test/", " 03/02/26 "),
            visit(1, "Site A", "http://a.test/", "04/02/2026"),
            visit(5, "Added", "http://added.test/"),
        },
        {
            logged(2, "  Gravity | 01/02/2026"),
            logged(1, "Next term | 02/02/2026"),
            logged(2, "Light  waves | 03/02/2026"),
        });
    openTraceWizard();
    const app::State& s = app::state();
    // A line is the title, " | " and the date with the blanks at its ends removed: " 03/02/26 "
    // becomes "03/02/26".
    EXPECT_EQ(qlines(s.aTraceSiteLines),
              QStringList({"Site A | 04/02/2026", "Site B | 03/02/26", "Site A | 01/02/2026"}));
    EXPECT_EQ(qlines(s.aTraceSiteUrls), QStringList({"http://a.test/", "http://b.test/", "http://a.test/"}));
    EXPECT_EQ(qlines(s.aTraceArticleLines), QStringList({"  Article X | 02/02/2026"}))
        << "leading blanks of a title stay";
    EXPECT_EQ(qlines(s.aTraceArticleUrls), QStringList({"http://x.test/"}));
    // Level-1 probe rows are skipped, and "  Gravity" loses its leading blanks, unlike an article
    // title.
    EXPECT_EQ(qlines(s.aTraceCitationTerms), QStringList({"Light  waves | 03/02/2026", "Gravity | 01/02/2026"}))
        << "level-1 rows are not citations; blanks at the ends go, blanks inside stay";
}

// With no row of the listed levels, each line list holds the single line "*** Cleared ***" while
// the URL lists stay empty, so the lists then differ in length.
TEST_F(TraceTest, EmptyTracesGiveTheClearedLineAndNoUrls)
{
    struct Case {
        const char* name;
        std::vector<Row> visits;
        std::vector<Row> probes;
    };
    const Case cases[] = {
        {"empty tables", {}, {}},
        {"bookmarks and next-wizard terms only",
         {visit(2, "F", "http://f.test/"), visit(3, "U", "http://u.test/"), visit(5, "A", "http://a.test/")},
         {logged(1, "Term | 01/01/2026")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeTables(c.visits, c.probes);
        gui::Window& wizard = openTraceWizard();
        const app::State& s = app::state();
        EXPECT_EQ(qlines(s.aTraceCitationTerms), QStringList({"*** Cleared ***"}));
        EXPECT_EQ(qlines(s.aTraceArticleLines), QStringList({"*** Cleared ***"}));
        EXPECT_EQ(qlines(s.aTraceSiteLines), QStringList({"*** Cleared ***"}));
        EXPECT_TRUE(s.aTraceArticleUrls.empty());
        EXPECT_TRUE(s.aTraceSiteUrls.empty());
        // Each page's list box shows the same marker as the state list behind it.
        for (const auto& [pageName, list] : {std::pair{"TRACECITATIONS", "FLTLISTBOX"},
                                             std::pair{"EJOURNALTRACE", "JRLLISTBOX"},
                                             std::pair{"TRACEWEBSITES", "WEBLISTBOX"}})
            EXPECT_EQ(m_driver.lines(page(pageName), list), QStringList({"*** Cleared ***"})) << pageName;
        // The wizard is closed between cases so that each case opens its own.
        wizard.endWindow();
        m_driver.settle();
    }
}

TEST_F(TraceTest, WizardOpensOnTheNextWizardPageWithFiveTabsAndNormalPointer)
{
    gui::Window& wizard = openTraceWizard();
    EXPECT_EQ(wizard.caption(), "Select from these tracings of your user-history to view again");
    // The wizard is owned by the main frame, and its pages are owned by the wizard.
    EXPECT_EQ(wizard.owner(), m_frame);
    auto& tabs = wizard.control<gui::TabControl>("TRACEWEB");
    ASSERT_EQ(tabs.tabCount(), 5);
    // Each caption marks its access key with & and ends in a blank.
    const QStringList texts = {"Trace of &Next Wizard ", "&Trace of Citations ", "Trace of e-&Journals ",
                               "Trace of &Web Sites ", "Trace of Clip&board "};
    const QStringList pages = {"TRACENEXT", "TRACECITATIONS", "EJOURNALTRACE", "TRACEWEBSITES", "TRACECLIPBOARD"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs.tabCaption(i), texts[i]);
        EXPECT_EQ(tabs.page(i)->name(), pages[i]);
        EXPECT_EQ(tabs.page(i)->owner(), &wizard);
    }
    EXPECT_EQ(tabs.currentPage()->name(), "TRACENEXT");
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);

    // Whatever page was shown when it closed, the next wizard opens on the first.
    tabs.selectTab(3);
    // The web-site page, at index 3 counting from 0, is current when the wizard closes.
    wizard.endWindow();
    m_driver.settle();
    gui::Window& again = openTraceWizard();
    EXPECT_EQ(again.control<gui::TabControl>("TRACEWEB").currentPage()->name(), "TRACENEXT");
}

TEST_F(TraceTest, HiddenButtonsSelectTheirPages)
{
    gui::Window& wizard = openTraceWizard();
    auto& tabs = wizard.control<gui::TabControl>("TRACEWEB");
    const std::pair<const char*, const char*> cases[] = {
        {"GOJOURNALSTAB", "EJOURNALTRACE"}, {"GOCLIPBOARD", "TRACECLIPBOARD"}, {"GOWEBTAB", "TRACEWEBSITES"},
        {"GOCITATIONSTAB", "TRACECITATIONS"}, {"GONEXTTAB", "TRACENEXT"},
    };
    for (const auto& [button, pageName] : cases) {
        wizard.send(button);
        EXPECT_EQ(tabs.currentPage()->name(), pageName) << button;
    }
    // Alt+J and Alt+B are the access keys of the e-Journals and Clipboard captions.
    m_driver.pressKey(wizard, QKeySequence(QStringLiteral("Alt+J")));
    EXPECT_EQ(tabs.currentPage()->name(), "EJOURNALTRACE");
    m_driver.pressKey(wizard, QKeySequence(QStringLiteral("Alt+B")));
    EXPECT_EQ(tabs.currentPage()->name(), "TRACECLIPBOARD");

    // The citation page holds a hidden "&W" of its own: Alt+W from its list works every time.
    gui::Window& citations = page("TRACECITATIONS");
    // Runs twice, each time from the citation page with its list focused, to show the key still
    // works after it has been used once.
    for (int press = 1; press <= 2; ++press) {
        wizard.send("GOCITATIONSTAB");
        citations.control("FLTLISTBOX").setFocus();
        m_driver.pressKey(citations, QKeySequence(QStringLiteral("Alt+W")));
        EXPECT_EQ(tabs.currentPage()->name(), "TRACEWEBSITES") << "press " << press;
    }
}

TEST_F(TraceTest, MenuCommandOpensOneMoreWizardEachTimeAndRebuildsTheLists)
{
    writeTables({visit(1, "Site A", "http://a.test/", "01/02/2026")}, {});
    ASSERT_TRUE(m_driver.chooseMenuItem(*m_frame, id::TraceWizard));
    m_driver.settle();
    EXPECT_EQ(qlines(app::state().aTraceSiteLines), QStringList({"Site A | 01/02/2026"}));

    // A row added straight to the visit table after the first opening must show up when the
    // command opens a second wizard.
    kb::appendUrlTrace(*app::state().oOvrimDbt, "Site B", "http://b.test/", kb::UrlTraceLevel::VISITED_SITE,
                       std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{2}, std::chrono::day{5}});
    m_frame->command("DUALHISTORY");
    m_driver.settle();
    // The first wizard stays open, and the rebuilt lists put the new, later-dated row first.
    EXPECT_EQ(m_driver.windows("DUALHISTORY").size(), 2u);
    EXPECT_EQ(app::state().aTraceSiteLines.size(), 2u);
    EXPECT_EQ(app::state().aTraceSiteUrls.front(), "http://b.test/");
}

} // namespace
