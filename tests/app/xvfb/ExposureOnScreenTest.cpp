// What the program repaints on a real display: a window's EXPOSE runs when the window system
// exposes it, never because a control redrew itself, and the program left alone runs none.
// (The table fixture comes first: it names a variable as Qt names a keyword.)
#include "../../kb/Fixture.h"

#include "ProgramOnScreen.h"

#include "LoopbackHttpServer.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/PROBEYIELDALT.h"
#include "compare/TRANSFER.h"
#include "platform/gui/Control.h"
#include "platform/gui/ListBox.h"
#include "platform/xbase/Table.h"

#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>

namespace {

using namespace programtest;
namespace id = app::menuid;

class OnScreen : public ProgramOnScreen {
protected:
    // A compare view of the picker's topic on that line (from 1), opened as the reader opens it.
    compare::PROBEYIELDALT& openView(int line)
    {
        if (!m_driver.findWindow("PTDATAWINDOW")) {
            EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::ProbePicker));
        }
        gui::Window& scan = m_driver.window("TABCONTROL1_PAGE1");
        const auto before = m_driver.windows("PROBEYIELDALT").size();
        m_driver.doubleClick(scan, "SCANLIST", line);
        EXPECT_TRUE(waitFor([&] { return m_driver.windows("PROBEYIELDALT").size() == before + 1; }));
        return static_cast<compare::PROBEYIELDALT&>(*m_driver.findWindow("PROBEYIELDALT"));
    }

    // The number of members a page of the view shows ("Member 1 of N").
    int members(gui::Window& page)
    {
        static const QRegularExpression shape(
            QRegularExpression::anchoredPattern(QStringLiteral("Member [0-9]+ of ([0-9]+)")));
        const QRegularExpressionMatch found = shape.match(m_driver.shown(page, "SINGLELINEEDIT2"));
        return found.hasMatch() ? found.captured(1).toInt() : -1;
    }

    static void place(gui::Window& window, const QRect& where)
    {
        window.frameWidget()->setGeometry(where);
    }

    // Moves the pointer over each push button on show in the window, resting on each long enough
    // for its tool tip, as a reader's pointer passes over them on its way elsewhere.
    static int hoverButtons(gui::Window& window)
    {
        int hovered = 0;
        for (gui::Control* control : window.controls()) {
            QWidget* widget = control->widget();
            if (!widget || !widget->isVisible() || !widget->inherits("QAbstractButton"))
                continue;
            QTest::mouseMove(widget, widget->rect().center());
            rest(250);
            ++hovered;
        }
        return hovered;
    }
};

TEST_F(OnScreen, LeftAloneWithATraceAViewThePickerAndAPageTheProgramRunsNoExpose)
{
    webtest::LoopbackHttpServer server;
    server.addPage("/still.htm", "<html><head><title>A still page</title></head><body><p>Nothing on this page "
                                 "moves.</p></body></html>");
    openView(1);
    ASSERT_GT(app::state().oMastenDbt->recCount(), 0) << "the view wrote its row to the probe log";
    ASSERT_TRUE(app::setUrlToLoad(server.url("/still.htm").toStdString()));
    ASSERT_TRUE(app::BROWSE_HANDOFF());
    gui::Window* browser = m_driver.findWindow("BROWSER");
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(waitFor([&] { return browser->caption() == "A still page"; }, onscreen::kPage));
    ASSERT_NE(m_driver.findWindow("PTDATAWINDOW"), nullptr);
    rest(1500); // the last steps' exposures and the page's own drawing come to an end

    const ExposeCounter exposes;
    rest(3000);
    EXPECT_EQ(exposes.total(), 0u) << "EXPOSEs run in three seconds without input";
    screenshot(QStringLiteral("at-rest"));
}

// Two views side by side. A pointer passing over the second view's buttons exposes nothing: the
// Transfer Out of the first view still lists and transfers the first view's members.
TEST_F(OnScreen, APointerOverAnotherViewLeavesTheTransferWithTheViewThatAskedForIt)
{
    auto& first = openView(1);
    auto& second = openView(2);
    const QSize canvas = m_frame->canvasArea().size();
    place(first, QRect(0, 0, canvas.width() / 2, canvas.height() * 2 / 3));
    place(second, QRect(canvas.width() / 2, 0, canvas.width() / 2, canvas.height() * 2 / 3));
    m_driver.focus(first);
    first.send("GOFUZZY");
    second.send("GOFUZZY");
    rest(300);
    ASSERT_NE(members(first.fuzzyPage()), members(second.fuzzyPage())) << "two views told apart by their sizes";

    m_driver.click(first.fuzzyPage(), "TRANSFERBUTTON");
    gui::Window& transfer = m_driver.window("TRANSFERFUZZY");
    transfer.setOrigin(QPoint(40, canvas.height() * 2 / 3 + 40)); // below the views: it covers neither
    rest(300);

    const ExposeCounter exposes;
    EXPECT_GT(hoverButtons(second.fuzzyPage()), 3);
    QTest::mouseMove(transfer.surface(), QPoint(5, 5));
    rest(300);
    EXPECT_EQ(exposes.total(), 0u) << "a pointer passing over buttons exposed a window";

    const app::ViewSlot& own = app::state().VIEW_SLOTS[static_cast<std::size_t>(first.fuzzyPage().slot() - 1)];
    std::vector<std::int32_t> transferred;
    int listed = -1;
    m_driver.whenModal([&](gui::Window& window) {
        auto& options = dynamic_cast<compare::TransferOptionsDialog&>(window);
        listed = static_cast<int>(m_driver.lines(options, "TRANSFERCITATIONOPTIONSFUZZY").size());
        m_driver.select(options, "TRANSFERCITATIONOPTIONSFUZZY", 1);
        transferred = options.transferElements();
        m_driver.click(options, "NEXTBUTTON");
    });
    m_driver.click(transfer, "SELECTELEMENTS");
    m_driver.click(transfer, "NEXTBUTTON");
    EXPECT_EQ(listed, members(first.fuzzyPage())) << "the options list the first view's members";
    ASSERT_FALSE(own.FuzzyElements.empty());
    EXPECT_EQ(transferred, std::vector<std::int32_t>{own.FuzzyElements.front()});
    EXPECT_EQ(m_driver.unexpectedModals(), 0);
}

// The skip-to number goes to the page whose dialog chose it, whatever the pointer passed over.
TEST_F(OnScreen, ASkipToMemberStaysWithItsPage)
{
    auto& first = openView(1);
    auto& second = openView(2);
    const QSize canvas = m_frame->canvasArea().size();
    place(first, QRect(0, 0, canvas.width() / 2, canvas.height() / 2));
    place(second, QRect(canvas.width() / 2, 0, canvas.width() / 2, canvas.height() / 2));
    m_driver.focus(first);
    rest(300);
    ASSERT_GE(members(first.focusedPage()), 3);

    m_driver.click(first.focusedPage(), "SKIPTOBUTTON");
    gui::Window& skip = m_driver.window("SKIPTOFOC");
    skip.setOrigin(QPoint(40, canvas.height() / 2 + 60));
    rest(200);
    m_driver.select(skip, "LISTBOX1", 3);
    hoverButtons(second.focusedPage());
    QTest::mouseClick(skip.control("PROCEEDBUTTON").widget(), Qt::LeftButton);
    hoverButtons(second.focusedPage());
    EXPECT_TRUE(waitFor([&] { return m_driver.shown(first.focusedPage(), "SINGLELINEEDIT2").startsWith("Member 3 "); }));
    EXPECT_TRUE(m_driver.shown(second.focusedPage(), "SINGLELINEEDIT2").startsWith("Member 1 "));
    EXPECT_EQ(app::state().nSkipToFocused, 0);
}

// The window system's exposures still run EXPOSE, once each: a message box over a view goes, a
// view lying over another moves away, a maximised view is restored, an inactive view is clicked.
TEST_F(OnScreen, EachExposureOfAViewRunsItsExposeOnce)
{
    struct Road {
        const char* name;
        std::function<void(compare::PROBEYIELDALT& view, compare::PROBEYIELDALT& other)> prepare;
        std::function<void(compare::PROBEYIELDALT& view, compare::PROBEYIELDALT& other)> expose;
    };
    const QSize canvas = m_frame->canvasArea().size();
    const QRect left(0, 0, canvas.width() / 2, canvas.height() / 2);
    const Road roads[] = {
        {"a message box over the view closes", [](auto&, auto&) {},
         [&](auto& view, auto&) {
             QMessageBox box(QMessageBox::Information, "Velmoran", "A word to the reader.", QMessageBox::Ok);
             box.setWindowModality(Qt::NonModal);
             box.move(view.frameWidget()->mapToGlobal(QPoint(20, 40)));
             box.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
             rest(300);
             box.hide();
         }},
        {"a view that lay over it moves away",
         [&](auto&, auto& other) {
             place(other, left.translated(40, 40));
             other.frameWidget()->raise();
             m_frame->activate(other);
         },
         [&](auto&, auto& other) { other.setOrigin(QPoint(canvas.width() / 2 + 10, 10)); }},
        {"the maximised view is restored",
         [](auto& view, auto&) { view.show(gui::ShowState::Zoomed); },
         [](auto& view, auto&) { view.show(gui::ShowState::Normal); }},
        {"the inactive view is clicked on its caption",
         [&](auto&, auto& other) {
             place(other, QRect(canvas.width() / 2, 0, canvas.width() / 2, canvas.height() / 2));
             m_frame->activate(other);
         },
         [](auto& view, auto&) {
             QWidget* caption = view.frameWidget();
             const int height = caption->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, caption);
             QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(caption->width() / 2, height / 2));
         }},
    };
    auto& view = openView(1);
    auto& other = openView(2);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (view.isZoomed())
            view.show(gui::ShowState::Normal);
        place(view, left);
        place(other, QRect(canvas.width() / 2, canvas.height() / 2, canvas.width() / 2, canvas.height() / 2));
        m_frame->activate(view);
        road.prepare(view, other);
        rest(500);
        const int viewBefore = view.timesExposed();
        const int pageBefore = view.focusedPage().timesExposed();
        const int hiddenPageBefore = view.fuzzyPage().timesExposed();
        road.expose(view, other);
        rest(800);
        EXPECT_EQ(view.timesExposed() - viewBefore, 1);
        EXPECT_EQ(view.focusedPage().timesExposed() - pageBefore, 1) << "the page on show";
        EXPECT_EQ(view.fuzzyPage().timesExposed() - hiddenPageBefore, 0) << "the page behind it";
    }
}

} // namespace
