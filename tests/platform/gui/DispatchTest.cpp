/*
 * Tests how menu items, toolbar buttons, accelerators and push buttons turn into commands and
 * where those commands go. makeMenu joins a template to registered names, status texts and help
 * contexts, plus a toolbar and an accelerator that issue the same ids. A command's name, matched
 * without regard to case, runs a handler of that name on the command window; failing that, it
 * creates a window of a registered class of that name, and failing both it does nothing. The frame
 * is the command window until a view with a menu of its own is shown, and it becomes so again when
 * that view ends. Greying an id greys its item and its button together.
 */
#include "TestWindows.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuTemplate.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/Accelerator.h"
#include "platform/gui/Application.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace guitest;

const gui::MenuTemplate& testMenu()
{
    // Each entry is a depth, an id and a caption, with optional flags; item 1011 starts greyed,
    // and the Alt+F4 after the tab is caption text only, the key itself coming from the
    // accelerator.
    static const gui::MenuTemplate menu{"TestMenu", {
        {0, 1000, "F&ile"},
        {1, 1001, "&Open sample"},
        {1, 1002, "&Greet"},
        {1, 0, ""},
        {1, 1004, "E&xit\tAlt+F4"},
        {0, 1010, "Co&mpare"},
        {1, 1011, "Cascade active &views", gui::menuflag::Greyed},
    }};
    return menu;
}

std::unique_ptr<gui::Menu> makeMenu()
{
    auto menu = std::make_unique<gui::Menu>(testMenu());
    // A registered label is a name, a caption, the status text shown on highlight and a help
    // context; the last argument of registerPopup matches the position popups() reports later,
    // File at 0 and Compare at 1.
    menu->registerPopup(1000, {"_FILE", "F&ile", "Beginning and fundamental operations", {}}, 0);
    menu->registerItem(1001, {"SAMPLEWINDOW", "&Open sample", "Open a sample window", "OpenSample"});
    menu->registerItem(1002, {"greet", "&Greet", "Say hello", {}});
    menu->registerItem(1004, {"FILEEXIT", "E&xit\tAlt+F4", "Quits", "ExitVel"});
    menu->registerPopup(1010, {"_COMPARE", "Co&mpare", "Moving among views", {}}, 1);
    menu->registerItem(1011, {"CASCADE_VIEWS", "Cascade active &views", "Layer the views", {}});
    // Id 1020 has no entry in the template and exists only on the toolbar; its name "Greet" still
    // reaches the frame's "GREET" handler because names match without regard to case.
    menu->registerItem(1020, {"Greet", "", "Only on the toolbar", {}});
    auto toolBar = std::make_unique<gui::ToolBar>();
    toolBar->appendItem(63, 1002);
    toolBar->appendSeparator();
    toolBar->appendItem(82, 1011);
    toolBar->appendItem(120, 1020);
    toolBar->addTipText(120, 1020, "Greet from the toolbar");
    menu->setToolBar(std::move(toolBar));
    // Alt+F4 issues 1004 and F2 issues 1002, so a key press runs the same command as choosing the
    // item.
    menu->setAccelerator(std::make_unique<gui::Accelerator>(
        std::vector<gui::Accelerator::Entry>{{QKeySequence("Alt+F4"), 1004}, {QKeySequence("F2"), 1002}}));
    menu->setAutoUpdate(1);
    return menu;
}

struct Dispatch : ::testing::Test {
    Dispatch()
    {
        // Registers the class under the name that item 1001 carries, in another case, so that
        // choosing the item can create the window.
        gui::windowclasses::add<SAMPLEWINDOW>("SampleWindow");
        frame = new gui::ShellWindow(nullptr);
        frame->enableStatusBar();
        frame->setMenu(makeMenu());
        // Every route to id 1002 and id 1020 ends here while the frame is the command window; the
        // tests count them through frameGreetings.
        frame->on("GREET", [this] { ++frameGreetings; });
        frame->show();
        driver.settle();
    }
    gui::testing::Driver driver;
    gui::ShellWindow* frame = nullptr;
    int frameGreetings = 0;
};

TEST_F(Dispatch, AMenuItemRunsTheHandlerOfItsNameOnTheMenusWindow)
{
    EXPECT_TRUE(driver.chooseMenuItem(*frame, 1002));
    EXPECT_EQ(frameGreetings, 1);
    EXPECT_TRUE(driver.pressToolButton(*frame, 1002)); // the toolbar issues the same id
    EXPECT_TRUE(driver.pressToolButton(*frame, 1020)); // an id that only the toolbar carries
    // One menu choice and two button presses, each counted once: 1 + 1 + 1 = 3.
    EXPECT_EQ(frameGreetings, 3);
    EXPECT_EQ(frame->toolBar()->tipText(1020), "Greet from the toolbar");
}

TEST_F(Dispatch, AMenuItemWithoutHandlerCreatesTheClassOfItsNameOwnedByTheWindow)
{
    // SAMPLEWINDOW has no handler, so the choice creates the registered class, owned by the frame,
    // shown, and as its only child.
    EXPECT_TRUE(driver.chooseMenuItem(*frame, 1001));
    gui::Window* sample = driver.findWindow("SAMPLEWINDOW");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->owner(), frame);
    EXPECT_TRUE(sample->isVisible());
    EXPECT_EQ(frame->children().size(), 1u);
    // A name with neither a handler nor a class does nothing.
    EXPECT_FALSE(frame->command("NOSUCHTHING"));
}

TEST_F(Dispatch, AViewWithAMenuOfItsOwnLeavesTheFramesCommandsToTheFrame)
{
    // A view passing on the main menu's commands (the browser window does): the window it
    // creates is a view of the frame, shown inside it, and stays when the view closes.
    auto* view = new TESTVIEW(frame);
    view->setMenu(makeMenu());
    view->show();
    driver.settle();
    // Showing a view that has its own menu makes it the command window.
    ASSERT_EQ(frame->commandWindow(), view);
    EXPECT_TRUE(driver.chooseMenuItem(*frame, 1001));
    gui::Window* sample = driver.findWindow("SAMPLEWINDOW");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->owner(), frame);
    // The new window belongs to the frame even though the view issued the command, so the frame
    // now has two children: the view and the sample.
    EXPECT_EQ(frame->children().size(), 2u);
    // A command the view has no handler for and that names no class goes to the frame.
    view->toTop();
    driver.settle();
    ASSERT_EQ(frame->commandWindow(), view);
    EXPECT_TRUE(driver.chooseMenuItem(*frame, 1002));
    EXPECT_EQ(frameGreetings, 1);
    view->endWindow();
    driver.settle();
    // Ending the view leaves the sample it created open and owned by the frame, which is then the
    // frame's only child.
    EXPECT_EQ(driver.findWindow("SAMPLEWINDOW"), sample);
    EXPECT_EQ(frame->children().size(), 1u);
}

TEST_F(Dispatch, AChildWithAMenuOfItsOwnReceivesTheCommandsWhileActive)
{
    auto* view = new TESTVIEW(frame);
    int viewGreetings = 0;
    // The view's handler is named "greet"; while the view is the command window it takes both the
    // menu choice and the F2 key, and the frame's handler gets neither.
    view->on("greet", [&] { ++viewGreetings; });
    view->setMenu(makeMenu());
    view->show();
    driver.settle();
    ASSERT_EQ(frame->commandWindow(), view);
    driver.chooseMenuItem(*frame, 1002);
    driver.pressKey(*view, QKeySequence("F2"));
    EXPECT_EQ(viewGreetings, 2);
    EXPECT_EQ(frameGreetings, 0);

    view->endWindow();
    driver.settle();
    // Once the view ends, commands fall back to the frame.
    EXPECT_EQ(frame->commandWindow(), frame);
    driver.chooseMenuItem(*frame, 1002);
    EXPECT_EQ(frameGreetings, 1);
}

TEST_F(Dispatch, APushButtonRunsTheHandlerNamedAfterItWithoutRegardToCase)
{
    auto* sample = new SAMPLEWINDOW(frame); // registered as "FetchButton"
    sample->show();
    // The control is found by a name in lower case and its handler runs; send and command reach
    // the same handler by name in other cases, for a total of 3.
    driver.click(*sample, "fetchbutton");
    EXPECT_EQ(sample->fetches, 1);
    EXPECT_TRUE(sample->send("FETCHBUTTON"));
    EXPECT_TRUE(sample->command("fetchButton"));
    EXPECT_EQ(sample->fetches, 3);
    // A button without a handler does nothing; a disabled one cannot be pressed.
    driver.click(*sample, "CANCELBUTTON");
    sample->control("FETCHBUTTON").disable();
    driver.click(*sample, "FETCHBUTTON");
    // Neither the button without a handler nor the disabled button changes the count, and the
    // sample window is still there.
    EXPECT_EQ(sample->fetches, 3);
    EXPECT_EQ(driver.findWindow("SAMPLEWINDOW"), sample);
}

TEST_F(Dispatch, AnAcceleratorIssuesItsCommandToTheMenusWindow)
{
    frame->on("FILEEXIT", [] { gui::quit(0); });
    driver.pressKey(*frame, QKeySequence("Alt+F4"));
    // The driver records the quit call and its code, so the test can check it.
    EXPECT_TRUE(driver.quitCalled());
    EXPECT_EQ(driver.quitCode(), 0);
}

TEST_F(Dispatch, GreyingAnIdGreysItsItemAndButtonAndTheHighlightShowsTheStatusText)
{
    EXPECT_FALSE(frame->menu()->isItemEnabled(1011)); // greyed in the template
    EXPECT_FALSE(frame->toolBar()->isItemEnabled(1011));
    // Enabling the item through the menu also enables the toolbar button with the same id.
    frame->menu()->enableItem(1011);
    EXPECT_TRUE(frame->toolBar()->isItemEnabled(1011));
    frame->menu()->disableItem(1002);
    EXPECT_FALSE(frame->menu()->isItemEnabled(1002));
    EXPECT_FALSE(frame->toolBar()->isItemEnabled(1002));
    // A disabled id can be neither chosen nor pressed; both calls report false and no greeting
    // runs.
    EXPECT_FALSE(driver.chooseMenuItem(*frame, 1002));
    EXPECT_FALSE(driver.pressToolButton(*frame, 1002));
    EXPECT_EQ(frameGreetings, 0);
    // A button whose id no item carries follows the menu all the same.
    frame->menu()->disableItem(1020);
    EXPECT_FALSE(frame->menu()->isItemEnabled(1020));

    // Highlighting an item or a popup returns the status text registered for it, the third field
    // of its label.
    EXPECT_EQ(driver.highlightMenuItem(*frame, 1004), "Quits");
    EXPECT_EQ(driver.highlightMenuItem(*frame, 1000), "Beginning and fundamental operations");
    EXPECT_EQ(frame->menu()->labelFor(1001)->helpContext, "OpenSample");
    EXPECT_EQ(frame->menu()->itemCaption(1004), "E&xit\tAlt+F4");
}

TEST_F(Dispatch, ANewMenuReplacesTheOldWholeWithItsToolbar)
{
    frame->menu()->disableItem(1002);
    // The new menu starts from its template, so the item disabled just before is enabled again,
    // and so is the button of the toolbar it brings.
    frame->setMenu(makeMenu());
    EXPECT_TRUE(frame->menu()->isItemEnabled(1002));
    EXPECT_TRUE(frame->toolBar()->isItemEnabled(1002));
    // A toolbar put on the window replaces the menu's, the menu stays.
    auto variant = std::make_unique<gui::ToolBar>();
    variant->appendItem(63, 1002);
    variant->addTipText(63, 1002, "Another tip");
    gui::ToolBar* raw = variant.get();
    frame->setToolBar(std::move(variant));
    EXPECT_EQ(frame->toolBar(), raw);
    EXPECT_TRUE(frame->menu()->hasItem(1004));
    // Once a toolbar is put on the window, disabling through the menu reaches that toolbar rather
    // than the one the menu brought.
    frame->menu()->disableItem(1002);
    EXPECT_FALSE(raw->isItemEnabled(1002));
}

TEST_F(Dispatch, AMenuReplacedFromItsOwnPopupOutlivesTheHandlerThenGoes)
{
    // The popup runs the item from its own key handler; the handler puts a new menu on the
    // window and opens a modal dialog. The old popup must still exist when control comes back
    // to it.
    QPointer<QMenu> file = frame->menu()->popups().at(0);
    bool aliveInHandler = false;
    frame->on("GREET", [&] {
        frame->setMenu(makeMenu());
        // A modal dialog opened by the handler runs an event loop of its own meanwhile.
        QEventLoop modal;
        // A zero timer quits the nested loop on its first pass, so exec returns after running
        // pending events once.
        QTimer::singleShot(0, &modal, &QEventLoop::quit);
        modal.exec();
        aliveInHandler = !file.isNull();
    });
    file->popup(QPoint(0, 0));
    driver.settle();
    file->setActiveAction(frame->menu()->action(1002));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so the handler, its new menu and its nested loop have
    // all run before the next check.
    QCoreApplication::sendEvent(file.data(), &enter);
    EXPECT_TRUE(aliveInHandler);
    EXPECT_NE(frame->menu()->popups().at(0), file.data()) << "the new menu is in place at once";
    driver.settle();
    EXPECT_TRUE(file.isNull()) << "the replaced menu is freed on the next turn of events";
}

TEST_F(Dispatch, TheCompareMenuListsTheOpenViews)
{
    auto* first = new TESTVIEW(frame);
    first->setCaption("Art");
    first->show();
    auto* second = new TESTVIEW(frame);
    second->setCaption("Aster");
    second->show();
    driver.settle();
    // The Compare popup sits at position 1 of the registered popups; its view entries are built
    // when it is about to show, which the emit below sets off by hand.
    QMenu* compare = frame->menu()->popups().at(1);
    emit compare->aboutToShow();
    QStringList entries;
    for (QAction* action : compare->actions())
        if (!action->isSeparator())
            entries << action->text();
    // After the template item come the open views, numbered from 1 in the order they were shown;
    // separators are left out of the comparison.
    EXPECT_EQ(entries, (QStringList{"Cascade active &views", "&1 Art", "&2 Aster"}));
    // The last action is the entry for the second view, and the one before it is the entry for the
    // first; triggering an entry makes that view the active child.
    compare->actions().constLast()->trigger();
    EXPECT_EQ(frame->activeChild(), second);
    compare->actions().at(compare->actions().size() - 2)->trigger();
    EXPECT_EQ(frame->activeChild(), first);
}

} // namespace
