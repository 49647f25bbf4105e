// Return and Enter in every window template that has a default push button, built as a data
// window and as a dialog, on a real display with real keys: from an edit, a list or another
// control that does not take the key itself they press the default button; a focused push button
// is pressed itself; a multi-line edit keeps the key and nothing is pressed.
#include "EveryTemplate.h"

#include "../../support/RealInput.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/DialogWindow.h"
#include "platform/gui/Names.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Style.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

enum class Flavour { Data, Dialog };

struct Case {
    std::string templateName;
    Flavour flavour;
};

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.templateName + (info.param.flavour == Flavour::Data ? "_AsDataWindow" : "_AsDialog");
}

const gui::ControlSpec* defaultButtonOf(const gui::Template& t)
{
    for (const gui::ControlSpec& spec : t.controls)
        if ((spec.style & gui::style::DefaultButton) && gui::canonicalName(spec.kind) == "PUSHBUTTON")
            return &spec;
    return nullptr;
}

// Every template with a default push button: as a data window, and (but for pages) as a dialog.
std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const std::string& name : templatetest::registeredTemplates()) {
        const gui::Template& t = gui::templates::get(name);
        if (!defaultButtonOf(t))
            continue;
        all.push_back({name, Flavour::Data});
        if (!(t.style & gui::style::Child))
            all.push_back({name, Flavour::Dialog});
    }
    return all;
}

// Counts the Return keys released: once the release has come, the press before it has been dealt
// with whole.
class ReturnReleases final : public QObject {
public:
    ReturnReleases() { qApp->installEventFilter(this); }
    ~ReturnReleases() override { qApp->removeEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && watched->isWidgetType() && !static_cast<QKeyEvent*>(event)->isAutoRepeat()
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return && watched == QApplication::focusWidget())
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

bool isMultiLine(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

class DefaultButton : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        gui::registerAll();
        gui::controlkinds::add<templatetest::BrowserStandIn>("WebBrowser");
        const gui::Template& t = gui::templates::get(GetParam().templateName);
        if (t.style & gui::style::Child) {
            // A page lives in a window of its owner; here a plain one of the page's size.
            host_ = std::make_unique<gui::Template>(
                gui::Template{"PageHost", "", 0, 0, t.width, t.height, t.font, gui::style::None, {}});
            hostWindow_ = new gui::DataWindow(nullptr, *host_);
            window_ = new gui::DataWindow(hostWindow_, t);
            window_->build();
            window_->surface()->show();
            hostWindow_->show();
        } else if (GetParam().flavour == Flavour::Dialog) {
            window_ = new gui::DialogWindow(nullptr, t, gui::Modality::Modeless);
            window_->show();
        } else {
            window_ = new gui::DataWindow(nullptr, t);
            window_->show();
        }
        QWidget* top = window_->surface()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        // Every push button says when it is pressed; the default button is enabled.
        for (gui::Control* control : window_->controls())
            if (auto* button = dynamic_cast<gui::PushButton*>(control)) {
                const QString name = button->name();
                window_->on(name.toStdString(), [this, name] { pressed_.push_back(name); });
            }
        defaultButton_ = &window_->control<gui::PushButton>(defaultButtonOf(t)->name);
        defaultButton_->enable();
    }

    void TearDown() override
    {
        for (gui::Window* window : {hostWindow_, window_})
            if (window)
                window->destroy();
        gui::Window::freeDestroyed();
    }

    // The first control on show that takes the focus and is of a kind the test wants.
    gui::Control* firstControl(const std::function<bool(gui::Control&)>& wanted) const
    {
        for (gui::Control* control : window_->controlsById()) {
            QWidget* widget = control->widget();
            if (widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
                && wanted(*control))
                return control;
        }
        return nullptr;
    }

    // Puts the focus on the control, presses Return as the reader does, and answers the buttons
    // that were pressed.
    std::vector<QString> returnOn(gui::Control& control)
    {
        pressed_.clear();
        control.setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return control.hasFocus(); })) << control.name().toStdString();
        ReturnReleases releases;
        EXPECT_TRUE(testsupport::realKeys({"Return"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return releases.count() > 0; })) << "the key never came";
        QCoreApplication::processEvents();
        return pressed_;
    }

    std::unique_ptr<gui::Template> host_;
    gui::Window* hostWindow_ = nullptr;
    gui::Window* window_ = nullptr;
    gui::PushButton* defaultButton_ = nullptr;
    std::vector<QString> pressed_;
};

TEST_P(DefaultButton, ReturnPressesTheDefaultButtonButNotFromAButtonOrAMultiLineEdit)
{
    const QString defaultName = defaultButton_->name();
    // From a control that does not take Return itself: an edit, a list, a box, a tree.
    if (gui::Control* other = firstControl([](gui::Control& c) {
            return !dynamic_cast<gui::PushButton*>(&c) && !isMultiLine(c.widget());
        })) {
        EXPECT_EQ(returnOn(*other), std::vector<QString>{defaultName}) << "from " << other->name().toStdString();
    }

    // From the default button itself, and from another push button: that one.
    EXPECT_EQ(returnOn(*defaultButton_), std::vector<QString>{defaultName});
    if (gui::Control* button = firstControl([this](gui::Control& c) {
            return dynamic_cast<gui::PushButton*>(&c) && &c != defaultButton_;
        })) {
        EXPECT_EQ(returnOn(*button), std::vector<QString>{button->name()});
    }

    // From a multi-line edit: nothing.
    if (gui::Control* text = firstControl([](gui::Control& c) { return isMultiLine(c.widget()); })) {
        EXPECT_EQ(returnOn(*text), std::vector<QString>{}) << "from " << text->name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, DefaultButton, testing::ValuesIn(cases()), caseName);

} // namespace
