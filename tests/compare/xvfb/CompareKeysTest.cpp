// A compare view just opened from the picker, on a real display under a window manager: the
// buttons of the page on show answer their keys (Alt and the underlined letter) at once, wherever
// the focus stands in the view, and only the page on show answers them. Keys and clicks are real
// input through the X server.
// (The table fixture comes first: it names a variable as Qt names a keyword.)
#include "ViewFixture.h"

#include "../../support/RealInput.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/PROBEYIELDALT.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/TabControl.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>

namespace {

using comparetest::ViewFixture;

class CompareKeys : public ViewFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ViewFixture::SetUp();
        main_ = m_frame->mainWindow();
        main_->resize(1000, 720);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
        main_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    }

    // Opens the picker and double-clicks line LINE of its scan list; answers the view it opens.
    compare::PROBEYIELDALT* openFromPicker(int line)
    {
        m_frame->command("PTDATAWINDOW");
        gui::Window& scan = m_driver.window("TABCONTROL1_PAGE1");
        QListWidget* list = scan.control<gui::ListBox>("SCANLIST").list();
        if (!QTest::qWaitFor([&] { return list->isVisible() && list->count() >= line; }))
            return nullptr;
        const QPoint at = list->viewport()->mapToGlobal(list->visualItemRect(list->item(line - 1)).center());
        if (!testsupport::realClick(at, 2))
            return nullptr;
        compare::PROBEYIELDALT* view = nullptr;
        const bool active = QTest::qWaitFor([&] {
            view = dynamic_cast<compare::PROBEYIELDALT*>(m_driver.findWindow("PROBEYIELDALT"));
            return view && m_frame->activeChild() == view && QApplication::activeWindow() == main_;
        });
        EXPECT_TRUE(active) << "the compare view did not become the frame's active child in the active window";
        return view;
    }

    std::string position(gui::Window& page) { return m_driver.shown(page, "SINGLELINEEDIT2").toStdString(); }

    QMainWindow* main_ = nullptr;
};

TEST_F(CompareKeys, AViewJustOpenedFromThePickerAnswersItsPagesKeys)
{
    compare::PROBEYIELDALT* view = openFromPicker(1); // "Alpha": four focused members, two fuzzy
    ASSERT_NE(view, nullptr);
    gui::Window& focused = view->focusedPage();
    gui::Window& fuzzy = view->fuzzyPage();
    ASSERT_EQ(position(focused), "Member 1 of 4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused.controlHasFocus(); }))
        << "the focus starts on a control of the page on show";

    // Alt+N: the next member, and the page's own rule puts the focus on its list of metaphors.
    ASSERT_TRUE(testsupport::realKeys({"alt+n"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return position(focused) == "Member 2 of 4"; })) << position(focused);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused.control("COMBOBOXFOCUSED").hasFocus(); }));

    // Alt+S: "So What!" of the member on show.
    ASSERT_TRUE(testsupport::realKeys({"alt+s"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_driver.findWindow("SOWHATFOCUSED") != nullptr; }))
        << "no observations dialog";
    if (gui::Window* soWhat = m_driver.findWindow("SOWHATFOCUSED"))
        soWhat->endWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == main_; }));

    // The fuzzy page on show: its keys answer, the focused page's no longer do.
    ASSERT_TRUE(testsupport::realKeys({"alt+z"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fuzzy.isVisible(); }));
    ASSERT_EQ(position(fuzzy), "Member 1 of 2");
    ASSERT_TRUE(testsupport::realKeys({"alt+n"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return position(fuzzy) == "Member 2 of 2"; })) << position(fuzzy);
    EXPECT_EQ(position(focused), "Member 2 of 4") << "the page not on show keeps its member";
}

// Keys reach only the view that is active: with two views open, the one behind keeps its member.
TEST_F(CompareKeys, OnlyTheActiveViewAnswersTheKeys)
{
    compare::PROBEYIELDALT* first = openFromPicker(1);
    ASSERT_NE(first, nullptr);
    compare::PROBEYIELDALT* second = nullptr;
    m_frame->command("PTDATAWINDOW");
    {
        gui::Window& scan = m_driver.window("TABCONTROL1_PAGE1");
        QListWidget* list = scan.control<gui::ListBox>("SCANLIST").list();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        ASSERT_TRUE(testsupport::realClick(list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).center()), 2));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (gui::Window* window : m_driver.windows("PROBEYIELDALT"))
                if (window != first)
                    second = dynamic_cast<compare::PROBEYIELDALT*>(window);
            return second && m_frame->activeChild() == second && QApplication::activeWindow() == main_;
        }));
    }
    ASSERT_TRUE(testsupport::realKeys({"alt+n"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return position(second->focusedPage()) == "Member 2 of 4"; }))
        << position(second->focusedPage());
    EXPECT_EQ(position(first->focusedPage()), "Member 1 of 4");
}

} // namespace
