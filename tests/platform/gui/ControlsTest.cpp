#include "TestWindows.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/testing/Driver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace guitest;

struct Controls : ::testing::Test {
    Controls()
    {
        frame = new gui::ShellWindow(nullptr);
        frame->enableStatusBar();
        frame->show();
        sample = new SAMPLEWINDOW(frame);
        sample->show();
        driver.settle();
    }
    gui::testing::Driver driver;
    gui::ShellWindow* frame = nullptr;
    SAMPLEWINDOW* sample = nullptr;
};

TEST_F(Controls, FillingAndSelectingByTheProgramFireNoSelectionHandler)
{
    auto& list = sample->control<gui::ListBox>("TERMLIST");
    auto& combo = sample->control<gui::ComboBox>("METAPHORS");
    list.fill({"Abacus", "Art", "Aster"});
    list.setCurrentItemNo(2);
    list.addItem("Zebra");
    list.deleteItem(4);
    combo.fill({"Mirror", "Bridge"});
    combo.setCurrentItemNo(1);
    combo.addItem("Anchor");
    EXPECT_TRUE(sample->selects.isEmpty());

    // The refill clears the selection without a handler.
    list.fill({"Art history"});
    EXPECT_EQ(list.currentItemNo(), 0);
    list.clear();
    EXPECT_TRUE(sample->selects.isEmpty());

    // The reader's choices do run it.
    list.fill({"Abacus", "Art"});
    driver.select(*sample, "TERMLIST", 2);
    driver.select(*sample, "METAPHORS", "Bridge");
    EXPECT_EQ(sample->selects, (QStringList{"TERMLIST", "METAPHORS"}));
    EXPECT_EQ(list.currentText(), "Art");
    EXPECT_EQ(combo.currentItemNo(), 2);
}

TEST_F(Controls, ListsKeepAValuePerLineAndSortWhenAsked)
{
    auto& combo = sample->control<gui::ComboBox>("METAPHORS"); // sorted
    combo.addItem("mirror", 7);
    combo.addItem("Bridge", 3);
    combo.addItem("anchor", 12);
    EXPECT_EQ(combo.items(), (QStringList{"anchor", "Bridge", "mirror"}));
    EXPECT_EQ(combo.itemValue(2).toInt(), 3);
    driver.select(*sample, "METAPHORS", 3);
    EXPECT_EQ(combo.currentValue().toInt(), 7);

    auto& list = sample->control<gui::ListBox>("TERMLIST"); // kept in the order given
    EXPECT_EQ(list.addItem("   9  | nine", 9), 1);
    EXPECT_EQ(list.addItem(" 10  | ten", 10), 2);
    EXPECT_EQ(list.addItem("Aster"), 3);
    EXPECT_EQ(list.findItem("Ast", true), 3);
    EXPECT_EQ(list.findItem("Ast"), 0);
    EXPECT_EQ(list.itemValue(2).toInt(), 10);
    EXPECT_EQ(list.itemText(9), "");
}

TEST_F(Controls, AControlMadeInCodeIsFoundByNameAndReportsToItsWindow)
{
    const gui::ControlSpec spec{0, "HISTORYBOX", gui::kind::ComboBox, "", 0, 0, 0, 0, gui::style::DropDown};
    auto& box = static_cast<gui::ComboBox&>(
        sample->addControl(std::make_unique<gui::ComboBox>(*sample, spec, sample->surface())));
    box.addItem("https://example.org/");
    EXPECT_EQ(&sample->control<gui::ComboBox>("historybox"), &box);
    driver.select(*sample, "HISTORYBOX", 1);
    driver.type(*sample, "HISTORYBOX", "https://example.net/");
    EXPECT_EQ(sample->selects, QStringList{"HISTORYBOX"});
    EXPECT_EQ(sample->edits, QStringList{"HISTORYBOX"});
    EXPECT_EQ(box.text(), "https://example.net/");
}

// An editable combo box holds what is typed: typing the beginning of a line fills in nothing,
// and leaving the field puts no line in place of a text that differs from it in case only.
TEST_F(Controls, AnEditableComboBoxHoldsWhatIsTyped)
{
    const gui::ControlSpec spec{0, "ADDRESSES", gui::kind::ComboBox, "", 0, 0, 0, 0, gui::style::DropDown};
    auto& box = static_cast<gui::ComboBox&>(
        sample->addControl(std::make_unique<gui::ComboBox>(*sample, spec, sample->surface())));
    box.fill({"https://example.org/a.html", "https://example.org/Page.html"});
    QLineEdit* edit = box.combo()->lineEdit();
    ASSERT_NE(edit, nullptr);
    box.show();
    for (const QString typed : {"https://example.org/", "https://example.org/page.html"}) {
        SCOPED_TRACE(typed.toStdString());
        box.setText(QString());
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus()); // an edit field without the focus completes nothing
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(box.text(), typed);
        EXPECT_FALSE(edit->hasSelectedText());
        edit->clearFocus();
        EXPECT_EQ(box.text(), typed) << "after the field lost the focus";
    }
    EXPECT_EQ(box.items(), (QStringList{"https://example.org/a.html", "https://example.org/Page.html"}));
}

TEST_F(Controls, DoubleClickAndTypingReachTheirHandlers)
{
    sample->control<gui::ListBox>("TERMLIST").fill({"Abacus", "Art"});
    driver.doubleClick(*sample, "TERMLIST", 1);
    EXPECT_EQ(sample->doubleClicks, QStringList{"TERMLIST"});
    driver.type(*sample, "SEEKEDIT", "Art");
    EXPECT_EQ(sample->edits, QStringList{"SEEKEDIT"});
    EXPECT_EQ(driver.shown(*sample, "SEEKEDIT"), "Art");
    sample->control<gui::SingleLineEdit>("SEEKEDIT").setText("changed by the program");
    EXPECT_EQ(sample->edits.size(), 1);
}

TEST_F(Controls, ATextTheProgramPutsInShowsFromItsBeginning)
{
    auto& edit = sample->control<gui::SingleLineEdit>("SEEKEDIT");
    auto* line = qobject_cast<QLineEdit*>(edit.widget());
    ASSERT_NE(line, nullptr);
    line->resize(60, line->height());
    edit.setText(QString(200, QChar('x')));
    EXPECT_EQ(line->cursorPosition(), 0) << "a long text is shown from its start, not scrolled to its end";
}

TEST_F(Controls, AHiddenButtonAnswersItsMnemonic)
{
    EXPECT_FALSE(sample->control("GOSEEK").isVisible());
    driver.pressKey(*sample, QKeySequence("Alt+T"));
    EXPECT_EQ(sample->seeks, 1);
    // A visible button's mnemonic works the same way.
    driver.pressKey(*sample, QKeySequence("Alt+F"));
    EXPECT_EQ(sample->fetches, 1);
}

TEST_F(Controls, HiddenButtonsSelectTabsWhoseCaptionsCarryTheSameLetters)
{
    auto* view = new TESTVIEW(frame);
    view->show();
    driver.settle();
    auto& tabs = view->control<gui::TabControl>("TABS");
    driver.pressKey(*view, QKeySequence("Alt+Z"));
    EXPECT_EQ(tabs.currentPage(), view->fuzzy);
    driver.pressKey(*view, QKeySequence("Alt+O"));
    EXPECT_EQ(tabs.currentPage(), view->focused);
    // The mnemonic belongs to its window: the sample's Alt+T does nothing in the view.
    driver.pressKey(*view, QKeySequence("Alt+T"));
    EXPECT_EQ(sample->seeks, 0);
}

TEST_F(Controls, OnlyTheCurrentTabPageIsVisible)
{
    auto* view = new TESTVIEW(frame);
    view->show();
    driver.settle();
    auto& tabs = view->control<gui::TabControl>("TABS");
    EXPECT_TRUE(view->focused->surface()->isVisible());
    EXPECT_FALSE(view->fuzzy->surface()->isVisible()) << "a page appended later stays behind its tab";
    driver.pressKey(*view, QKeySequence("Alt+Z"));
    EXPECT_EQ(tabs.currentPage(), view->fuzzy);
    EXPECT_TRUE(view->fuzzy->surface()->isVisible());
    EXPECT_FALSE(view->focused->surface()->isVisible());
}

TEST_F(Controls, AControlsDescriptionShowsInTheStatusBarWhileItHasTheFocus)
{
    auto& list = sample->control<gui::ListBox>("TERMLIST");
    list.setDescription("Display of available probe terms");
    list.setToolTip("Double click your selection or just click and Probe");
    frame->statusBar()->setMessage("A message");
    driver.focus(*sample);
    sample->control("SEEKEDIT").setFocus();
    driver.settle();
    EXPECT_EQ(frame->statusBar()->shownText(), "A message");
    list.setFocus();
    driver.settle();
    EXPECT_EQ(frame->statusBar()->shownText(), "Display of available probe terms");
    sample->control("SEEKEDIT").setFocus();
    driver.settle();
    EXPECT_EQ(frame->statusBar()->shownText(), "A message");
    EXPECT_EQ(list.toolTip(), "Double click your selection or just click and Probe");
}

// In a single-selection list with no line selected, Down selects the first line, wherever the
// current line stands, and the selection handler runs as for any choice of the reader; with a
// line selected Down moves on as usual.
TEST_F(Controls, DownInASingleSelectionListWithNothingSelectedSelectsTheFirstLine)
{
    struct Case {
        const char* meaning;
        QStringList lines;
        int currentRow; // current, not selected (-1: none)
        int selected;   // selected first (0: none)
        int expected;   // the line selected after Down
    };
    const std::vector<Case> cases = {
        {"first line current, none selected", {"Abacus", "Art", "Aster"}, 0, 0, 1},
        {"second line current, none selected", {"Abacus", "Art", "Aster"}, 1, 0, 1},
        {"the only line current, not selected", {"Abacus"}, 0, 0, 1},
        {"no line current", {"Abacus", "Art"}, -1, 0, 1},
        {"a line selected: Down moves on", {"Abacus", "Art", "Aster"}, 0, 2, 3},
    };
    auto& list = sample->control<gui::ListBox>("TERMLIST");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        list.fill(c.lines);
        if (c.selected)
            list.setCurrentItemNo(c.selected);
        else
            list.list()->setCurrentRow(c.currentRow, QItemSelectionModel::NoUpdate);
        sample->selects.clear();
        QTest::keyClick(list.list(), Qt::Key_Down);
        EXPECT_EQ(list.currentItemNo(), c.expected);
        EXPECT_EQ(sample->selects, QStringList{"TERMLIST"});
    }
}

// A fresh window the program gives no focus starts on the first tab stop of the page on show; a
// focus given to a control of a page whose tab is not on show waits until that page comes on show.
TEST_F(Controls, TheKeysStartInAControlOnShowAndAPagesFocusWaitsForItsTab)
{
    auto* view = new TESTVIEW(frame);
    view->fuzzy->control("PROBELIST").setFocus();
    view->show();
    driver.focus(*view);
    driver.settle();
    EXPECT_EQ(QApplication::focusWidget(), view->focused->control("CANCELBUTTON").widget());
    driver.pressKey(*view, QKeySequence("Alt+Z"));
    driver.settle();
    EXPECT_EQ(QApplication::focusWidget(), view->fuzzy->control("PROBELIST").widget());
}

} // namespace
