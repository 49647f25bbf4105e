// The metaphor and mode dialogs: the description, its observations, its web context, and the
// transfer of the member's metaphors and modes.

#include "ViewFixture.h"

#include "app/TextHelpers.h"
#include "compare/METAPHORS.h"
#include "compare/TransferText.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Control.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/StatusBar.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

// Returns false both when the control is missing and when it is disabled.
bool enabled(gui::Window& window, const char* control)
{
    const gui::Control* found = window.findControl(control);
    return found && found->isEnabled();
}

// Returns false when the control is missing or is not a radio button, as well as when it is not
// pressed.
bool pressed(gui::Window& window, const char* control)
{
    const auto* button = window.findControl<gui::RadioButton>(control);
    return button && button->isPressed();
}

// The view's knowledge base with the descriptions of metaphors 1 ("Anchor") and 3 ("Bridge",
// whose source row is missing) in records 1 and 3; no record describes 50 ("Zenith").
class Metaphors : public comparetest::ViewFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first; then the element table is released, rewritten with these
        // six records and reopened, so the shared state reads the new records.
        ViewFixture::SetUp();
        auto& s = app::state();
        s.oDravelinDbf.reset();
        m_kb.writeElements({
            {1, 7, "Anchor main", "Anchor observations", {}, {}, {}},
            {2, 7, "Two main", "Two observations", {}, {}, {}},
            {3, 9, "Bridge main", "Bridge observations", {}, {}, {}},
            {11, 7, "Eleven main text", "Eleven so what", {1, 3, 50}, {}, {"ECO", "BIO", "   "}},
            {12, 8, "Twelve main text", "Twelve so what", {}, {}, {"AAA"}},
            {21, 7, "Twenty-one main text", "Twenty-one so what", {50}, {}, {}},
        });
        s.oDravelinDbf = m_kb.open(kb::layouts::dravelinDbf());
    }

    std::string clipboard() const { return gui::Clipboard().retrieveString().toStdString(); }

    // Picks the metaphor NAME on the focused page and opens its description.
    gui::Window* describe(compare::PROBEYIELDALT& view, const char* name)
    {
        // Picks by visible text; returns null when the button opened no description, as with
        // Bridge.
        m_driver.select(view.focusedPage(), "COMBOBOXFOCUSED", QString::fromUtf8(name));
        m_driver.click(view.focusedPage(), "METAPHORBUTTON");
        return m_driver.findWindow("METAPHORSFOCUSED");
    }
};

TEST_F(Metaphors, TheDescriptionShowsTheTextsAndCopiesThemToTheClipboard)
{
    auto& view = openView(1);
    gui::Window* dialog = describe(view, "Anchor");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption(), "Selected metaphor / mode");
    EXPECT_EQ(m_driver.shown(*dialog, "RTF_FOCUSEDMETAPHOR").trimmed(), "Anchor main");
    EXPECT_EQ(m_driver.shown(*dialog, "RTF_FOCUSEDMETAPHORSOURCE").trimmed(), "Source seven");
    EXPECT_EQ(m_frame->statusBar()->message(), "An influential, even dominating thinking process");

    const auto& texts = app::state().aFocusedMetaphorTexts;
    // Built from the texts the description stored in the shared state: main text, CRLF, source
    // text, with the markup cleared.
    const std::string expected = app::rtfClearText(texts[0] + "\r\n" + texts[1]);
    m_driver.click(*dialog, "CLIPBOARDBUTTON");
    m_driver.settle();
    EXPECT_EQ(clipboard(), expected);
    EXPECT_EQ(m_driver.boxes().back().caption, "Contents copied to the Clipboard.");
    // Copying to the clipboard also closes the description.
    EXPECT_EQ(m_driver.findWindow("METAPHORSFOCUSED"), nullptr);

    // Bridge's record names source 9, which the source table lacks.
    EXPECT_EQ(describe(view, "Bridge"), nullptr) << "no source row: no description";
}

// The description opens with the focus on the main text; Tab then reaches the buttons, though
// each control drawing its focus repaints the dialog; coming back from another window puts the
// focus on the main text again.
TEST_F(Metaphors, TabReachesTheButtonsAndTheFocusStartsOnTheMainText)
{
    auto& view = openView(1);
    gui::Window* dialog = describe(view, "Anchor");
    ASSERT_NE(dialog, nullptr);
    m_driver.settle();
    EXPECT_EQ(focusedControl(*dialog), "RTF_FOCUSEDMETAPHOR");

    // Six Tab presses from the main text visit every button and end on CLOSEBUTTON.
    const auto reached = tabThrough(*dialog, 6);
    for (const char* button : {"WWWBUTTON", "TRANSFERBUTTON", "CLIPBOARDBUTTON", "SOWHATBUTTON", "CLOSEBUTTON"})
        EXPECT_THAT(reached, ::testing::Contains(std::string(button)));
    EXPECT_EQ(focusedControl(*dialog), "CLOSEBUTTON");

    // Focusing the view and then the dialog again moves the focus back to the main text, not to
    // CLOSEBUTTON, where Tab left it.
    m_driver.focus(view);
    m_driver.settle();
    m_driver.focus(*dialog);
    m_driver.settle();
    EXPECT_EQ(focusedControl(*dialog), "RTF_FOCUSEDMETAPHOR");
}

TEST_F(Metaphors, ObservationsAndWebContextOpenAndTheDescriptionCloses)
{
    auto& view = openView(1);
    gui::Window* dialog = describe(view, "Anchor");
    ASSERT_NE(dialog, nullptr);
    m_driver.click(*dialog, "SOWHATBUTTON");
    m_driver.settle();
    // Opening the observations closes the description.
    EXPECT_EQ(m_driver.findWindow("METAPHORSFOCUSED"), nullptr);
    auto& observations = m_driver.window("METAPHORSFOCUSEDSOWHAT");
    EXPECT_EQ(observations.caption(), "Contextual observations");
    EXPECT_EQ(m_driver.shown(observations, "RTFMETAPHORPRINCIPLESFOCUSED").trimmed(), "Anchor observations");
    EXPECT_EQ(m_driver.shown(observations, "FIXEDTEXT2"), "may be transfered out");
    EXPECT_EQ(m_frame->statusBar()->message(), "Observations on the broader context of this metaphor / mode");
    m_driver.click(observations, "CANCELBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("METAPHORSFOCUSEDSOWHAT"), nullptr);

    dialog = describe(view, "Anchor");
    ASSERT_NE(dialog, nullptr);
    m_driver.click(*dialog, "WWWBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("METAPHORSFOCUSED"), nullptr);
    auto& context = m_driver.window("CONTEXTURL_MM");
    // The web context lists the sites of the metaphor last picked, here Anchor.
    EXPECT_EQ(m_driver.lines(context, "LISTBOX1"), QStringList{"Anchor's site"}) << "the sites of the last pick";
}

TEST_F(Metaphors, TheFuzzyDescriptionLeadsToItsOwnTransferAndObservations)
{
    auto& view = openView(1);
    auto& s = app::state();
    // The fuzzy texts are set directly in the shared state, wrapped with rtfStuffText as the
    // dialog expects.
    s.aFuzzyMetaphorTexts = {app::rtfStuffText("Fuzzy main"), app::rtfStuffText("Fuzzy source")};
    s.cFuzzyMetaphorSoWhat = app::rtfStuffText("Fuzzy observations");
    // A fresh description is built for each button, because each button closes the one it was
    // clicked on.
    for (const char* button : {"TRANSFERBUTTON", "SOWHATBUTTON"}) {
        auto* dialog = new compare::METAPHORSFUZZY(&view);
        dialog->show();
        EXPECT_EQ(m_driver.shown(*dialog, "RTF_FUZZYMETAPHOR").trimmed(), "Fuzzy main");
        EXPECT_EQ(m_driver.shown(*dialog, "RTF_FUZZYMETAPHORSOURCE").trimmed(), "Fuzzy source");
        m_driver.click(*dialog, button);
        m_driver.settle();
        EXPECT_EQ(m_driver.findWindow("METAPHORSFUZZY"), nullptr) << button;
    }
    auto& transfer = m_driver.window("METAPHORSFUZZYTRANSFER");
    EXPECT_EQ(transfer.owner(), &view) << "the view, the description's owner";
    // Element 21 carries only flag 50, whose name is Zenith.
    EXPECT_EQ(m_driver.lines(transfer, "FUZ_META_TRANSLIST"), QStringList{"Zenith"}) << "the fuzzy member 21";
    EXPECT_EQ(m_driver.window("METAPHORSFUZZYSOWHAT").owner(), &view) << "it outlives the description";
}

// A view opened later builds the shared metaphor lists anew; the transfer dialogs of the first
// view still list the metaphors of that view's own member.
TEST_F(Metaphors, EachTransferListsTheMetaphorsOfItsOwnViewsMember)
{
    auto& first = openView(1); // focused member 11: Anchor, Bridge, Zenith; fuzzy member 21: Zenith
    openView(2);               // "Beta": no focused member; fuzzy member 12 has no metaphor
    // Opening view 2 rebuilt the shared lists from its own members, leaving both empty.
    ASSERT_TRUE(app::state().aFocusedMetaphors.empty());
    ASSERT_TRUE(app::state().aFuzzyMetaphors.empty());

    gui::Window* focused = describe(first, "Anchor");
    ASSERT_NE(focused, nullptr);
    auto* fuzzy = new compare::METAPHORSFUZZY(&first);
    fuzzy->show();
    struct Case {
        gui::Window* description;
        const char* transfer;
        const char* list;
        QStringList lines;
    };
    const Case cases[] = {
        {focused, "METAPHORSFOCUSEDTRANSFER", "FOC_META_TRANSLIST", {"Anchor", "Bridge", "Zenith"}},
        {fuzzy, "METAPHORSFUZZYTRANSFER", "FUZ_META_TRANSLIST", {"Zenith"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transfer);
        m_driver.click(*c.description, "TRANSFERBUTTON");
        m_driver.settle();
        auto& transfer = m_driver.window(c.transfer);
        EXPECT_EQ(transfer.owner(), &first);
        EXPECT_EQ(m_driver.lines(transfer, c.list), c.lines);
        EXPECT_EQ(focusedControl(transfer), c.list) << "the list takes the focus on opening";
        m_driver.select(transfer, c.list, 1);
        EXPECT_EQ(dynamic_cast<compare::MetaphorTransferDialog&>(transfer).transferMetaphors().front(),
                  c.lines.first() == "Anchor" ? 1 : 50);
    }
}

TEST_F(Metaphors, TheFuzzyObservationsShowTheFuzzySidesText)
{
    auto& s = app::state();
    s.cFuzzyMetaphorSoWhat = app::rtfStuffText("Fuzzy observations");
    auto* dialog = new compare::METAPHORSFUZZYSOWHAT(m_frame);
    dialog->show();
    EXPECT_EQ(m_driver.shown(*dialog, "RTFMETAPHORPRINCIPLESFUZZY").trimmed(), "Fuzzy observations");
    EXPECT_EQ(m_driver.shown(*dialog, "FIXEDTEXT8"), "window.");
    m_driver.click(*dialog, "CANCELBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("METAPHORSFUZZYSOWHAT"), nullptr);
}

TEST_F(Metaphors, TheTransferListsTheMembersMetaphorsAndKeepsTheSelectionInListOrder)
{
    auto& view = openView(1);
    gui::Window* dialog = describe(view, "Anchor");
    ASSERT_NE(dialog, nullptr);
    m_driver.click(*dialog, "TRANSFERBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("METAPHORSFOCUSED"), nullptr);
    auto& transfer = dynamic_cast<compare::MetaphorTransferDialog&>(m_driver.window("METAPHORSFOCUSEDTRANSFER"));
    EXPECT_EQ(transfer.caption(), "Transfer Out");
    // Element 11's flags 1, 3 and 50 name Anchor, Bridge and Zenith.
    EXPECT_EQ(m_driver.lines(transfer, "FOC_META_TRANSLIST"), (QStringList{"Anchor", "Bridge", "Zenith"}));
    EXPECT_FALSE(enabled(transfer, "TRANSFERBUTTONFOCUSED"));
    EXPECT_FALSE(pressed(transfer, "TOCLIPBOARD"));
    EXPECT_FALSE(pressed(transfer, "TOFILE"));
    EXPECT_EQ(m_frame->statusBar()->message(), "This process does not delete the metaphors and modes");

    // Zenith is picked first, yet the result keeps list order: 1 before 50.
    m_driver.select(transfer, "FOC_META_TRANSLIST", 3);
    m_driver.select(transfer, "FOC_META_TRANSLIST", 1);
    EXPECT_EQ(transfer.transferMetaphors(), (std::vector<std::int32_t>{1, 50}));
    EXPECT_TRUE(enabled(transfer, "TRANSFERBUTTONFOCUSED"));

    // Neither destination pressed: nothing leaves the program; the text stays in the buffer.
    gui::Clipboard().insert(QStringLiteral("before"));
    m_driver.click(transfer, "TRANSFERBUTTONFOCUSED");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("METAPHORSFOCUSEDTRANSFER"), nullptr);
    EXPECT_EQ(clipboard(), "before");
    // Zenith (50) has no record, so only Anchor's block is assembled.
    EXPECT_EQ(app::state().cTransferText, app::rtfClearText("Anchor\r\n\r\nAnchor main\r\nSource seven"))
        << "50 has no record and is passed over";
}

TEST_F(Metaphors, TheFuzzyTransferCopiesWithObservationsAndAnEmptySelectionCopiesNothing)
{
    auto& s = app::state();
    // Given as Bridge then Anchor, but listed as Anchor then Bridge.
    s.aFuzzyMetaphors = {{"Bridge", 3}, {"Anchor", 1}};
    auto* transfer = new compare::METAPHORSFUZZYTRANSFER(m_frame);
    transfer->show();
    EXPECT_TRUE(pressed(*transfer, "TOCLIPBOARD"));
    EXPECT_EQ(m_driver.lines(*transfer, "FUZ_META_TRANSLIST"), (QStringList{"Anchor", "Bridge"}));
    m_driver.select(*transfer, "FUZ_META_TRANSLIST", 2);
    m_driver.select(*transfer, "FUZ_META_TRANSLIST", 1);
    // CHECKBOX1 adds each metaphor's observations to the copied text.
    m_driver.click(*transfer, "CHECKBOX1");
    m_driver.click(*transfer, "TRANSFERBUTTONFUZZY");
    m_driver.settle();
    // Bridge's source line is empty because its source row is missing; the end marker follows
    // Anchor's observations without a line break.
    EXPECT_EQ(clipboard(), app::rtfClearText("Anchor\r\n\r\nAnchor main\r\nSource seven\r\nCONTEXTUAL OBSERVATIONS\r\n"
                                             "\r\nAnchor observations----- End of metaphor description -----\r\n"
                                             "\r\nBridge\r\n\r\nBridge main\r\n\r\nCONTEXTUAL OBSERVATIONS\r\n\r\n"
                                             "Bridge observations"));

    gui::Clipboard().insert(QStringLiteral("before"));
    auto* again = new compare::METAPHORSFUZZYTRANSFER(m_frame);
    again->show();
    m_driver.select(*again, "FUZ_META_TRANSLIST", 1);
    m_driver.select(*again, "FUZ_META_TRANSLIST", 1);
    EXPECT_EQ(again->transferMetaphors(), std::vector<std::int32_t>{0});
    EXPECT_TRUE(enabled(*again, "TRANSFERBUTTONFUZZY")) << "enabled also when the last line is deselected";
    m_driver.click(*again, "TRANSFERBUTTONFUZZY");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("METAPHORSFUZZYTRANSFER"), nullptr);
    EXPECT_EQ(clipboard(), "before");

    auto* cancelled = new compare::METAPHORSFUZZYTRANSFER(m_frame);
    cancelled->show();
    m_driver.click(*cancelled, "CANCELBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("METAPHORSFUZZYTRANSFER"), nullptr);
    // Cancelling shows the description's status message again.
    EXPECT_EQ(m_frame->statusBar()->message(), "An influential, even dominating thinking process");
    EXPECT_EQ(clipboard(), "before");
}

TEST_F(Metaphors, TheTransferToAFileWritesTheTextAsAssembled)
{
    auto& s = app::state();
    s.aFocusedMetaphors = {{"Anchor", 1}};
    auto* transfer = new compare::METAPHORSFOCUSEDTRANSFER(m_frame);
    transfer->show();
    m_driver.select(*transfer, "FOC_META_TRANSLIST", 1);
    m_driver.click(*transfer, "TOFILE");
    const auto path = m_kb.path() / "metaphors.txt";
    // The save-as answer is queued before the click that asks for it.
    m_driver.answerNextSaveAs(QString::fromStdString(path.string()));
    m_driver.click(*transfer, "TRANSFERBUTTONFOCUSED");
    m_driver.settle();
    // Read in binary, so the CRLF pairs are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), app::rtfClearText("Anchor\r\n\r\nAnchor main\r\nSource seven"));
}

TEST_F(Metaphors, TheFirstNameOfANumberIsTransferred)
{
    auto& s = app::state();
    // The list names 3 twice ("Bridge", then "Second bridge"); no record bears 7.
    EXPECT_EQ(compare::metaphorTransferText(*s.oDravelinDbf, *s.oPelkDbf, {3, 7, 2}, s.aMetaphors, false),
              "Bridge\r\n\r\nBridge main\r\n----- End of metaphor description -----\r\n\r\n\r\n\r\nTwo main\r\n"
              "Source seven");
    // With only an unknown number and observations on, the expected text is a single blank.
    EXPECT_EQ(compare::metaphorTransferText(*s.oDravelinDbf, *s.oPelkDbf, {7}, s.aMetaphors, true), " ");
}

} // namespace
