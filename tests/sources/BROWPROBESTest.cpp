/*
 * Tests the browser toolbar's Probes dialog, which opens one of three probe windows chosen by a
 * radio button, or nothing when none is pressed. SetUp registers two window classes under the
 * names PTDATAWINDOW and VIEWJOURNALS, showing only their captions, and opens a browser on a
 * loaded page. proceed registers a handler for the modal dialog before the toolbar press that
 * raises it. The handler checks the dialog's fonts and unpressed radios, then clicks a choice and
 * Proceed. Tests count frame children by caption to show each probe window opens once, and check
 * the toolbar layout and the greyed menu and toolbar items.
 */
#include "DiscFixture.h"

#include "app/WindowsByName.h"
#include "compare/CompareWindows.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TabControl.h"

namespace {

using namespace disctest;

// The topic-probe picker and the e-journal probe window of other subsystems, standing in with
// their captions.
class PickerStandIn final : public gui::DataWindow {
public:
    explicit PickerStandIn(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, "SampleWindow")
    {
        init();
        setCaption("Traditional topics to probe");
    }
};
class JournalStandIn final : public gui::DataWindow {
public:
    explicit JournalStandIn(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, "SampleWindow")
    {
        init();
        setCaption("Probe for e-Journal articles to examine");
    }
};

class BrowProbes : public DiscTest {
protected:
    // The base SetUp runs first. The classes are registered before any probe can open, and the
    // browser is loaded so its toolbar offers Probes.
    void SetUp() override
    {
        DiscTest::SetUp();
        gui::windowclasses::add<PickerStandIn>("PTDATAWINDOW");
        gui::windowclasses::add<JournalStandIn>("VIEWJOURNALS");
        m_browser = &open("http://127.0.0.1/u.htm");
        control().loadPage("http://127.0.0.1/u.htm", "U");
        m_driver.settle();
    }

    // The dialog from the browser toolbar's "Probes": RADIO (1 to 3, 0 for none) and Proceed.
    void proceed(int radio)
    {
        m_frame->activate(*m_browser); // the browser's toolbar offers "Probes"
        m_driver.whenModal([this, radio](gui::Window& dialog) {
            EXPECT_EQ(dialog.caption(), "Velmoran's alternative probe options. . .");
            // All three radio buttons and their group must use a bold 8-point font with no
            // underline or italic.
            for (const char* name : {"RADIOBUTTON1", "RADIOBUTTON2", "RADIOBUTTON3", "RADIOBUTTONGROUP1"}) {
                const QFont font = dialog.control(name).widget()->font();
                EXPECT_TRUE(font.bold() && !font.underline() && !font.italic()) << name << ": bold 8-point";
                EXPECT_EQ(font.pointSize(), 8) << name;
            }
            for (const char* name : {"RADIOBUTTON1", "RADIOBUTTON2", "RADIOBUTTON3"})
                EXPECT_FALSE(dialog.control<gui::RadioButton>(name).isPressed()) << name;
            // Radio 0 clicks nothing, so Proceed is pressed with all three radios unpressed.
            if (radio > 0)
                m_driver.click(dialog, "RADIOBUTTON" + std::to_string(radio));
            m_driver.click(dialog, "PROCEEDBUTTON");
        });
        ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserProbes));
        // Requires that no modal window besides this dialog appeared during the press.
        EXPECT_EQ(m_driver.unexpectedModals(), 0);
        m_driver.settle();
    }

    // Counts the frame's children whose caption starts with START, so a duplicate window shows up
    // as a count of 2.
    int childrenCaptioned(const QString& start)
    {
        int count = 0;
        for (gui::Window* child : m_frame->children())
            if (child->caption().startsWith(start))
                ++count;
        return count;
    }

    sources::BROWSER* m_browser = nullptr;
};

// The toolbar layout expected once the picker is open, compared entry by entry with bar->layout().
const std::vector<int> kProbeToolBar = {id::ProbePicker, id::JournalProbe, id::DisciplineProbe, 0,
                                        id::TraceWizard, 0, id::Cascade, 0, id::CloseAll, id::PurgeTrace, 0};

TEST_F(BrowProbes, ProceedWithoutAChoiceOpensNothing)
{
    const auto before = m_frame->children().size();
    proceed(0);
    EXPECT_EQ(m_frame->children().size(), before);
    EXPECT_EQ(m_driver.findWindow("BROWPROBES"), nullptr);
}

TEST_F(BrowProbes, CancelOpensNothing)
{
    const auto before = m_frame->children().size();
    m_driver.whenModal([this](gui::Window& dialog) {
        m_driver.click(dialog, "RADIOBUTTON3");
        m_driver.click(dialog, "CANCELBUTTON");
    });
    ASSERT_TRUE(m_driver.pressToolButton(*m_frame, id::BrowserProbes));
    m_driver.settle();
    EXPECT_EQ(m_frame->children().size(), before);
    EXPECT_FALSE(app::state().lDiscViewOpen);
}

TEST_F(BrowProbes, TheTopicPickerOpensAtItsSizeUnderTheProbeToolBar)
{
    struct Case {
        const char* name;
        bool journalOpen;
        bool discOpen;
    };
    // Whatever the other two flags say, the picker's own button is greyed. The e-journal and
    // disciplinary buttons are greyed only when their flags mark those windows as open.
    const Case cases[] = {{"no other probe", false, false}, {"e-journal open", true, false},
                          {"disciplinary open", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::state().lJournalViewOpen = c.journalOpen;
        app::state().lDiscViewOpen = c.discOpen;
        proceed(1);
        gui::Window* picker = m_driver.findWindowByCaption("Traditional topics to probe");
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->owner(), m_frame) << "a child of the frame, found by the next opening";
        EXPECT_EQ(picker->size(), QSize(600, 300));
        EXPECT_TRUE(app::state().lProbeViewOpen);
        gui::ToolBar* bar = m_frame->toolBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->layout(), kProbeToolBar);
        EXPECT_FALSE(bar->isItemEnabled(id::ProbePicker));
        EXPECT_EQ(bar->isItemEnabled(id::JournalProbe), !c.journalOpen);
        EXPECT_EQ(bar->isItemEnabled(id::DisciplineProbe), !c.discOpen);
        EXPECT_EQ(bar->tipText(id::Cascade), "Arrange multiple views into a cascade of views");
        EXPECT_EQ(childrenCaptioned("Traditional topics"), 1) << "never a second picker";
    }
}

// Any child whose caption begins "Traditional topics" is taken as the picker. It is brought back
// and resized from 200 by 100 to 600 by 300 instead of a second one being made.
TEST_F(BrowProbes, AnOpenPickerIsShownAgainAndSoIsAViewWhoseCaptionBeginsLikeIt)
{
    for (const char* caption : {"Traditional topics to probe", "Traditional topics of old"}) {
        SCOPED_TRACE(caption);
        // Clearing every matching child first makes each pass start with exactly one such window.
        for (gui::Window* child : m_frame->children())
            if (child->caption().startsWith("Traditional topics"))
                child->destroy();
        m_driver.settle();
        auto* view = new PickerStandIn(m_frame);
        view->setCaption(caption);
        view->setSize(QSize(200, 100));
        view->show();
        m_driver.settle();
        proceed(1);
        EXPECT_EQ(childrenCaptioned("Traditional topics"), 1);
        EXPECT_EQ(view->size(), QSize(600, 300));
        EXPECT_FALSE(m_frame->menu()->isItemEnabled(id::ProbePicker));
        EXPECT_EQ(m_frame->toolBar()->layout(), kProbeToolBar);
    }
}

// Whether WIDGET lies whole inside each of its parents up to TOP: nothing of it is cut off.
bool wholeInside(const QWidget* widget, const QWidget* top)
{
    // r starts in the widget's own coordinates. Each step adds the current widget's position to
    // move r into its parent's coordinates, then requires the parent's rectangle to contain it.
    // For example, a 100-wide button at x 450 in a 600-wide page fits, but at x 550 it reaches 650
    // and fails.
    QRect r = widget->rect();
    for (const QWidget* w = widget; w != top && w->parentWidget(); w = w->parentWidget()) {
        r.translate(w->pos());
        if (!w->parentWidget()->rect().contains(r))
            return false;
    }
    return true;
}

// The real picker: its pages show every control, their buttons included, at the size it is
// given (600 by 300 cut off the lower part of its pages).
TEST_F(BrowProbes, ThePickerOpensAtASizeThatShowsEveryControl)
{
    compare::registerCompareWindows();
    // Opened new, then shown again after the reader maximised it.
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "shown again" : "opened");
        // On the second pass the picker left by the first pass is zoomed. Proceeding must show it
        // again unzoomed and at no less than 600 by 300.
        if (maximised)
            m_driver.findWindowByCaption("Traditional topics to probe")->show(gui::ShowState::Zoomed);
        proceed(1);
        gui::Window* picker = m_driver.findWindowByCaption("Traditional topics to probe");
        ASSERT_NE(picker, nullptr);
        EXPECT_FALSE(picker->isZoomed());
        EXPECT_GE(picker->size().width(), 600);
        EXPECT_GE(picker->size().height(), 300);
        for (int tab = 0; tab < 2; ++tab) {
            m_driver.chooseTab(*picker, "TABCONTROL1", tab);
            m_driver.settle();
            gui::Window* page = picker->control<gui::TabControl>("TABCONTROL1").currentPage();
            ASSERT_NE(page, nullptr);
            for (gui::Window* window : {picker, page})
                for (const gui::Control* control : window->controls()) {
                    const QWidget* widget = control->widget();
                    if (!widget->isVisibleTo(picker->frameWidget()))
                        continue; // the hidden switches and the picture's frame
                    EXPECT_TRUE(wholeInside(widget, picker->frameWidget()))
                        << page->name().toStdString() << " " << control->name().toStdString() << " is cut off";
                }
        }
    }
}

TEST_F(BrowProbes, TheEJournalWindowOpensOnceAndItsCommandIsGreyed)
{
    proceed(2);
    EXPECT_EQ(childrenCaptioned("Probe for e-Journal articles to examine"), 1);
    EXPECT_TRUE(app::state().lJournalViewOpen);
    EXPECT_FALSE(m_frame->menu()->isItemEnabled(id::JournalProbe));

    // Enabling the command by hand and proceeding again shows that the open window is reused and
    // the command is greyed once more.
    m_frame->menu()->enableItem(id::JournalProbe);
    proceed(2);
    EXPECT_EQ(childrenCaptioned("Probe for e-Journal articles to examine"), 1);
    EXPECT_FALSE(m_frame->menu()->isItemEnabled(id::JournalProbe)) << "greyed again for an open window";
}

TEST_F(BrowProbes, TheDisciplinaryWindowOpensOnceAndAnOpenOneLeavesTheMenuAlone)
{
    proceed(3);
    EXPECT_EQ(childrenCaptioned(kDiscCaption), 1);
    EXPECT_TRUE(app::state().lDiscViewOpen);
    EXPECT_FALSE(m_frame->menu()->isItemEnabled(id::DisciplineProbe));
    EXPECT_EQ(m_driver.window("DISC3VIEWS").owner(), m_frame);

    // Disabling BrowserCompare marks the menu: with the disciplinary window already open, a second
    // proceed(3) must leave it as it is.
    m_frame->menu()->disableItem(id::BrowserCompare);
    proceed(3);
    EXPECT_EQ(childrenCaptioned(kDiscCaption), 1);
    EXPECT_FALSE(m_frame->menu()->isItemEnabled(id::BrowserCompare)) << "the menu is not touched";
}

TEST_F(BrowProbes, AProbeWindowThisBuildLacksIsReportedAndLeavesItsFlagClear)
{
    // A factory returning nullptr means the window cannot be made. proceed(2) must then show one
    // box with kWindowNotAvailable, and lJournalViewOpen stays false.
    gui::windowclasses::add("VIEWJOURNALS", [](gui::Window*) -> gui::Window* { return nullptr; });
    proceed(2);
    ASSERT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_EQ(m_driver.boxes().front().text, app::kWindowNotAvailable);
    EXPECT_FALSE(app::state().lJournalViewOpen);
}

} // namespace
