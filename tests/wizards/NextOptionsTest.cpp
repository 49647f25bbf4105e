// The next-options dialog: its options from the current item's topic codes, the bookmarks it
// keeps, the start over and the narrowing to a topic.

#include "WizardFixture.h"

#include "platform/gui/CheckBox.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "wizards/NEXTOPTIONS.h"

namespace {

using wizardtest::Row;

// Three coded topics, and a page title and URL with blanks around them that the bookmark rows must
// trim.
class NextOptions : public wizardtest::WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        auto& s = app::state();
        s.aTopicCodes = {"ECO", "ETH", "BIO"};
        s.aTopicNames = {"Economy", "Ethics", "Biology"};
        s.cPageTitle = "  Page title ";
        s.cPageUrl = " https://page.example/ ";
    }

    // Sets the three selected topic codes the dialog reads when it opens, then shows the dialog
    // owned by OWNERWINDOW, or by the frame if none is given.
    gui::Window& open(const std::string& c1, const std::string& c2, const std::string& c3,
                      gui::Window* ownerWindow = nullptr)
    {
        auto& s = app::state();
        s.cSelTopicCode1 = c1;
        s.cSelTopicCode2 = c2;
        s.cSelTopicCode3 = c3;
        auto* dialog = new wizards::NEXTOPTIONS(ownerWindow ? ownerWindow : frame);
        dialog->show();
        driver.settle();
        return *dialog;
    }

    wizardtest::StandIn& view(const QString& caption)
    {
        auto* window = new wizardtest::StandIn(frame, QStringLiteral("TESTVIEW"));
        window->setCaption(caption);
        window->show();
        return *window;
    }

    static bool shownOption(gui::Window& dialog, const char* name) { return dialog.control(name).isVisible(); }
};

// With ECO, a blank code and "ET": the blank hides option 3, and "ET" takes Ethics as the first
// topic code beginning with it. Option 1, start over, is shown and option 5 is pressed by default.
TEST_F(NextOptions, OffersTheTopicsOfTheCodesItHas)
{
    gui::Window& dialog = open("ECO", "   ", "ET");
    EXPECT_EQ(dialog.caption(), "Next wizard options . . .");
    EXPECT_EQ(dialog.control("RADIOBUTTON2").caption(), "Emphasize the Economy phases and aspects.");
    EXPECT_FALSE(shownOption(dialog, "RADIOBUTTON3")) << "a blank code";
    EXPECT_EQ(dialog.control("RADIOBUTTON4").caption(), "Emphasize the Ethics phases and aspects.")
        << "a short code takes the first topic code it begins";
    EXPECT_TRUE(shownOption(dialog, "RADIOBUTTON1"));
    EXPECT_TRUE(dialog.control<gui::RadioButton>("RADIOBUTTON5").isPressed());
    EXPECT_EQ(dialog.control("FIXEDTEXT1").caption(),
              "Start over, cancel this action, or refine your existing probe subset.");
    EXPECT_EQ(dialog.control("FIXEDTEXT2").caption(), "Context materials automatically placed on the clipboard.");
    EXPECT_EQ(frame->pointer(), gui::Pointer::Arrow);

    // BIO twice gives two identical options; XYZ matches no topic, so option 4 is hidden.
    gui::Window& twice = open("BIO", "BIO", "XYZ");
    EXPECT_EQ(twice.control("RADIOBUTTON2").caption(), twice.control("RADIOBUTTON3").caption());
    EXPECT_FALSE(shownOption(twice, "RADIOBUTTON4")) << "a code without a topic is left out";
}

// With no codes all five options are hidden and the first note is blank. OK then closes the dialog
// without tracing anything or opening the tree.
TEST_F(NextOptions, WithoutCodesOnlyTheBoxesAndButtonsRemain)
{
    gui::Window& dialog = open("", "", "");
    for (const char* name : {"RADIOBUTTON1", "RADIOBUTTON2", "RADIOBUTTON3", "RADIOBUTTON4", "RADIOBUTTON5"})
        EXPECT_FALSE(shownOption(dialog, name)) << name;
    EXPECT_EQ(dialog.control("FIXEDTEXT1").caption(), "");
    for (const char* name : {"CHECKBOX1", "CHECKBOX2", "OKBUTTON", "CANCELBUTTON"})
        EXPECT_TRUE(shownOption(dialog, name)) << name;

    driver.click(dialog, "OKBUTTON");
    driver.settle();
    EXPECT_EQ(driver.findWindow("NEXTOPTIONS"), nullptr);
    EXPECT_TRUE(visitTrace().empty());
    EXPECT_EQ(driver.findWindow("AFFILLSTART"), nullptr);
}

// lContextFetched blanks the clipboard note once and is then cleared, so the next dialog shows the
// note again.
TEST_F(NextOptions, APageFromAWebContextDialogClearsTheNoteOnce)
{
    app::state().lContextFetched = true;
    gui::Window& first = open("ECO", "", "");
    EXPECT_EQ(first.control("FIXEDTEXT2").caption(), "");
    EXPECT_FALSE(app::state().lContextFetched);
    driver.click(first, "CANCELBUTTON");
    gui::Window& second = open("ECO", "", "");
    EXPECT_EQ(second.control("FIXEDTEXT2").caption(), "Context materials automatically placed on the clipboard.");
}

// Checkbox 1 keeps the page at level 2 and checkbox 2 at level 3, the levels the frequent and
// future visit wizards list. Both rows are trimmed and undated, and both visit commands end up
// enabled.
TEST_F(NextOptions, BothBoxesKeepThePageTwice)
{
    frame->menu()->disableItem(app::menuid::FrequentVisit);
    frame->menu()->disableItem(app::menuid::FutureVisit);
    gui::Window& dialog = open("ECO", "", "");
    driver.click(dialog, "CHECKBOX1");
    driver.click(dialog, "CHECKBOX2");
    driver.click(dialog, "OKBUTTON");
    driver.settle();
    EXPECT_EQ(app::state().oOvrimDbt->recNo(), 1) << "the trace is left on its first record";
    EXPECT_EQ(visitTrace(), (std::vector<Row>{{"Page title | https://page.example/", "", 2},
                                              {"Page title | https://page.example/", "", 3}}));
    EXPECT_TRUE(frame->menu()->isItemEnabled(app::menuid::FrequentVisit));
    EXPECT_TRUE(frame->menu()->isItemEnabled(app::menuid::FutureVisit));
    EXPECT_EQ(driver.findWindow("NEXTOPTIONS"), nullptr);
}

// A URL of 21 + 260 = 281 characters is refused for both lists with a single box. Neither visit
// command is enabled and no row is written.
TEST_F(NextOptions, AnAddressTooLongForTheTraceEnablesNoVisitWizard)
{
    frame->menu()->disableItem(app::menuid::FrequentVisit);
    frame->menu()->disableItem(app::menuid::FutureVisit);
    app::state().cPageUrl = "https://page.example/" + std::string(260, 'q');
    gui::Window& dialog = open("ECO", "", "");
    driver.click(dialog, "CHECKBOX1");
    driver.click(dialog, "CHECKBOX2");
    dialog.send("OKBUTTON"); // checked before the frame's next repaint recomputes the items
    EXPECT_FALSE(frame->menu()->isItemEnabled(app::menuid::FrequentVisit));
    EXPECT_FALSE(frame->menu()->isItemEnabled(app::menuid::FutureVisit));
    driver.settle();
    EXPECT_TRUE(visitTrace().empty());
    ASSERT_EQ(driver.boxes().size(), 1u) << "told once for both lists";
    EXPECT_EQ(driver.boxes().front().text, "The address of this page is too long to be kept as a bookmark.");
    EXPECT_EQ(driver.findWindow("NEXTOPTIONS"), nullptr);
}

// With no page, the row is only the " |" separator between an empty title and an empty URL, at
// level 3.
TEST_F(NextOptions, BeforeAnyPageTheRowHoldsOnlyTheSeparator)
{
    auto& s = app::state();
    s.cPageTitle.clear();
    s.cPageUrl.clear();
    gui::Window& dialog = open("ECO", "", "");
    driver.click(dialog, "CHECKBOX2");
    driver.click(dialog, "OKBUTTON");
    ASSERT_EQ(visitTrace().size(), 1u);
    EXPECT_EQ(visitTrace()[0].text, " |");
    EXPECT_EQ(visitTrace()[0].level, 3);
}

// Option 3 stands for the second code, ETH, so the tree opens for Ethics once the dialog is gone.
// The level-2 row is still written.
TEST_F(NextOptions, ATopicOpensTheTreeAfterTheDialogHasClosed)
{
    gui::Window& dialog = open("ECO", "ETH", "");
    driver.click(dialog, "RADIOBUTTON3");
    driver.click(dialog, "CHECKBOX1");
    driver.click(dialog, "OKBUTTON");
    driver.settle();
    EXPECT_EQ(app::state().cAffiliationTerm, "Ethics");
    EXPECT_EQ(driver.findWindow("NEXTOPTIONS"), nullptr);
    gui::Window& tree = driver.window("AFFILLSTART");
    EXPECT_EQ(tree.owner(), frame);
    EXPECT_EQ(visitTrace().size(), 1u);
}

// Start over closes every view except the first three probe windows, including the Affiliations
// window and the dialog's own owner. It rebuilds the toolbar with its tips and still writes the
// bookmark row.
TEST_F(NextOptions, StartOverLeavesOnlyTheProbeWindows)
{
    for (const char* caption : {"Traditional topics to probe", "Probe for e-Journal articles to examine",
                                "Discipline-centric web links. . .", "Affiliations . . ."})
        view(QString::fromLatin1(caption));
    view(QStringLiteral("View B"));
    auto& owningView = view(QStringLiteral("View A"));
    // No toolbar, so the check below shows that start over builds one.
    frame->setToolBar(nullptr);

    gui::Window& dialog = open("ECO", "", "", &owningView);
    driver.click(dialog, "RADIOBUTTON1");
    driver.click(dialog, "CHECKBOX2");
    driver.click(dialog, "OKBUTTON");
    driver.settle();

    QStringList remaining;
    for (gui::Window* child : frame->children())
        remaining << child->caption();
    EXPECT_EQ(remaining, (QStringList{"Traditional topics to probe", "Probe for e-Journal articles to examine",
                                      "Discipline-centric web links. . ."}));
    EXPECT_EQ(driver.findWindow("NEXTOPTIONS"), nullptr) << "it went with its owner";
    ASSERT_NE(frame->toolBar(), nullptr);
    EXPECT_EQ(frame->toolBar()->tipText(app::menuid::CloseAll), "Clear all views and gain a fresh start");
    EXPECT_EQ(frame->toolBar()->tipText(app::menuid::NextWizard), "Examine a range of options you may take from here");
    EXPECT_EQ(visitTrace().size(), 1u) << "the row is written after a start over too";
}

// Cancel, after start over and a bookmark were chosen, leaves the view, the term and the trace as
// they were.
TEST_F(NextOptions, CancelChangesNothing)
{
    auto& s = app::state();
    s.cAffiliationTerm = "kept";
    view(QStringLiteral("View A"));
    gui::Window& dialog = open("ECO", "ETH", "BIO");
    driver.click(dialog, "RADIOBUTTON1");
    driver.click(dialog, "CHECKBOX1");
    driver.click(dialog, "CANCELBUTTON");
    driver.settle();
    EXPECT_EQ(driver.findWindow("NEXTOPTIONS"), nullptr);
    EXPECT_TRUE(visitTrace().empty());
    EXPECT_EQ(frame->children().size(), 1u);
    EXPECT_EQ(s.cAffiliationTerm, "kept");
}

} // namespace
