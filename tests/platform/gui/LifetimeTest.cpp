/*
 * Tests how windows under a shell frame are ended. destroy takes a window out of its frame's child
 * list at once, but the object is deleted only after its handler returns and the driver settles;
 * endWindow and the close box run CLOSE once and then destroy. Destroying a window also destroys
 * the windows it owns, and a frame deleted outright or failing in its constructor leaves nothing
 * in Window::all().
 */
#include "TestWindows.h"

#include "platform/gui/ShellWindow.h"
#include "platform/gui/testing/Driver.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace guitest;

struct Lifetime : ::testing::Test {
    // Each test gets a shown shell frame to parent its windows.
    Lifetime()
    {
        frame = new gui::ShellWindow(nullptr);
        frame->show();
    }
    gui::testing::Driver driver;
    gui::ShellWindow* frame = nullptr;
};

TEST_F(Lifetime, DestroyingEveryChildEmptiesTheChildListAtOnce)
{
    auto* first = new SAMPLEWINDOW(frame);
    auto* second = new SAMPLEWINDOW(frame);
    first->show();
    second->show();
    ASSERT_EQ(frame->children().size(), 2u);

    // 99 shows that the handler never ran.
    std::size_t seenRightAfter = 99;
    frame->on("CLOSEALLVIEWS", [&] {
        for (gui::Window* child : frame->children()) // a snapshot
            child->destroy();
        seenRightAfter = frame->children().size(); // what a CHECKVIEWS would count
    });
    frame->send("CLOSEALLVIEWS");
    EXPECT_EQ(seenRightAfter, 0u);
    EXPECT_EQ(frame->activeChild(), nullptr);
    // DESTROY runs no CLOSE.
    EXPECT_EQ(first->closes + second->closes, 0);
    QPointer<gui::Window> watch(first);
    driver.settle();
    // The object lives until the driver settles; only then is the pointer cleared.
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(driver.findWindow("SAMPLEWINDOW"), nullptr);
}

TEST_F(Lifetime, EndWindowAndTheCloseBoxRunCloseOnceThenDestroy)
{
    auto* byEnd = new SAMPLEWINDOW(frame);
    byEnd->show();
    byEnd->endWindow();
    EXPECT_EQ(byEnd->closes, 1);
    EXPECT_TRUE(byEnd->isDestroyed());
    // endWindow runs CLOSE and then destroys.
    byEnd->endWindow(); // a second end does nothing
    EXPECT_EQ(byEnd->closes, 1);

    auto* byBox = new SAMPLEWINDOW(frame);
    byBox->show();
    driver.settle();
    QPointer<SAMPLEWINDOW> watch(byBox);
    driver.closeBox(*byBox);
    // The close box leads to the same CLOSE then destroy, and the window is deleted by the time
    // closeBox returns.
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(frame->children().empty());
}

TEST_F(Lifetime, AHandlerThatDestroysItsOwnWindowReturnsNormally)
{
    auto* sample = new SAMPLEWINDOW(frame);
    sample->show();
    int itemsAfterDestroy = -1;
    sample->on("FETCHBUTTON", [&] {
        sample->destroy();
        // Still alive until the handler has returned.
        itemsAfterDestroy = sample->control<gui::ListBox>("TERMLIST").itemCount();
    });
    QPointer<SAMPLEWINDOW> watch(sample);
    driver.click(*sample, "FETCHBUTTON");
    // The list was empty, the window was deleted only after the handler returned, and no error was
    // logged.
    EXPECT_EQ(itemsAfterDestroy, 0);
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(driver.errors().empty());
}

TEST_F(Lifetime, AHandlerThatEndsItsOwnerEndsBothAndEachClosesOnce)
{
    auto* view = new TESTVIEW(frame);
    view->show();
    driver.settle();
    QPointer<TESTVIEW> watchView(view);
    QPointer<TESTPAGE> watchPage(view->focused);
    TESTPAGE* page = view->focused;

    page->control<gui::ListBox>("PROBELIST").addItem("Art");
    // Cancel on the page ends the page and its owning view; each runs CLOSE exactly once and both
    // leave the frame's child list before settle.
    page->guarded("test", [page] { page->control("CANCELBUTTON").press(); });
    // The page read its list after ending itself and its owner.
    EXPECT_EQ(page->afterKill, 1);
    EXPECT_EQ(page->closes, 1);
    EXPECT_EQ(view->closes, 1);
    EXPECT_TRUE(frame->children().empty());
    driver.settle();
    EXPECT_TRUE(watchView.isNull());
    EXPECT_TRUE(watchPage.isNull());
    EXPECT_TRUE(driver.errors().empty());
}

TEST_F(Lifetime, DestroyingAWindowDestroysTheWindowsItOwns)
{
    auto* sample = new SAMPLEWINDOW(frame);
    sample->show();
    // Owned by sample, not by the frame.
    auto* owned = new SAMPLEWINDOW(sample); // a top-level window above its owner
    owned->show();
    QPointer<SAMPLEWINDOW> watch(owned);
    // The owner's destroy hides and destroys the owned window at once; deletion follows on settle.
    sample->destroy();
    EXPECT_TRUE(owned->isDestroyed());
    EXPECT_FALSE(owned->isVisible());
    driver.settle();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(Lifetime, ShowStatesAndArrangement)
{
    auto* first = new SAMPLEWINDOW(frame);
    auto* second = new SAMPLEWINDOW(frame);
    first->show(gui::ShowState::Normal);
    second->show(1); // zoomed
    EXPECT_TRUE(second->isZoomed());
    second->show(gui::ShowState::Iconic);
    EXPECT_TRUE(second->isIconic());
    second->show(gui::ShowState::Normal);
    EXPECT_FALSE(second->isIconic());
    const QSize firstSize = first->frameWidget()->size();
    const QSize secondSize = second->frameWidget()->size();
    // 1 asks for a cascade.
    frame->arrange(1);
    EXPECT_NE(first->origin(), second->origin());
    EXPECT_LT(first->frameWidget()->pos().x(), second->frameWidget()->pos().x()) << "in the order they were opened";
    EXPECT_EQ(first->frameWidget()->size(), firstSize) << "a cascade keeps each window's size";
    EXPECT_EQ(second->frameWidget()->size(), secondSize);
    // toTop makes the window the frame's active child.
    first->toTop();
    EXPECT_EQ(frame->activeChild(), first);
}

TEST_F(Lifetime, ClosingTheFrameRunsItsCloseAndDestroysItsChildren)
{
    int closes = 0;
    struct Frame final : gui::ShellWindow {
        explicit Frame(int& counter) : counter_(counter) {}
        void CLOSE() override { ++counter_; }
        // CLOSE calls are counted through a reference, so the count outlives the frame.
        int& counter_;
    };
    auto* own = new Frame(closes);
    own->show();
    auto* child = new SAMPLEWINDOW(own);
    child->show();
    QPointer<SAMPLEWINDOW> watch(child);
    // The close box on the frame runs its CLOSE once and deletes its child.
    driver.closeBox(*own);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(watch.isNull());
}

// A frame that goes without destroy(): its own constructor failed after the frame was built, or
// it is deleted outright with a child open. While its base part goes it is no longer a frame and
// must not be taken for one (the sanitizer run reports a window that does).
TEST(FrameLifetime, AFrameGoneWithoutDestroyLeavesCleanly)
{
    struct FailingFrame final : gui::ShellWindow {
        // Throws after the ShellWindow base is built, so the base is taken down without destroy.
        FailingFrame() { throw std::runtime_error("store unreadable"); }
    };
    gui::testing::Driver driver;
    EXPECT_THROW(new FailingFrame, std::runtime_error);

    auto* frame = new gui::ShellWindow(nullptr);
    frame->show();
    auto* child = new SAMPLEWINDOW(frame);
    child->show();
    QPointer<SAMPLEWINDOW> watch(child);
    // Deleted outright with a child open; the child must go with it.
    delete frame;
    EXPECT_TRUE(watch.isNull());
    // all() lists the live windows; empty means neither frame left an entry behind.
    EXPECT_TRUE(gui::Window::all().empty());
}

} // namespace
