// Showing a start-up page: the choice of the page, the hold, the timer and the page's end.
#include "Sheets.h"

#include "platform/gui/Timer.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/rtl/Clock.h"
#include "splash/SplashPage.h"
#include "splash/SplashTable.h"
#include "splash/SplashWindows.h"

#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class SplashShow : public ::testing::Test {
protected:
    SplashShow() { splash::registerSplashWindows(); }

    gui::testing::Driver driver_;
};

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    // The filter counts each Paint event and returns false, so the widget still handles the event
    // itself.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A clock whose hold passes without moving time: a test moves it on by hand and fires the
// timers itself, to see when a timer comes due.
class StillClock final : public rtl::Clock {
public:
    TimePoint now() const override { return TimePoint{} + std::chrono::milliseconds(elapsed); }
    std::int64_t elapsedMs() const override { return elapsed; }
    // A hold is only recorded; elapsed stays where it is until the test sets it.
    void sleepFor(std::int64_t ms) override { holds.push_back(ms); }
    bool runsByItself() const override { return false; }

    std::int64_t elapsed = 0;
    std::vector<std::int64_t> holds;
};

TEST(SplashChoice, FirstRunShowsTheWelcomePageOtherwiseThePageOfTheDay)
{
    struct Case {
        const char* meaning;
        bool firstRun;
        int day;
        std::string_view page;
    };
    // Days 0 and 32 give an empty name, and a first run gives FIRST on both of the days tried,
    // including the 31st.
    const Case cases[] = {
        {"the first of the month", false, 1, "DESMIR2"},
        {"the 22nd has the other Desmir page", false, 22, "DESMIR"},
        {"the 29th", false, 29, "HUSTRAVEN"},
        {"the 30th", false, 30, "ASKRO"},
        {"the 31st shows the picture", false, 31, "CONVERSATION"},
        {"a first run on any day", true, 14, "FIRST"},
        {"a first run on the 31st", true, 31, "FIRST"},
        {"no day 0", false, 0, ""},
        {"no day 32", false, 32, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splash::splashPageName(c.firstRun, c.day), c.page) << c.meaning;
}

TEST(SplashChoice, EveryDayHasItsOwnPageAndTheSheetsTimes)
{
    const std::vector<sheet::Page> expected = sheet::pages();
    ASSERT_EQ(expected.size(), splash::splashPageTable().size());
    for (const sheet::Page& page : expected) {
        SCOPED_TRACE(page.className.toStdString());
        // Each sheet row must name a table row with the same day, timer seconds, hold and
        // centring.
        const splash::SplashPageRow* row = splash::findSplashPage(page.className.toStdString());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->day, page.day);
        EXPECT_EQ(row->timerSeconds, page.timerSeconds);
        EXPECT_EQ(row->holdMs, page.holdMs);
        EXPECT_EQ(row->centred, page.centred);
        // Rows with day 0 are not chosen by day, so only dated pages are checked to be the choice
        // for their day when it is not a first run.
        if (page.day > 0) {
            const std::string_view chosen = splash::splashPageName(false, page.day);
            EXPECT_EQ(QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size())), page.className);
        }
    }
}

TEST_F(SplashShow, ThePageIsPaintedOnTopBeforeTheHoldAndGoesAtTheNextTurnOfEvents)
{
    for (const sheet::Page& expected : sheet::pages()) {
        SCOPED_TRACE(expected.className.toStdString());
        gui::Window* created = gui::windowclasses::create(expected.className.toStdString(), nullptr);
        ASSERT_NE(created, nullptr);
        // QPointer becomes null when the page is deleted, which the later checks use to tell that
        // the page has been freed.
        QPointer<gui::Window> page(created);
        PaintCounter counter(page->frameWidget());
        const std::int64_t sleptBefore = driver_.clock().sleptMs();

        bool seenDuringHold = false;
        // The listener is expected to run while show holds. Its first call checks that the page is
        // visible, kept on top and already painted; later calls do nothing.
        const int listener = driver_.clock().addListener([&] {
            if (seenDuringHold || !page)
                return;
            seenDuringHold = true;
            EXPECT_TRUE(page->isVisible());
            EXPECT_TRUE(page->frameWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_GT(counter.paints, 0) << "painted before the hold";
        });
        created->show(3);
        // The listener is removed right after show, so the holds of later pages never call back
        // into this iteration's locals.
        driver_.clock().removeListener(listener);

        EXPECT_TRUE(seenDuringHold);
        // The driver's clock must have slept exactly this page's hold from the sheet, for example
        // 4000 ms for ASKRO.
        EXPECT_EQ(driver_.clock().sleptMs() - sleptBefore, expected.holdMs);
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->isDestroyed()) << "still up when the hold is over";
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->owner(), nullptr);

        // One turn of events destroys the page, and a second turn frees it, after which the
        // QPointer is null.
        driver_.settle(); // the event loop's first turn
        EXPECT_TRUE(!page || page->isDestroyed());
        driver_.settle();
        EXPECT_FALSE(page) << "freed once destroyed";
    }
}

TEST_F(SplashShow, TheTimerComesDueAfterThePagesSeconds)
{
    for (const sheet::Page& expected : sheet::pages()) {
        SCOPED_TRACE(expected.className.toStdString());
        StillClock clock;
        // The still clock replaces the driver's clock for this page only, so the hold takes no
        // time and timers fire only by hand.
        rtl::ScopedClock scope(clock);
        gui::Window* created = gui::windowclasses::create(expected.className.toStdString(), nullptr);
        QPointer<gui::Window> page(created);
        created->show(3);
        EXPECT_EQ(clock.holds, std::vector<std::int64_t>{expected.holdMs});

        // At one millisecond short of timerSeconds*1000 the page must stay up. For a 5 s timer the
        // checks run at 4999 ms and then at 5000 ms.
        clock.elapsed = expected.timerSeconds * 1000 - 1;
        gui::Timer::fireDue();
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->isDestroyed());
        clock.elapsed = expected.timerSeconds * 1000;
        gui::Timer::fireDue();
        EXPECT_TRUE(!page || page->isDestroyed());
        driver_.settle();
        EXPECT_FALSE(page);
    }
}

TEST_F(SplashShow, StartUpShowsThePageOfTheDayAndGoesOn)
{
    gui::Window* page = splash::showSplashPage(false, 30);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), "ASKRO");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(driver_.clock().sleptMs(), 4000);
    // Day 0 names no page, so nothing is shown and null is returned.
    EXPECT_EQ(splash::showSplashPage(false, 0), nullptr);
}

TEST_F(SplashShow, NothingButItsTimerEndsAPage)
{
    gui::Window* created = gui::windowclasses::create("ZARVIL", nullptr);
    QPointer<gui::Window> page(created);
    // The close box, Escape, and endWindow followed by a turn of events each leave the page alive
    // and not destroyed.
    driver_.closeBox(*page);
    ASSERT_TRUE(page);
    driver_.pressKey(*page, QKeySequence(Qt::Key_Escape));
    ASSERT_TRUE(page);
    page->endWindow();
    driver_.settle();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isDestroyed());
}

} // namespace
