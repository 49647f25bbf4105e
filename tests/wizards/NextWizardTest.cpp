// The search dialog, the probe step window and its focused and fuzzy pages, driven as a
// reader drives them from the frame's "Open next wizard".

#include "WizardFixture.h"

#include "app/WindowsByName.h"

#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/TabControl.h"
#include "platform/gui/ToolBar.h"

#include <functional>

namespace {

using wizardtest::padded;
using wizardtest::Row;
using wizardtest::today;
using Lines = QStringList;

// Fixture for the next wizard's windows. It seeds three probe terms, each padded to the
// 46-character field. The matching lists of focused keys, fuzzy keys and SoundEx codes are kept
// index by index, so position i in every list describes the same term.
class NextWizard : public wizardtest::WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        auto& s = app::state();
        // The leading blanks of "  Spaced term" check trimming. The fuzzy page and the probe log
        // both expect it as "Spaced term".
        s.aProbeTerms = {padded("Terrorism"), padded("  Spaced term"), padded("Markets")};
        s.aProbeSigmoid = {1, 2, 3};
        // "Terrorism" and "  Spaced term" share fuzzy key 7, and "Markets" has 0. That shared key
        // is how a search for "terror" finds "Terrorism" on the focused page and "Spaced term" on
        // the fuzzy page.
        s.aProbeHeap = {7, 7, 0};
        // The codes are taken from the padded text and pushed in term order, so they stay aligned
        // with aProbeTerms.
        for (const auto& term : s.aProbeTerms)
            s.aProbeSoundEx.push_back(rtl::soundex(term));
    }

    gui::Window& openSearch()
    {
        // The EXPECT only records a failure when the menu item cannot be chosen; the search dialog
        // is still looked up by its name INITIAL.
        EXPECT_TRUE(driver.chooseMenuItem(*frame, app::menuid::NextWizard));
        return driver.window("INITIAL");
    }

    // Opens the search, types TERM and searches; answers the probe step window.
    gui::Window& search(const QString& term)
    {
        gui::Window& dialog = openSearch();
        driver.type(dialog, "SINGLELINEEDIT1", term);
        driver.click(dialog, "SEARCHBUTTON");
        // settle lets the search dialog end and the probe step BEGINNING open before that window
        // is looked up.
        driver.settle();
        return driver.window("BEGINNING");
    }

    // Each page, FOCUSEDPROBES or FUZZYPROBES, has its own PROBEBUTTON, so the page to check must
    // be passed in.
    bool probeEnabled(gui::Window& page) const { return page.control("PROBEBUTTON").isEnabled(); }
};

TEST_F(NextWizard, TheSearchDialogGreysTheCommandAndSearchesOnlyAWord)
{
    gui::Window& dialog = openSearch();
    EXPECT_EQ(dialog.caption(), "Clarify your quandary . . .");
    EXPECT_FALSE(nextWizardEnabled());
    EXPECT_FALSE(frame->toolBar()->isItemEnabled(app::menuid::NextWizard)) << "the button goes with the item";
    EXPECT_FALSE(dialog.control("SEARCHBUTTON").isEnabled());

    // Three blanks are stored in cWizardTerm as typed but leave Search grey. "  ter" enables it,
    // so leading blanks are accepted once a letter follows.
    driver.type(dialog, "SINGLELINEEDIT1", "   ");
    EXPECT_FALSE(dialog.control("SEARCHBUTTON").isEnabled()) << "blanks only";
    EXPECT_EQ(app::state().cWizardTerm, "   ");
    driver.type(dialog, "SINGLELINEEDIT1", "  ter");
    EXPECT_TRUE(dialog.control("SEARCHBUTTON").isEnabled());

    // Cancel without a search closes everything and restores the command. The focused affiliations
    // stay empty and lNoFocusedAffiliations stays false.
    driver.click(dialog, "CANCELBUTTON");
    driver.settle();
    EXPECT_EQ(driver.findWindow("INITIAL"), nullptr);
    EXPECT_EQ(driver.findWindow("BEGINNING"), nullptr);
    EXPECT_TRUE(nextWizardEnabled());
    EXPECT_TRUE(app::state().aFocusedAffiliations.empty());
    EXPECT_FALSE(app::state().lNoFocusedAffiliations);
}

TEST_F(NextWizard, ASearchOpensTheProbeStepOnTheFocusedTab)
{
    gui::Window& step = search("terror");
    EXPECT_EQ(driver.findWindow("INITIAL"), nullptr) << "the search dialog ends itself";
    EXPECT_EQ(step.caption(), "Affiliating academic and technical terms . . .");
    EXPECT_EQ(step.owner(), nullptr) << "the application owns the probe step";
    EXPECT_TRUE(frame->children().empty());
    EXPECT_EQ(frame->pointer(), gui::Pointer::Arrow);
    EXPECT_EQ(app::state().oWizardProgress, nullptr);

    gui::Window& focused = driver.window("FOCUSEDPROBES");
    gui::Window& fuzzy = driver.window("FUZZYPROBES");
    // The tab control has the same name as the fuzzy page window. It is fetched as a control of
    // the step, while the pages are fetched from the driver by window name.
    auto& tabs = step.control<gui::TabControl>("FUZZYPROBES");
    EXPECT_EQ(tabs.currentPage(), &focused);
    EXPECT_EQ(tabs.tabCaption(0), "F&ocused Affiliations");
    EXPECT_EQ(tabs.tabCaption(1), "F&uzzy Affiliations");
    EXPECT_EQ(driver.lines(focused, "LISTBOX1"),
              (Lines{"Velmoran can affiliate terror with the following.", " ", "Terrorism"}));
    EXPECT_EQ(driver.lines(fuzzy, "FUZZYBOX"),
              (Lines{"Velmoran can affiliate terror with the following.", " ", "Spaced term"}));
    EXPECT_FALSE(probeEnabled(focused));
    EXPECT_EQ(focused.control("LISTBOX1").toolTip(),
              "One or more of these terms may have a central importance to your trial term");

    // The status message is checked only after settle, because the focused page sets it once
    // events have run.
    driver.settle();
    EXPECT_EQ(status(), "You may fine-tune your probe by selecting from these focused affiliations.");
    EXPECT_FALSE(nextWizardEnabled()) << "the probe step greys the command again";

    // Alt+U and Alt+O are the mnemonics marked by "&" in the two tab captions, and each one
    // switches page and status text.
    driver.pressKey(step, QKeySequence("Alt+U"));
    driver.settle();
    EXPECT_EQ(tabs.currentPage(), &fuzzy);
    EXPECT_EQ(status(), "You may fine-tune your probe by selecting from these fuzzy affiliations.");
    driver.pressKey(step, QKeySequence("Alt+O"));
    EXPECT_EQ(tabs.currentPage(), &focused);

    // The command is enabled by hand and the step is then repainted. This checks that painting the
    // step greys it again, not only opening it.
    frame->menu()->enableItem(app::menuid::NextWizard);
    driver.uncover(step);
    EXPECT_FALSE(nextWizardEnabled()) << "every paint greys it";

    // Destroying every child of the frame leaves the step standing, because it has no owner.
    for (gui::Window* child : frame->children())
        child->destroy();
    EXPECT_NE(driver.findWindow("BEGINNING"), nullptr) << "not a child of the frame";
}

TEST_F(NextWizard, ProbeTakesATermLineOnly)
{
    search("terror");
    gui::Window& focused = driver.window("FOCUSEDPROBES");
    driver.select(focused, "LISTBOX1", 3);
    EXPECT_TRUE(probeEnabled(focused));
    driver.select(focused, "LISTBOX1", 2);
    EXPECT_FALSE(probeEnabled(focused)) << "a header line";

    // Double-clicking the header line neither probes nor closes the step, and it writes no log
    // row.
    driver.doubleClick(focused, "LISTBOX1", 1);
    EXPECT_FALSE(probeEnabled(focused));
    EXPECT_NE(driver.findWindow("BEGINNING"), nullptr);
    EXPECT_TRUE(probeLog().empty());
    EXPECT_TRUE(app::state().cAffiliationTerm.empty());
}

TEST_F(NextWizard, AProbeOpensTheNavigatorAndLogsTheTrimmedTerm)
{
    search("terror");
    gui::Window& fuzzy = driver.window("FUZZYPROBES");
    driver.select(fuzzy, "FUZZYBOX", 3);
    driver.click(fuzzy, "PROBEBUTTON");
    driver.settle();

    EXPECT_EQ(driver.findWindow("BEGINNING"), nullptr);
    EXPECT_EQ(app::state().cAffiliationTerm, "Spaced term");
    gui::Window& navigator = driver.window("AFFILLSTART");
    EXPECT_EQ(navigator.owner(), frame);
    EXPECT_EQ(probeLog(), (std::vector<Row>{{"Spaced term | " + today(), "", 1}}));
    EXPECT_FALSE(nextWizardEnabled()) << "the probe skips the step's close handling";

    // Ending the navigator and settling is what re-enables the command.
    navigator.endWindow();
    driver.settle();
    EXPECT_TRUE(nextWizardEnabled()) << "the navigator's close enables it";
}

TEST_F(NextWizard, TheCommandComesBackHoweverTheNavigatorGoes)
{
    auto& s = app::state();
    // The ECO topic is seeded for the start-over way, which sets cSelTopicCode1 to ECO before it
    // opens NEXTOPTIONS.
    s.aTopicCodes = {"ECO"};
    s.aTopicNames = {"Economy"};
    // Each way names a route that closes the navigator. The loop runs a full search and probe
    // before each one in the same fixture.
    struct Way {
        const char* name;
        std::function<void()> take;
    };
    const Way ways[] = {
        {"Compare, Close all data windows", [this] { EXPECT_TRUE(driver.chooseMenuItem(*frame, app::menuid::CloseAll)); }},
        {"its toolbar button", [this] { EXPECT_TRUE(driver.pressToolButton(*frame, app::menuid::CloseAll)); }},
        {"the next options' start over",
         [this] {
             app::state().cSelTopicCode1 = "ECO";
             // NEXTOPTIONS is made by name with the frame as owner. RADIOBUTTON1 and then OK take
             // its start-over path.
             gui::Window* options = app::createWindowByName("NEXTOPTIONS", frame);
             options->show();
             driver.click(*options, "RADIOBUTTON1");
             driver.click(*options, "OKBUTTON");
         }},
        {"its own Cancel", [this] { driver.click(driver.window("AFFILLSTART"), "CANCELBUTTON"); }},
    };
    for (const Way& way : ways) {
        // SCOPED_TRACE adds the way's name to any failure inside this pass.
        SCOPED_TRACE(way.name);
        search("terror");
        driver.doubleClick(driver.window("FOCUSEDPROBES"), "LISTBOX1", 3);
        driver.settle();
        // ASSERT stops this pass when no navigator opened, since the way under test would then
        // have nothing to close.
        ASSERT_NE(driver.findWindow("AFFILLSTART"), nullptr);
        EXPECT_FALSE(nextWizardEnabled());

        way.take();
        driver.settle();
        EXPECT_EQ(driver.findWindow("AFFILLSTART"), nullptr);
        EXPECT_TRUE(nextWizardEnabled());
        // The tool bar is asserted non-null before it is dereferenced on the next line.
        ASSERT_NE(frame->toolBar(), nullptr);
        EXPECT_TRUE(frame->toolBar()->isItemEnabled(app::menuid::NextWizard)) << "the button goes with the item";
    }
}

TEST_F(NextWizard, ProbingTheSameTermTwiceWritesTwoRows)
{
    for (int i = 0; i < 2; ++i) {
        search("terror");
        driver.doubleClick(driver.window("FOCUSEDPROBES"), "LISTBOX1", 3);
        driver.settle();
        driver.window("AFFILLSTART").endWindow();
        driver.settle();
    }
    // No deduplication happens: two probes of the same term on the same day write two identical
    // rows.
    EXPECT_EQ(probeLog(), (std::vector<Row>{{"Terrorism | " + today(), "", 1}, {"Terrorism | " + today(), "", 1}}));
}

TEST_F(NextWizard, NothingFoundOffersNothingToProbe)
{
    search("qqq");
    gui::Window& focused = driver.window("FOCUSEDPROBES");
    driver.settle();
    EXPECT_EQ(status(), "Velmoran did not find affilitaing terms matching the focused criteria.");
    EXPECT_EQ(focused.control("LISTBOX1").toolTip(),
              "You may try a different term, or switch to one of the other modalities.");
    for (int line = 1; line <= 3; ++line) {
        driver.select(focused, "LISTBOX1", line);
        EXPECT_FALSE(probeEnabled(focused)) << "line " << line;
    }
    // A double-click on the advice line leaves the step open, opens no navigator and logs nothing.
    driver.doubleClick(focused, "LISTBOX1", 3);
    driver.settle();
    EXPECT_NE(driver.findWindow("BEGINNING"), nullptr);
    EXPECT_EQ(driver.findWindow("AFFILLSTART"), nullptr);
    EXPECT_TRUE(probeLog().empty());

    // Tab index 1 is the fuzzy page, and switching to it gives the fuzzy no-result status.
    driver.chooseTab(driver.window("BEGINNING"), "FUZZYPROBES", 1);
    driver.settle();
    EXPECT_EQ(status(), "Velmoran did not find affilitaing terms matching the fuzzy criteria.");
}

TEST_F(NextWizard, AFuzzyListOfHeadersOnlyOffersNothing)
{
    // Terrorism's fuzzy key brings only Terrorism itself, which is on the focused list.
    app::state().aProbeHeap = {7, 8, 0};
    search("Terrorism");
    gui::Window& fuzzy = driver.window("FUZZYPROBES");
    EXPECT_EQ(driver.lines(fuzzy, "FUZZYBOX"), (Lines{"Velmoran can affiliate Terrorism with the following.", " "}));
    // The fuzzy flag stays false even though the list ends up without terms. The flag is decided
    // before focused duplicates are dropped.
    EXPECT_FALSE(app::state().lNoFuzzyAffiliations);
    for (int line = 1; line <= 2; ++line) {
        driver.select(fuzzy, "FUZZYBOX", line);
        EXPECT_FALSE(probeEnabled(fuzzy)) << "line " << line;
    }
    // Clicking the grey Probe button leaves the step open.
    driver.click(fuzzy, "PROBEBUTTON");
    EXPECT_NE(driver.findWindow("BEGINNING"), nullptr);
}

TEST_F(NextWizard, CancelOnAPageClosesTheStep)
{
    search("terror");
    // Cancel on either page closes the whole step and both of its pages, and the command comes
    // back.
    driver.click(driver.window("FUZZYPROBES"), "CANCELBUTTON");
    driver.settle();
    EXPECT_EQ(driver.findWindow("BEGINNING"), nullptr);
    EXPECT_EQ(driver.findWindow("FOCUSEDPROBES"), nullptr);
    EXPECT_TRUE(nextWizardEnabled());
    EXPECT_TRUE(probeLog().empty());
}

TEST_F(NextWizard, APageKeepsItsLinesWhenANewSearchEmptiesTheShared)
{
    search("terror");
    gui::Window& focused = driver.window("FOCUSEDPROBES");
    // The command is enabled by hand so openSearch can choose it while the probe step is still
    // open.
    frame->menu()->enableItem(app::menuid::NextWizard);
    openSearch(); // empties the shared lists under the open step
    EXPECT_TRUE(app::state().aFocusedAffiliations.empty());
    driver.doubleClick(focused, "LISTBOX1", 3);
    driver.settle();
    EXPECT_EQ(app::state().cAffiliationTerm, "Terrorism");
}

} // namespace
