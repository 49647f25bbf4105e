/*
 * Tests for windows built from gui::Template resources, for how they lay out, and for their icons.
 * The WindowTemplate tests check that every control of a template is built between the PREINIT and
 * POSTINIT hooks, placed in the dialog units of the template's font and found by id or name. They
 * also check that errors name both the window and the control, that templates are looked up by
 * name without regard to case, and how radio groups, MDI children and tab pages behave. The
 * WindowFit tests check that a window whose texts would be cut grows by one scale factor, together
 * with the pages in its tabs. The WindowIcons tests check which of a small or large icon each
 * caption size shows.
 */
#include "TestWindows.h"

#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/RadioButtonGroup.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/TabControl.h"
#include "platform/gui/testing/Driver.h"

#include <QComboBox>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace guitest;

struct WindowTemplate : ::testing::Test {
    gui::testing::Driver driver;
};

TEST_F(WindowTemplate, BuildsEveryControlOfItsTemplateBetweenPreinitAndPostinit)
{
    auto* window = new SAMPLEWINDOW(nullptr);
    window->show();
    driver.settle();

    // The window records each hook as it runs, and builtWhenPostInit shows that the controls
    // already exist when POSTINIT runs.
    EXPECT_EQ(window->order, (QStringList{"PREINIT", "POSTINIT"}));
    EXPECT_TRUE(window->builtWhenPostInit);
    EXPECT_EQ(window->name(), "SAMPLEWINDOW");
    EXPECT_EQ(window->caption(), "Sample window");
    // Every control spec, matched by id, yields one control whose name is the spec's name passed
    // through gui::fromTable.
    EXPECT_EQ(window->controls().size(), resources::sampleWindow().controls.size());
    for (const gui::ControlSpec& spec : resources::sampleWindow().controls) {
        gui::Control* control = window->findControlById(spec.id);
        ASSERT_NE(control, nullptr) << spec.name;
        EXPECT_EQ(control->name(), gui::fromTable(spec.name));
    }
    // The shown text keeps the ampersand that marks the mnemonic letter.
    EXPECT_EQ(driver.shown(*window, "FETCHBUTTON"), "&Fetch");
    EXPECT_EQ(driver.shown(*window, "fixedtext1"), "Select from among these terms");
    EXPECT_EQ(window->control<gui::RadioButtonGroup>("WHERE").caption(), "Where ?");
    EXPECT_TRUE(window->control<gui::PushButton>("FETCHBUTTON").isDefault());
    EXPECT_FALSE(window->control("GOSEEK").isVisible());
    EXPECT_TRUE(window->control("CANCELBUTTON").isVisible());
}

TEST_F(WindowTemplate, PlacesControlsInDialogUnitsOfTheTemplatesFont)
{
    auto* window = new SAMPLEWINDOW(nullptr);
    // DialogUnits turns template coordinates into pixels of the given font: x() scales by baseX
    // and y() by baseY.
    const gui::DialogUnits units(resources::sampleWindow().qfont());
    // A character of an 8-point sans serif font is several pixels wide and high.
    EXPECT_GE(units.baseX(), 5);
    EXPECT_GE(units.baseY(), 10);
    const QRect edit = window->control("SEEKEDIT").geometry();
    // The edit's template box of 136, 8, 96, 12 in dialog units must come out exactly as these
    // pixel values.
    EXPECT_EQ(edit, QRect(units.x(136), units.y(8), units.x(96), units.y(12)));
    // The client surface is the template's 240 by 150 units, in the template's 8-point font.
    EXPECT_EQ(window->surface()->size(), units.size(240, 150));
    EXPECT_EQ(window->surface()->font().pointSize(), 8);
}

TEST_F(WindowTemplate, NamingAControlTheTemplateLacksIsAnErrorNamingBoth)
{
    auto* window = new SAMPLEWINDOW(nullptr);
    EXPECT_NE(window->findControl<gui::ListBox>("termlist"), nullptr);
    // findControl<T> returns null both for a missing name and for a control of another kind, while
    // control() and control<T>() throw gui::Error.
    EXPECT_EQ(window->findControl<gui::ListBox>("FETCHBUTTON"), nullptr);
    try {
        window->control("NOSUCHBUTTON");
        FAIL() << "no error";
    } catch (const gui::Error& error) {
        // The message names the window by its template name and the control by the name asked for.
        EXPECT_STREQ(error.what(), "Window SAMPLEWINDOW has no control NOSUCHBUTTON.");
    }
    EXPECT_THROW(window->control<gui::ListBox>("FETCHBUTTON"), gui::Error);
}

TEST_F(WindowTemplate, AnUnknownControlKindOrTemplateNameIsReported)
{
    // The one control has the kind "Gadget", which is no known kind, so build() throws. A template
    // name that is not registered throws already in the constructor.
    static const gui::Template broken{"Broken", "", 0, 0, 50, 50, {}, gui::style::None,
                                      {{100, "THING", "Gadget", "", 0, 0, 10, 10}}};
    auto* window = new gui::DataWindow(nullptr, broken);
    EXPECT_THROW(window->build(), gui::Error);
    EXPECT_THROW(gui::DataWindow(nullptr, "NoSuchTemplate"), gui::Error);
    // The window whose build failed still exists and must be destroyed.
    window->destroy();
}

TEST_F(WindowTemplate, TemplatesAreFoundByNameWithoutRegardToCase)
{
    // Lookup by name works only after the sample templates are registered. get() returns the
    // registered object itself, not a copy.
    resources::registerSampleTemplates();
    EXPECT_EQ(&gui::templates::get("SAMPLEWINDOW"), &resources::sampleWindow());
    EXPECT_EQ(gui::templates::find("samplewindow"), &resources::sampleWindow());
    auto* window = new gui::DataWindow(nullptr, "SampleWindow");
    window->build();
    // The window takes the template's own name, not the spelling used to find it.
    EXPECT_EQ(window->name(), "SAMPLEWINDOW");
    EXPECT_NE(window->findControl<gui::ComboBox>("METAPHORS"), nullptr);
}

TEST_F(WindowTemplate, RadioButtonsOfAGroupExcludeEachOther)
{
    auto* window = new SAMPLEWINDOW(nullptr);
    window->show();
    auto& group = window->control<gui::RadioButtonGroup>("WHERE");
    EXPECT_EQ(group.buttons().size(), 2u);
    // Before any click no button of the group is pressed, and value() is empty. After a click it
    // is the pressed button's name.
    EXPECT_EQ(group.value(), "");
    driver.click(*window, "TOFILE");
    EXPECT_EQ(group.value(), "TOFILE");
    driver.click(*window, "TOCLIPBOARD");
    EXPECT_EQ(group.value(), "TOCLIPBOARD");
    EXPECT_FALSE(window->control<gui::RadioButton>("TOFILE").isPressed());
    driver.click(*window, "CHECKBOX1");
    // The check box stands outside the group, and clicking it changes nothing in the group.
    EXPECT_TRUE(window->control<gui::CheckBox>("CHECKBOX1").isChecked());
}

TEST_F(WindowTemplate, ADataWindowOwnedByTheFrameIsAnMdiChildAndAPageLivesInItsTab)
{
    auto* frame = new gui::ShellWindow(nullptr);
    frame->show();
    auto* view = new TESTVIEW(frame);
    view->show();
    driver.settle();

    // Owned by the frame, the view becomes its only MDI child and the active one.
    ASSERT_EQ(frame->children().size(), 1u);
    EXPECT_EQ(frame->children().front(), view);
    EXPECT_EQ(frame->activeChild(), view);
    auto& tabs = view->control<gui::TabControl>("TABS");
    EXPECT_EQ(tabs.tabCount(), 2);
    EXPECT_EQ(tabs.tabCaption(1), "Fu&zzy Selection");
    // The first page, view->focused, is current when the view opens.
    EXPECT_EQ(tabs.currentPage(), view->focused);
    // selectTab accepts a page's name here and the page itself further down.
    EXPECT_TRUE(tabs.selectTab("testpage")); // by the page's name
    EXPECT_EQ(view->focused->shell(), frame);
    EXPECT_TRUE(view->focused->isVisible());
    EXPECT_FALSE(view->fuzzy->isVisible()); // a page shows only while its tab is chosen
    tabs.selectTab(*view->fuzzy);
    EXPECT_TRUE(view->fuzzy->isVisible());
    EXPECT_FALSE(view->focused->isVisible());
}

} // namespace

namespace {

// Two texts laid out for a narrower face than the one that stands in for it here: at the
// template's units they are cut.
const gui::Template& crowdedTemplate()
{
    // Two texts too long for their boxes: 48 characters in 80 by 10 units and a button caption in
    // 50 by 14. The drop-down combo's 60-unit height is its open list.
    static const gui::Template t{
        "Crowded", "Crowded", 0, 0, 120, 60, {"MS Sans Serif", 8}, gui::style::None,
        {
            {100, "FIXEDTEXT1", gui::kind::FixedText, "selecting Transfer Out from the previous window.", 4, 4, 80, 10},
            {101, "PUSHBUTTON1", gui::kind::PushButton, "Affiliating metaphors/mo&des", 4, 20, 50, 14},
            {102, "FIXEDTEXT2", gui::kind::FixedText, "Short", 4, 40, 40, 10},
            {103, "COMBOBOX1", gui::kind::ComboBox, "", 60, 40, 56, 60, gui::style::DropDownList},
        }};
    return t;
}

const gui::Template& pageHostTemplate()
{
    // A tab control fills nearly the whole host, leaving 2 units at the left and top edges.
    static const gui::Template t{
        "PageHost", "Page host", 0, 0, 140, 80, {"MS Sans Serif", 8}, gui::style::None,
        {{100, "TABS", gui::kind::TabControl, "", 2, 2, 136, 76}}};
    return t;
}

const gui::Template& crowdedPageTemplate()
{
    // The Child style makes this template a page. Its text is as crowded as in crowdedTemplate.
    static const gui::Template t{
        "CrowdedPage", "", 0, 0, 130, 60, {"MS Sans Serif", 8}, gui::style::Child,
        {{100, "FIXEDTEXT1", gui::kind::FixedText, "selecting Transfer Out from the previous window.", 4, 4, 80, 10}}};
    return t;
}

struct WindowFit : ::testing::Test {
    gui::testing::Driver driver;
};

TEST_F(WindowFit, ATextThatWouldBeCutGrowsTheWholeWindowAndEveryTextKeepsTheWindowsFont)
{
    auto* window = new gui::DataWindow(nullptr, crowdedTemplate());
    window->show();
    driver.settle();

    const double scale = window->unitsScale();
    EXPECT_GT(scale, 1.0);
    // One factor, between 1 and 2, makes the crowded texts fit.
    EXPECT_LT(scale, 2.0);
    const gui::DialogUnits units(crowdedTemplate().qfont());
    const QFontInfo windowFont(window->surface()->font());
    for (gui::Control* control : window->controls()) {
        // Each control's crowding must be at most 1.0 after growth, and its font must equal the
        // window's: the boxes grow, and the font is not shrunk.
        EXPECT_LE(control->textCrowding(), 1.0) << control->name().toStdString();
        EXPECT_EQ(QFontInfo(control->widget()->font()).pointSizeF(), windowFont.pointSizeF())
            << control->name().toStdString();
    }
    // The whole window grew by the one factor: its size and every box alike.
    EXPECT_NEAR(window->surface()->width(), units.x(120) * scale, 2);
    EXPECT_NEAR(window->surface()->height(), units.y(60) * scale, 2);
    const QRect text = window->control("FIXEDTEXT2").geometry();
    EXPECT_NEAR(text.x(), units.x(4) * scale, 1);
    EXPECT_NEAR(text.y(), units.y(40) * scale, 1);
    EXPECT_NEAR(text.width(), units.x(40) * scale, 2);
}

TEST_F(WindowFit, AWindowWhoseTextsFitKeepsTheUnitsOfItsFont)
{
    auto* window = new SAMPLEWINDOW(nullptr);
    window->show();
    driver.settle();
    // The sample window's texts fit in their boxes, so its scale stays exactly 1.0.
    EXPECT_EQ(window->unitsScale(), 1.0);
}

TEST_F(WindowFit, ADropDownComboBoxIsOneLineTallAndItsBoxIsItsOpenList)
{
    auto* window = new gui::DataWindow(nullptr, crowdedTemplate());
    window->show();
    driver.settle();
    auto& combo = window->control<gui::ComboBox>("COMBOBOX1");
    // The combo shows one line at its size-hint height, while box() keeps the template's taller
    // rectangle from the same top-left corner.
    EXPECT_EQ(combo.geometry().height(), combo.combo()->sizeHint().height());
    EXPECT_GT(combo.box().height(), 2 * combo.geometry().height());
    EXPECT_EQ(combo.geometry().topLeft(), combo.box().topLeft());
    EXPECT_GE(combo.combo()->maxVisibleItems(), 2);
}

TEST_F(WindowFit, APageGrowsTogetherWithTheWindowItLiesIn)
{
    auto* host = new gui::DataWindow(nullptr, pageHostTemplate());
    // The host is built before the page is added, so its size before scaling can be recorded.
    host->build();
    const QSize hostBefore = host->surface()->size();
    auto* page = new gui::DataWindow(host, crowdedPageTemplate());
    host->control<gui::TabControl>("TABS").appendTab(*page, "Page");
    host->show();
    driver.settle();

    EXPECT_GT(page->unitsScale(), 1.0);
    // The page's need to grow scales its host by the same factor, and the host's surface widens.
    EXPECT_EQ(host->unitsScale(), page->unitsScale());
    EXPECT_GT(host->surface()->width(), hostBefore.width());
    EXPECT_LE(page->control("FIXEDTEXT1").textCrowding(), 1.0);
}

TEST_F(WindowFit, APageBuiltIntoAWindowOnTheScreenGrowsItAtOnce)
{
    auto* host = new gui::DataWindow(nullptr, pageHostTemplate());
    host->show();
    driver.settle();
    // The host has no crowded text on its own, so it opens unscaled.
    ASSERT_EQ(host->unitsScale(), 1.0);
    const QSize hostBefore = host->surface()->size();

    auto* page = new gui::DataWindow(host, crowdedPageTemplate());
    host->control<gui::TabControl>("TABS").appendTab(*page, "Page");

    // No settle() is needed: appending a crowded page to a shown host rescales both at once.
    EXPECT_GT(host->unitsScale(), 1.0);
    EXPECT_EQ(page->unitsScale(), host->unitsScale());
    EXPECT_GT(host->surface()->width(), hostBefore.width());
    EXPECT_LE(page->control("FIXEDTEXT1").textCrowding(), 1.0);
}

struct WindowIcons : ::testing::Test {
    gui::testing::Driver driver;
};

QIcon solidIcon(const QColor& colour, int side)
{
    // A single-colour picture makes the middle pixel tell which icon was drawn.
    QPixmap picture(side, side);
    picture.fill(colour);
    return QIcon(picture);
}

QColor middleOf(const QIcon& icon, int side)
{
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(WindowIcons, TheSmallIconShowsInCaptionsWhenAWindowAlsoHasALargeOne)
{
    const QIcon large = solidIcon(Qt::darkBlue, 16); // a square as large icon, as DISC3VIEWS has
    const QIcon small = solidIcon(Qt::red, 16);
    auto* frame = new gui::ShellWindow(nullptr);
    frame->show();
    auto* view = new TESTVIEW(frame);      // in the frame: its caption is drawn by the frame
    auto* loose = new SAMPLEWINDOW(nullptr); // on its own: the window manager draws its caption
    view->setIcon(large);
    view->setSmallIcon(small);
    // The calls come in the reverse order of the view's, so the result must not depend on which
    // icon is set first.
    loose->setSmallIcon(small); // the other order
    loose->setIcon(large);
    view->show();
    loose->show();
    driver.settle();

    for (gui::Window* window : {static_cast<gui::Window*>(view), static_cast<gui::Window*>(loose)}) {
        const QIcon shown = window->frameWidget()->windowIcon();
        // Caption sizes 16 to 24 must draw the small red icon, and 32 the large dark blue one.
        for (int side : {16, 18, 20, 22, 24})
            EXPECT_EQ(middleOf(shown, side), QColor(Qt::red)) << window->name().toStdString() << " at " << side;
        EXPECT_EQ(middleOf(shown, 32), QColor(Qt::darkBlue)) << window->name().toStdString();
    }
}

} // namespace
