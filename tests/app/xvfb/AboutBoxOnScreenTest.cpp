// The about box in the whole program, on a real display under a window manager, with real keys:
// its header lines are read-only lines holding the knowledge base's texts, padded with blanks to
// the width of their field; tabbed into, a header line still shows its text where it showed it,
// readable, with the highlight behind the letters only.
#include "ProgramOnScreen.h"

#include "../../support/LineOnScreen.h"
#include "../../support/RealInput.h"

#include "platform/gui/SingleLineEdit.h"

#include <QApplication>

namespace {

using namespace programtest;

class AboutBoxOnScreen : public ProgramOnScreen {};

TEST_F(AboutBoxOnScreen, AHeaderLineTabbedIntoShowsItsText)
{
    ASSERT_TRUE(testsupport::realKeys({"alt+h", "a"}));
    ASSERT_TRUE(waitFor([this] {
        gui::Window* about = m_driver.findWindow("_HELPABOUT");
        return about && QApplication::activeWindow() == about->frameWidget();
    }));
    gui::Window& about = m_driver.window("_HELPABOUT");
    QWidget* header = about.control("SINGLELINEEDIT1").widget();
    ASSERT_TRUE(about.control<gui::SingleLineEdit>("SINGLELINEEDIT1").text().endsWith(' '))
        << "the text is padded to the width of its field";

    QImage unfocused;
    std::optional<testsupport::Columns> before;
    ASSERT_TRUE(waitFor([&] {
        unfocused = testsupport::widgetOnScreen(*header);
        before = testsupport::letterColumns(unfocused);
        return before.has_value();
    }));
    // Tab from control to control until the first header line has the keys (Tab, Tab from where
    // the box starts).
    for (int tabs = 0; tabs < 12 && !header->hasFocus(); ++tabs) {
        QWidget* from = QApplication::focusWidget();
        ASSERT_TRUE(testsupport::realKeys({"Tab"}));
        ASSERT_TRUE(waitFor([from] { return QApplication::focusWidget() != from; }));
    }
    ASSERT_TRUE(header->hasFocus());

    const QColor highlight = header->palette().color(QPalette::Active, QPalette::Highlight);
    std::optional<testsupport::Columns> letters;
    std::optional<testsupport::Columns> highlighted;
    const bool shown = waitFor([&] {
        const QImage picture = testsupport::widgetOnScreen(*header);
        if (picture == unfocused)
            return false; // not yet drawn with the keys
        letters = testsupport::letterColumns(picture);
        highlighted = testsupport::columnsOfColour(picture, highlight);
        return letters && std::abs(letters->first - before->first) <= 1 && std::abs(letters->last - before->last) <= 1
            && highlighted && highlighted->first >= before->first - 4 && highlighted->last <= before->last + 4;
    });
    EXPECT_TRUE(shown) << "letters " << (letters ? letters->first : -1) << " to " << (letters ? letters->last : -1)
                       << " (before: " << before->first << " to " << before->last << "), highlight "
                       << (highlighted ? highlighted->first : -1) << " to " << (highlighted ? highlighted->last : -1);
    screenshot("about-box-header-tabbed-into");
    about.endWindow();
}

} // namespace
