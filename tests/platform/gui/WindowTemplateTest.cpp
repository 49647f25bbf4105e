#include "TestWindows.h"

#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/RadioButtonGroup.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/testing/Driver.h"

#include <QFontInfo>
#include <QFontMetrics>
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

    EXPECT_EQ(window->order, (QStringList{"PREINIT", "POSTINIT"}));
    EXPECT_TRUE(window->builtWhenPostInit);
    EXPECT_EQ(window->name(), "SAMPLEWINDOW");
    EXPECT_EQ(window->caption(), "Sample window");
    EXPECT_EQ(window->controls().size(), resources::sampleWindow().controls.size());
    for (const gui::ControlSpec& spec : resources::sampleWindow().controls) {
        gui::Control* control = window->findControlById(spec.id);
        ASSERT_NE(control, nullptr) << spec.name;
        EXPECT_EQ(control->name(), gui::fromTable(spec.name));
    }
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
    const gui::DialogUnits units(resources::sampleWindow().qfont());
    // A character of an 8-point sans serif font is several pixels wide and high.
    EXPECT_GE(units.baseX(), 5);
    EXPECT_GE(units.baseY(), 10);
    const QRect edit = window->control("SEEKEDIT").geometry();
    EXPECT_EQ(edit, QRect(units.x(136), units.y(8), units.x(96), units.y(12)));
    EXPECT_EQ(window->surface()->size(), units.size(240, 150));
    EXPECT_EQ(window->surface()->font().pointSize(), 8);
}

TEST_F(WindowTemplate, NamingAControlTheTemplateLacksIsAnErrorNamingBoth)
{
    auto* window = new SAMPLEWINDOW(nullptr);
    EXPECT_NE(window->findControl<gui::ListBox>("termlist"), nullptr);
    EXPECT_EQ(window->findControl<gui::ListBox>("FETCHBUTTON"), nullptr);
    try {
        window->control("NOSUCHBUTTON");
        FAIL() << "no error";
    } catch (const gui::Error& error) {
        EXPECT_STREQ(error.what(), "Window SAMPLEWINDOW has no control NOSUCHBUTTON.");
    }
    EXPECT_THROW(window->control<gui::ListBox>("FETCHBUTTON"), gui::Error);
}

TEST_F(WindowTemplate, AnUnknownControlKindOrTemplateNameIsReported)
{
    static const gui::Template broken{"Broken", "", 0, 0, 50, 50, {}, gui::style::None,
                                      {{100, "THING", "Gadget", "", 0, 0, 10, 10}}};
    auto* window = new gui::DataWindow(nullptr, broken);
    EXPECT_THROW(window->build(), gui::Error);
    EXPECT_THROW(gui::DataWindow(nullptr, "NoSuchTemplate"), gui::Error);
    window->destroy();
}

TEST_F(WindowTemplate, TemplatesAreFoundByNameWithoutRegardToCase)
{
    resources::registerSampleTemplates();
    EXPECT_EQ(&gui::templates::get("SAMPLEWINDOW"), &resources::sampleWindow());
    EXPECT_EQ(gui::templates::find("samplewindow"), &resources::sampleWindow());
    auto* window = new gui::DataWindow(nullptr, "SampleWindow");
    window->build();
    EXPECT_EQ(window->name(), "SAMPLEWINDOW");
    EXPECT_NE(window->findControl<gui::ComboBox>("METAPHORS"), nullptr);
}

TEST_F(WindowTemplate, RadioButtonsOfAGroupExcludeEachOther)
{
    auto* window = new SAMPLEWINDOW(nullptr);
    window->show();
    auto& group = window->control<gui::RadioButtonGroup>("WHERE");
    EXPECT_EQ(group.buttons().size(), 2u);
    EXPECT_EQ(group.value(), "");
    driver.click(*window, "TOFILE");
    EXPECT_EQ(group.value(), "TOFILE");
    driver.click(*window, "TOCLIPBOARD");
    EXPECT_EQ(group.value(), "TOCLIPBOARD");
    EXPECT_FALSE(window->control<gui::RadioButton>("TOFILE").isPressed());
    driver.click(*window, "CHECKBOX1");
    EXPECT_TRUE(window->control<gui::CheckBox>("CHECKBOX1").isChecked());
}

TEST_F(WindowTemplate, ADataWindowOwnedByTheFrameIsAnMdiChildAndAPageLivesInItsTab)
{
    auto* frame = new gui::ShellWindow(nullptr);
    frame->show();
    auto* view = new TESTVIEW(frame);
    view->show();
    driver.settle();

    ASSERT_EQ(frame->children().size(), 1u);
    EXPECT_EQ(frame->children().front(), view);
    EXPECT_EQ(frame->activeChild(), view);
    auto& tabs = view->control<gui::TabControl>("TABS");
    EXPECT_EQ(tabs.tabCount(), 2);
    EXPECT_EQ(tabs.tabCaption(1), "Fu&zzy Selection");
    EXPECT_EQ(tabs.currentPage(), view->focused);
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

TEST(FixedTextFont, ATextThatDoesNotFitItsBoxIsDrawnALittleSmallerAndOneThatFitsIsNot)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QString line = QStringLiteral("selecting Transfer Out from the previous window.");
    const int width = QFontMetrics(font).horizontalAdvance(line);
    const int height = QFontMetrics(font).height();

    const QRect roomy(0, 0, width + 12, height + 2);
    EXPECT_EQ(gui::fittedFont(font, roomy, flags, line), font)
        << "it fits: " << QFontMetrics(font).boundingRect(roomy, flags, line).height() << " of " << roomy.height();

    const QFont smaller = gui::fittedFont(font, QRect(0, 0, width * 92 / 100, height), flags, line);
    EXPECT_LT(smaller.pointSizeF(), 8);
    EXPECT_GE(smaller.pointSizeF(), 6);
    const QRect needed = QFontMetrics(smaller).boundingRect(QRect(0, 0, width * 92 / 100, height), flags, line);
    EXPECT_LE(needed.height(), height) << "on one line again";

    const QFont least = gui::fittedFont(font, QRect(0, 0, width / 3, height), flags, line);
    EXPECT_GE(least.pointSizeF(), 5.9) << "never below three quarters of its size";
}

} // namespace
