// Every registered window template, built and shown on the real X platform: what the reader
// sees of its controls. A drop-down combo box is one line tall; controls do not overlap unless
// the template means them to; every caption and fixed text shows whole at the size the window
// uses, in the window's one font; every control lies inside its window. Long data in its edits
// and lists leaves a window as it is, within a screen of 1024 x 768.
#include "../../support/FrameExtents.h"
#include "EveryTemplate.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/Control.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Controls that a template lays over one another on purpose: (template, control, control).
const std::set<std::tuple<std::string, std::string, std::string>>& placedOverEachOther()
{
    static const std::set<std::tuple<std::string, std::string, std::string>> pairs = {
        // The next-options dialog's fourth choice is a unit taller than its row and reaches into
        // the fifth's; each caption stands in the middle of its box, a full line apart.
        {"NextOptions", "RADIOBUTTON4", "RADIOBUTTON5"},
    };
    return pairs;
}

bool isFrame(const gui::Control& control)
{
    return dynamic_cast<const gui::GroupBox*>(&control) != nullptr;
}

// What the reader sees of a control: a fixed text is only its text (its box is clear where the
// text does not reach, as the lines of a paragraph lie in boxes taller than a line); any other
// control is its whole rectangle.
QRect seen(const gui::Control& control)
{
    const auto* fixed = dynamic_cast<const gui::FixedText*>(&control);
    auto* label = fixed ? qobject_cast<QLabel*>(control.widget()) : nullptr;
    if (!label)
        return control.geometry();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box = control.geometry();
    return label->fontMetrics().boundingRect(box, flags, label->text()).intersected(box);
}

class TemplateLayout : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        gui::registerAll();
        gui::controlkinds::add<templatetest::BrowserStandIn>("WebBrowser");
        const gui::Template& t = gui::templates::get(GetParam());
        if (t.style & gui::style::Child) {
            // A page lives in a window of its owner; here a plain one of the page's size.
            hosts_.push_back(gui::Template{"PageHost", "", 0, 0, t.width, t.height, t.font, gui::style::None, {}});
            host_ = new gui::DataWindow(nullptr, hosts_.back());
            window_ = new gui::DataWindow(host_, t);
            window_->build();
            window_->surface()->show();
            host_->show();
        } else {
            window_ = new gui::DataWindow(nullptr, t);
            window_->show();
        }
        QWidget* top = window_->surface()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    }

    // A second window of the template, shown as SetUp shows the first, with DATA put into every
    // edit and list before it is shown, as a window fills them while it is built. Answers the
    // window; HOST is the window it lies in (itself when it is no page).
    gui::Window* openWithData(const QString& data, gui::Window*& host)
    {
        const gui::Template& t = gui::templates::get(GetParam());
        gui::Window* window = nullptr;
        if (t.style & gui::style::Child) {
            host = new gui::DataWindow(nullptr, hosts_.back());
            window = new gui::DataWindow(host, t);
        } else {
            window = host = new gui::DataWindow(nullptr, t);
        }
        window->build();
        for (gui::Control* control : window->controls()) {
            if (auto* edit = dynamic_cast<gui::SingleLineEdit*>(control))
                edit->setText(data);
            else if (auto* list = dynamic_cast<gui::ListBox*>(control))
                list->fill({data, data.left(40), data});
            else if (auto* combo = dynamic_cast<gui::ComboBox*>(control))
                combo->fill({data, data.left(40)});
            else if (auto* rich = dynamic_cast<gui::RichEdit*>(control))
                rich->setValue(data);
        }
        if (host != window)
            window->surface()->show();
        host->show();
        return window;
    }

    void TearDown() override
    {
        (host_ ? host_ : window_)->destroy();
        gui::Window::freeDestroyed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<gui::Control*> shownControls() const
    {
        std::vector<gui::Control*> shown;
        for (gui::Control* control : window_->controls())
            if (control->isVisible())
                shown.push_back(control);
        return shown;
    }

    static std::deque<gui::Template> hosts_;
    gui::Window* host_ = nullptr;
    gui::Window* window_ = nullptr;
};

std::deque<gui::Template> TemplateLayout::hosts_;

TEST_P(TemplateLayout, ADropDownComboBoxIsOneLineTallWhenClosed)
{
    for (gui::Control* control : window_->controls()) {
        auto* combo = dynamic_cast<gui::ComboBox*>(control);
        if (!combo)
            continue;
        const int line = combo->combo()->sizeHint().height();
        EXPECT_LE(combo->geometry().height(), line) << combo->name().toStdString();
        EXPECT_LT(combo->geometry().height(), 2 * combo->combo()->fontMetrics().height()) << combo->name().toStdString();
    }
}

TEST_P(TemplateLayout, NoControlOverlapsAnotherUnlessTheTemplatePlacesItSo)
{
    const std::vector<gui::Control*> shown = shownControls();
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            gui::Control& a = *shown[i];
            gui::Control& b = *shown[j];
            const QRect common = seen(a).intersected(seen(b));
            if (common.isEmpty())
                continue;
            // A group box frames the controls inside it.
            if ((isFrame(a) && a.geometry().contains(b.geometry())) || (isFrame(b) && b.geometry().contains(a.geometry())))
                continue;
            const std::string first = a.name().toStdString();
            const std::string second = b.name().toStdString();
            if (placedOverEachOther().count({GetParam(), first, second}) || placedOverEachOther().count({GetParam(), second, first}))
                continue;
            ADD_FAILURE() << first << " and " << second << " overlap: " << common.width() << "x" << common.height()
                          << " pixels";
        }
}

TEST_P(TemplateLayout, EveryTextShowsWholeInTheWindowsOneFont)
{
    const QFont font = window_->surface()->font();
    for (gui::Control* control : shownControls()) {
        const std::string name = control->name().toStdString();
        EXPECT_LE(control->textCrowding(), 1.0) << name << " \"" << control->caption().toStdString() << "\" is cut";
        if (dynamic_cast<gui::FixedText*>(control) || control->textCrowding() > 0) {
            const QFontInfo info(control->widget()->font());
            EXPECT_EQ(info.family(), QFontInfo(font).family()) << name;
            EXPECT_EQ(info.pointSizeF(), QFontInfo(font).pointSizeF()) << name;
        }
    }
}

TEST_P(TemplateLayout, EveryControlLiesInsideItsWindow)
{
    const QRect canvas = window_->surface()->rect();
    for (gui::Control* control : window_->controls()) {
        const QRect place = seen(*control);
        EXPECT_TRUE(canvas.contains(place))
            << control->name().toStdString() << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
            << place.height() << " in " << canvas.width() << "x" << canvas.height();
    }
}

// Data never grows a window: an edit scrolls sideways, a list scrolls. The window keeps the size
// its template's own texts give it, lies within a 1024 x 768 screen, and holds every control.
TEST_P(TemplateLayout, LongDataLeavesTheWindowAsItIsWithinTheScreen)
{
    // 160 characters, some outside ASCII, with no room to break a line.
    QString data;
    while (data.size() < 160)
        data += QString::fromUtf8("Ärger-über-Straße–naïve-café-½-Velmoran®-");
    data.truncate(160);

    gui::Window* host = nullptr;
    gui::Window* window = openWithData(data, host);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host->frameWidget()));
    QWidget* top = host->frameWidget();
    QWidget* shortTop = (host_ ? host_ : window_)->frameWidget();
    EXPECT_EQ(window->unitsScale(), window_->unitsScale());
    EXPECT_EQ(window->surface()->size(), window_->surface()->size());
    EXPECT_EQ(top->size(), shortTop->size());
    // With what the window manager puts around it (a window without caption has nothing).
    QSize framed = top->size();
    if (!(top->windowFlags() & Qt::FramelessWindowHint)) {
        const std::optional<QMargins> extents = testsupport::frameExtents(*top);
        ASSERT_TRUE(extents.has_value()) << "the window manager did not frame the window";
        framed = framed.grownBy(*extents);
    }
    EXPECT_LE(framed.width(), 1024) << "framed " << framed.width() << " wide";
    EXPECT_LE(framed.height(), 768) << "framed " << framed.height() << " high";
    const QRect canvas = window->surface()->rect();
    for (gui::Control* control : window->controls()) {
        const QRect place = seen(*control);
        EXPECT_TRUE(canvas.contains(place)) << control->name().toStdString() << " at " << place.x() << ","
                                            << place.y() << " " << place.width() << "x" << place.height();
    }
    host->destroy();
}

INSTANTIATE_TEST_SUITE_P(Every, TemplateLayout, testing::ValuesIn(templatetest::registeredTemplates()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
