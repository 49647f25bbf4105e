// A read-only line the reader tabs into, on a real display under a window manager, with real Tab
// keys: the screen shows its text where it showed it before, readable, with the highlight behind
// the letters only, whatever blanks pad the text and whatever colours the program gave the line.
#include "../../../support/LineOnScreen.h"
#include "../../../support/RealInput.h"

#include "platform/gui/Color.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace gui;

// The lines as a window lays them out: read-only, a button before them. The first two have no
// border, as the about box's header lines; the last one has, so that the screen shows when it
// has the keys (its border is drawn so) though nothing else changes.
const Template& linesTemplate()
{
    static const Template lines{"ReadOnlyLines", "Read-only lines", 20, 20, 220, 70, {"MS Sans Serif", 8}, style::None,
                                {
                                    {100, "OKBUTTON", kind::PushButton, "&OK", 8, 50, 50, 14},
                                    {101, "PADDED", kind::SingleLineEdit, "", 8, 8, 200, 12, style::ReadOnly},
                                    {102, "COLOURED", kind::SingleLineEdit, "", 8, 20, 200, 12, style::ReadOnly},
                                    {103, "BLANKS", kind::SingleLineEdit, "", 8, 32, 200, 12, style::ReadOnly},
                                }};
    return lines;
}

class READONLYLINES final : public DataWindow {
public:
    READONLYLINES() : DataWindow(nullptr, linesTemplate())
    {
        init();
        for (const char* name : {"PADDED", "COLOURED"})
            if (auto* line = qobject_cast<QLineEdit*>(control(name).widget()))
                line->setFrame(false);
    }
};

// A text as the tables give it: padded with blanks to the width of its field.
QString padded(const QString& text)
{
    constexpr int kFieldWidth = 160;
    return text + QString(kFieldWidth - text.size(), QLatin1Char(' '));
}

TEST(ReadOnlyLine, TabbedIntoItShowsItsTextWhereItWasWithTheHighlightBehindTheLettersOnly)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    registerAll();
    auto* window = new READONLYLINES;
    struct Case {
        const char* meaning;
        const char* line;
        QString text;
        int border; // the pixels of the line's border: what is inside it holds the text
    };
    const Case cases[] = {
        {"a text padded with blanks", "PADDED", padded(QString::fromUtf8("Velmoran\u00AE 1.7 for Linux")), 0},
        {"a padded text in colours the program set", "COLOURED", padded("Blue letters on white"), 0},
        {"blanks only, in a border", "BLANKS", padded(""), 3},
    };
    for (const Case& c : cases)
        window->control<SingleLineEdit>(c.line).setText(c.text);
    window->control("COLOURED").setTextColor(predefinedColor(color::Blue));
    window->control("COLOURED").setBackground(predefinedColor(color::White));
    window->show();
    QWidget* top = window->frameWidget();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    window->control("OKBUTTON").setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->control("OKBUTTON").hasFocus(); }));

    const QColor highlight = top->palette().color(QPalette::Active, QPalette::Highlight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        QWidget* line = window->control(c.line).widget();
        // Where the screen shows the letters before the line has the keys.
        QImage unfocused;
        std::optional<testsupport::Columns> before;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            unfocused = testsupport::widgetOnScreen(*line);
            before = testsupport::letterColumns(testsupport::widgetOnScreen(*line, c.border));
            return before.has_value() == !c.text.trimmed().isEmpty();
        }));

        ASSERT_TRUE(testsupport::realKeys({"Tab"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return line->hasFocus(); }));
        std::optional<testsupport::Columns> letters;
        std::optional<testsupport::Columns> highlighted;
        const bool shown = QTest::qWaitFor([&] {
            if (testsupport::widgetOnScreen(*line) == unfocused)
                return false; // the line is not yet drawn with the keys
            const QImage picture = testsupport::widgetOnScreen(*line, c.border);
            letters = testsupport::letterColumns(picture);
            highlighted = testsupport::columnsOfColour(picture, highlight);
            if (!before)
                return !letters && !highlighted; // nothing to read, and no bar of selected blanks
            // The letters where they were (give or take the edge of a glyph drawn light on the
            // highlight), and the highlight behind them and nowhere else.
            return letters && std::abs(letters->first - before->first) <= 1 && std::abs(letters->last - before->last) <= 1
                && highlighted && highlighted->first >= before->first - 4 && highlighted->last <= before->last + 4;
        });
        EXPECT_TRUE(shown) << "letters " << (letters ? letters->first : -1) << " to " << (letters ? letters->last : -1)
                           << " (before: " << (before ? before->first : -1) << " to " << (before ? before->last : -1)
                           << "), highlight " << (highlighted ? highlighted->first : -1) << " to "
                           << (highlighted ? highlighted->last : -1);
        if (c.text.startsWith("Velmoran")) {
            QDir().mkpath(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts"));
            const QRect frame = top->frameGeometry();
            top->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(QStringLiteral(VELMORAN_BINARY_DIR "/artifacts/read-only-line-tabbed-into.png"));
        }
    }
    window->destroy();
    Window::freeDestroyed();
}

} // namespace
