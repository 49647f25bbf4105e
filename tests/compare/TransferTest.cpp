// Transfer Out: the texts at each detail level, the pointer-term line, and the dialogs' three
// routes to the clipboard or a file.

#include "ViewFixture.h"

#include "app/TextHelpers.h"
#include "compare/TRANSFER.h"
#include "compare/TransferText.h"
#include "kb/Element.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Control.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/StatusBar.h"

#include <QApplication>
#include <QTest>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using comparetest::ViewFixture;
using compare::TransferPieces;

// A name with no control answers false, so a misspelled name reads as a disabled control rather
// than failing.
bool enabled(gui::Window& window, const char* control)
{
    const gui::Control* found = window.findControl(control);
    return found && found->isEnabled();
}

// Main text, source, so-what text and pointer line; the pointer line carries the leading blank
// that pointerTermLine puts before its first term.
const TransferPieces kPieces{"M", "S", "W", " P1; P2"};

// Level 0 gives main and source, 1 adds the so-what section, 2 adds the pointer section and 3 has
// both; the block form differs in its line breaks and ends with the end-of-Fetchlet marker.
TEST(TransferText, SingleTextAndBlockAtEachLevel)
{
    struct Case {
        int level;
        const char* single;
        const char* block;
    };
    const Case cases[] = {
        {0, "M\r\nS", "MS----- End of Fetchlet -----\r\n\r\n"},
        {1, "M\r\nS\r\nSO WHAT OBSERVATIONS\r\n\r\nW",
         "M\r\nS\r\nSO WHAT OBSERVATIONS\r\n\r\nW\r\n----- End of Fetchlet -----\r\n\r\n"},
        {2, "M\r\nS\r\n\r\n----- Context/Matrix Pointers -----\r\n\r\n P1; P2",
         "\r\nM\r\nS\r\n----- Context/Matrix Pointers -----\r\n\r\n P1; P2\r\n\r\n----- End of Fetchlet -----\r\n"},
        {3,
         "M\r\nS\r\n----- Context/Matrix Pointers -----\r\n\r\n P1; P2\r\n\r\nSO WHAT OBSERVATIONS\r\n\r\nW",
         "\r\nM\r\nS\r\n----- Context/Matrix Pointers -----\r\n\r\n P1; P2\r\n\r\nSO WHAT OBSERVATIONS\r\n\r\nW\r\n"
         "----- End of Fetchlet -----\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare::singleTransferText(kPieces, c.level), c.single) << c.level;
        EXPECT_EQ(compare::transferBlock(kPieces, c.level), c.block) << c.level;
    }
}

// Each pointer is looked up through the matrix numbers to a term; blank terms and numbers the
// matrix lacks are left out, trailing blanks are trimmed, the rest sort without regard to case,
// and 30 given twice yields cherry twice.
TEST(TransferText, PointerTermsAreSortedWithoutRegardToCaseAndKeepRepeats)
{
    const std::vector<std::string> terms{"cherry   ", "Banana  ", "apple ", "     "};
    const std::vector<std::int32_t> matrix{30, 20, 10, 40};
    const compare::ProbeTerms probeTerms{terms, matrix};

    kb::ElementRecord element;
    element.pointersB = {30, 20, 0, 10, 40, 0, 0, 0, 30}; // 40 names a blank term
    element.pointersC[26] = 77;                           // names no term
    EXPECT_EQ(compare::pointerTermLine(element, probeTerms), " apple; Banana; cherry; cherry");
    EXPECT_EQ(compare::pointerTermLine(kb::ElementRecord{}, probeTerms), " ") << "no terms: a single blank";

    // An empty pointer is looked up too: a topic numbered 0 is named by every empty field.
    const std::vector<std::int32_t> zero{0};
    const std::vector<std::string> one{"Zero"};
    kb::ElementRecord none;
    none.pointersB[0] = 5;
    // The expected size counts 35 "Zero" entries: " Zero" for the first and "; Zero", six
    // characters, for each of 34 more, one per empty field, while the field holding 5 names
    // nothing.
    EXPECT_EQ(compare::pointerTermLine(none, {one, zero}).size(), std::string(" Zero").size() + 34 * 6);
}

// Adds to the view fixture the steps every transfer test repeats: reading the clipboard, opening a
// page's Transfer Out dialog, reading a written file and building an expected block.
class TransferDialogs : public ViewFixture {
protected:
    std::string clipboard() const { return gui::Clipboard().retrieveString().toStdString(); }

    gui::Window& openTransfer(compare::PROBEYIELDALT& view, bool focused)
    {
        // The focused and fuzzy pages each have their own transfer button, and each opens a dialog
        // with its own window name.
        m_driver.click(focused ? static_cast<gui::Window&>(view.focusedPage()) : view.fuzzyPage(), "TRANSFERBUTTON");
        return m_driver.window(focused ? "TRANSFERFOCUSED" : "TRANSFERFUZZY");
    }

    static std::string fileText(const std::filesystem::path& path)
    {
        // Binary mode keeps the "\r\n" pairs exactly as written, so they compare byte for byte.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The plain text of element N's block at LEVEL, as the tables hold it.
    static std::string block(const std::string& main, const std::string& source, const std::string& soWhat,
                             int level)
    {
        // A single blank stands as the pointer line, the text pointerTermLine gives for an element
        // naming no term.
        return compare::transferBlock({main, source, soWhat, " "}, level);
    }
};

TEST_F(TransferDialogs, TheCitationReferredToAboveGoesToTheClipboard)
{
    auto& view = openView(1);
    // Next and then Previous return the page to member 1, so the dialog must report the member the
    // page came back to.
    m_driver.click(view.focusedPage(), "BUTTON_NEXT"); // member 2: element 12, no source row
    m_driver.click(view.focusedPage(), "BUTTON_PREVIOUS");
    auto& dialog = openTransfer(view, true);
    EXPECT_EQ(dialog.caption(), "Transfer Out");
    EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT1"), "Focused view of Alpha (first letter)");
    EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT2"), "Member 1 of 4");
    EXPECT_TRUE(m_driver.shown(dialog, "SLETRANSFERFOCUSED").startsWith("Eleven main text"));
    EXPECT_EQ(m_frame->statusBar()->message(), "Transfer-out duplicates, but does not delete Fetchlets");

    // Slider position 1 chooses detail level 1, so the so-what section joins main text and source.
    m_driver.slide(dialog, "VERTICALSLIDER1", 1);
    m_driver.click(dialog, "NEXTBUTTON");
    m_driver.settle();
    EXPECT_EQ(clipboard(), app::rtfClearText("Eleven main text\r\nSource seven\r\nSO WHAT OBSERVATIONS\r\n\r\n"
                                             "Eleven so what"));
    EXPECT_EQ(m_driver.boxes().back().caption, "Contents copied to the Clipboard.");
    EXPECT_EQ(m_driver.findWindow("TRANSFERFOCUSED"), nullptr);
}

// All members go to a file at level 0, one block per member in chain order, after a leading blank;
// element 99 is in the chain but has no element row, so four blocks are written.
TEST_F(TransferDialogs, AllCitationsGoToAFileAndACancelledSaveAsWritesNothing)
{
    auto& view = openView(1);
    auto& dialog = openTransfer(view, true);
    m_driver.click(dialog, "ALLELEMENTS");
    m_driver.click(dialog, "TOFILE");
    const auto path = m_kb.path() / "all.txt";
    // The answer is queued before the click, because the save-as dialog runs inside that click.
    m_driver.answerNextSaveAs(QString::fromStdString(path.string()));
    m_driver.click(dialog, "NEXTBUTTON");
    m_driver.settle();
    ASSERT_FALSE(m_driver.saveAsDialogs().empty());
    EXPECT_EQ(m_driver.saveAsDialogs().back().caption, "Save selection to a file");
    // Element 12 has no source row.
    const std::string expected = app::rtfClearText(
        " " + block("Eleven main text", "Source seven", "", 0) + block("Twelve main text", "", "", 0) +
        block("Thirteen main text", "Source seven", "", 0) + block("Fourteen main text", "Source seven", "", 0));
    EXPECT_EQ(fileText(path), expected);
    EXPECT_EQ(m_driver.findWindow("TRANSFERFOCUSED"), nullptr);

    // Taken before the cancelled save, to show the cancel leaves the clipboard as it was.
    const auto clip = clipboard();
    auto& again = openTransfer(view, true);
    m_driver.click(again, "TOFILE");
    // An empty answer stands for a cancelled save-as dialog.
    m_driver.answerNextSaveAs(QString());
    m_driver.click(again, "NEXTBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("TRANSFERFOCUSED"), nullptr);
    EXPECT_EQ(clipboard(), clip);

    // A file that cannot be written is reported.
    auto& third = openTransfer(view, true);
    m_driver.click(third, "TOFILE");
    m_driver.answerNextSaveAs(QString::fromStdString((m_kb.path() / "no-such-folder" / "x.txt").string()));
    // Counting the boxes first shows that exactly one new box reports the failed write.
    const auto boxes = m_driver.boxes().size();
    m_driver.click(third, "NEXTBUTTON");
    ASSERT_EQ(m_driver.boxes().size(), boxes + 1);
    EXPECT_TRUE(m_driver.boxes().back().text.contains("could not be written"));
}

// The Transfer Out dialog closes before the options dialog appears, and its level and destination
// are already in the shared state when the options dialog runs.
TEST_F(TransferDialogs, ASelectionIsMadeInTheOptionsDialogInMemberOrder)
{
    auto& view = openView(1);
    auto& dialog = openTransfer(view, true);
    m_driver.click(dialog, "SELECTELEMENTS");
    m_driver.slide(dialog, "VERTICALSLIDER1", 2);
    const auto& s = app::state();
    bool driven = false;
    // Registered before the click at the end, since the modal dialog runs inside that click and
    // only this callback can drive it.
    m_driver.whenModal([&](gui::Window& window) {
        driven = true;
        EXPECT_EQ(m_driver.findWindow("TRANSFERFOCUSED"), nullptr);
        auto& options = dynamic_cast<compare::TransferOptionsDialog&>(window);
        EXPECT_EQ(options.caption(), "Transfer Out Which Citations ?");
        const QStringList lines = m_driver.lines(options, "TRANSFERCITATIONOPTIONSFOCUSED");
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[0].startsWith("   1  | Eleven main text")) << lines[0].toStdString();
        // Next stays disabled until at least one member is selected.
        EXPECT_FALSE(enabled(options, "NEXTBUTTON"));
        EXPECT_EQ(s.nTransferDetail, 2);
        EXPECT_TRUE(s.lTransferToClipboard);

        m_driver.select(options, "TRANSFERCITATIONOPTIONSFOCUSED", 3);
        m_driver.select(options, "TRANSFERCITATIONOPTIONSFOCUSED", 1);
        // Members 3 and then 1 are picked, yet the result follows the list, elements 11 and 13.
        EXPECT_EQ(options.transferElements(), (std::vector<std::int32_t>{11, 13})) << "list order, not click order";
        EXPECT_TRUE(enabled(options, "NEXTBUTTON"));
        m_driver.click(options, "NEXTBUTTON");
    });
    m_driver.click(dialog, "NEXTBUTTON");
    m_driver.settle();
    EXPECT_TRUE(driven);
    EXPECT_EQ(m_driver.unexpectedModals(), 0);
    EXPECT_EQ(clipboard(), app::rtfClearText(" " + block("Eleven main text", "Source seven", "", 2) +
                                             block("Thirteen main text", "Source seven", "", 2)));
    // After the options dialog ends, the shared flag is set, the pointer is back to the arrow and
    // the options window is gone.
    EXPECT_TRUE(s.lTransferOptionsEnded);
    EXPECT_EQ(m_frame->pointer(), gui::Pointer::Arrow);
    EXPECT_EQ(m_driver.findWindow("TRANSFERFOCUSEDOPTIONS"), nullptr);
}

// The options dialogs are modal: while one is open the reader works only in it, so the page
// under it cannot move to another member; its transfer goes at the level and to the place the
// Transfer Out dialog chose.
TEST_F(TransferDialogs, TheOptionsDialogsAreModal)
{
    struct Case {
        bool focused;
        const char* list;
        int level;
        const char* destination;
        const char* position; // of the page under the dialog
    };
    // The focused page has four members and transfers at level 2 to the clipboard; the fuzzy page
    // has two, 21 and 22, since 12 and 99 belong to the focused chain, and sends level 0 to a
    // file.
    const Case cases[] = {
        {true, "TRANSFERCITATIONOPTIONSFOCUSED", 2, "TOCLIPBOARD", "Member 1 of 4"},
        {false, "TRANSFERCITATIONOPTIONSFUZZY", 0, "TOFILE", "Member 1 of 2"},
    };
    auto& view = openView(1);
    const auto path = m_kb.path() / "selection.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        gui::Window& page = c.focused ? static_cast<gui::Window&>(view.focusedPage()) : view.fuzzyPage();
        // Brings the page's tab to the front so the real mouse click further down lands on it.
        m_driver.chooseTab(view, "ALTTABCONTROL1", c.focused ? 0 : 1);
        auto& dialog = openTransfer(view, c.focused);
        m_driver.click(dialog, "SELECTELEMENTS");
        m_driver.click(dialog, c.destination);
        m_driver.slide(dialog, "VERTICALSLIDER1", c.level);
        // A click on the page's "Next element" as the window system delivers it.
        const auto clickNext = [&] {
            QWidget* next = page.control("BUTTON_NEXT").widget();
            // The click goes to the top-level window handle at the button's centre, so Qt's modal
            // blocking can stop it as it would stop a user's click.
            QTest::mouseClick(next->window()->windowHandle(), Qt::LeftButton, {},
                              next->mapTo(next->window(), next->rect().center()));
            m_driver.settle();
        };
        bool driven = false;
        m_driver.whenModal([&](gui::Window& options) {
            driven = true;
            EXPECT_TRUE(dynamic_cast<gui::DialogWindow&>(options).isRunningModal());
            EXPECT_EQ(QApplication::activeModalWidget(), options.frameWidget());
            clickNext();
            EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), c.position) << "the page did not move";
            m_driver.select(options, c.list, 1);
            m_driver.answerNextSaveAs(QString::fromStdString(path.string()));
            m_driver.click(options, "NEXTBUTTON");
        });
        // A known clipboard content, so the focused case shows that the transfer replaced it.
        gui::Clipboard().insert(QStringLiteral("before"));
        m_driver.click(dialog, "NEXTBUTTON");
        m_driver.settle();
        EXPECT_TRUE(driven) << "shown modally";
        EXPECT_EQ(m_driver.unexpectedModals(), 0);
        EXPECT_EQ(m_driver.shown(page, "SINGLELINEEDIT2"), c.position);
        // Once the dialog is gone the same click does move the page, so the earlier stillness came
        // from modality.
        clickNext();
        EXPECT_NE(m_driver.shown(page, "SINGLELINEEDIT2"), c.position) << "without the dialog the click moves the page";
        if (c.focused)
            EXPECT_EQ(clipboard(), app::rtfClearText(" " + block("Eleven main text", "Source seven", "", 2)));
        else
            EXPECT_EQ(fileText(path), app::rtfClearText(" " + block("Twenty-one main text", "Source seven", "", 0)));
    }
}

TEST_F(TransferDialogs, OptionsCancelledOrEmptiedTransferNothing)
{
    auto& view = openView(1);
    gui::Clipboard().insert(QStringLiteral("before"));
    // Runs once with Cancel and once with a selection emptied again; neither may change the
    // clipboard.
    for (const bool cancel : {true, false}) {
        auto& dialog = openTransfer(view, false);
        m_driver.click(dialog, "SELECTELEMENTS");
        m_driver.whenModal([&](gui::Window& window) {
            auto& options = dynamic_cast<compare::TransferOptionsDialog&>(window);
            EXPECT_EQ(m_driver.lines(options, "TRANSFERCITATIONOPTIONSFUZZY").size(), 2);
            // Cleared inside the dialog so the check afterwards shows this pass set it again.
            app::state().lTransferOptionsEnded = false;
            if (cancel) {
                m_driver.click(options, "CANCELBUTTON");
                return;
            }
            m_driver.select(options, "TRANSFERCITATIONOPTIONSFUZZY", 2);
            // Selecting the same line twice toggles it off again.
            m_driver.select(options, "TRANSFERCITATIONOPTIONSFUZZY", 2);
            // A single 0 is what an emptied selection yields, and Next stays enabled for it.
            EXPECT_EQ(options.transferElements(), std::vector<std::int32_t>{0});
            EXPECT_TRUE(enabled(options, "NEXTBUTTON"));
            m_driver.click(options, "NEXTBUTTON");
        });
        m_driver.click(dialog, "NEXTBUTTON");
        m_driver.settle();
        EXPECT_EQ(m_driver.unexpectedModals(), 0);
        EXPECT_EQ(m_driver.findWindow("TRANSFERFUZZYOPTIONS"), nullptr);
        EXPECT_TRUE(app::state().lTransferOptionsEnded);
        EXPECT_EQ(clipboard(), "before");
    }
}

// The options dialog opens with the focus on the member list; Tab then reaches "&Next" and
// "&Cancel", though each control drawing its focus repaints the dialog; coming back from
// another window puts the focus on the list again.
TEST_F(TransferDialogs, TabInTheOptionsReachesTheButtonsAndTheFocusStartsOnTheList)
{
    auto& view = openView(1);
    auto& dialog = openTransfer(view, true);
    m_driver.click(dialog, "SELECTELEMENTS");
    bool driven = false;
    m_driver.whenModal([&](gui::Window& options) {
        driven = true;
        m_driver.settle();
        EXPECT_EQ(focusedControl(options), "TRANSFERCITATIONOPTIONSFOCUSED");
        // Only an enabled Next can take the focus, so a member is chosen first.
        m_driver.select(options, "TRANSFERCITATIONOPTIONSFOCUSED", 1); // enables "&Next"

        const auto reached = tabThrough(options, 2);
        // Both buttons must be reached in two presses; their order is left open.
        EXPECT_THAT(reached, ::testing::UnorderedElementsAre("NEXTBUTTON", "CANCELBUTTON"));

        // Focusing the view and then the dialog again must send the focus back to the list.
        m_driver.focus(view);
        m_driver.settle();
        m_driver.focus(options);
        m_driver.settle();
        EXPECT_EQ(focusedControl(options), "TRANSFERCITATIONOPTIONSFOCUSED");
        m_driver.click(options, "CANCELBUTTON");
    });
    m_driver.click(dialog, "NEXTBUTTON");
    EXPECT_TRUE(driven);
    EXPECT_EQ(m_driver.unexpectedModals(), 0);
}

// Cancel closes the fuzzy page's dialog and writes nothing, so the clipboard keeps "before".
TEST_F(TransferDialogs, CancelLeavesEverythingAsItWas)
{
    auto& view = openView(1);
    gui::Clipboard().insert(QStringLiteral("before"));
    auto& dialog = openTransfer(view, false);
    EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT1"), "Fuzzy view of Alpha (first letter)");
    EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT2"), "Member 1 of 2");
    m_driver.click(dialog, "CANCELBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("TRANSFERFUZZY"), nullptr);
    EXPECT_EQ(clipboard(), "before");
}

} // namespace

namespace {

using TwoViews = TransferDialogs;

// Opening view 4 overwrites the shared probe term, so the older view's dialog names "Art" while
// still listing the older view's own members.
TEST_F(TwoViews, TheOlderViewsDialogListsItsOwnMembersUnderTheNewerTerm)
{
    auto& older = openView(1);
    openView(4); // "Art": the same chains, under another term
    m_driver.click(older.focusedPage(), "BUTTON_NEXT");
    auto& dialog = openTransfer(older, true);
    EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT1"), "Focused view of Art") << "the term of the view opened last";
    EXPECT_EQ(m_driver.shown(dialog, "SINGLELINEEDIT2"), "Member 2 of 4");
    EXPECT_EQ(dynamic_cast<compare::TransferDialog&>(dialog).elementNumbers(),
              (std::vector<std::int32_t>{11, 12, 13, 14}));
    m_driver.click(dialog, "NEXTBUTTON");
    // With no option changed the transfer is level 0 to the clipboard; element 12 has no source
    // row, so "M\r\nS" becomes "Twelve main text\r\n".
    EXPECT_EQ(clipboard(), app::rtfClearText("Twelve main text\r\n"));
}

} // namespace
