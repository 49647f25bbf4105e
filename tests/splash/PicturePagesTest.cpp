// The welcome page of the first run and the conversation page of the 31st.
#include "Sheets.h"

#include "platform/gui/FixedBitmap.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/Font.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "splash/CONVERSATION.h"
#include "splash/FIRST.h"
#include "splash/OneLineText.h"
#include "splash/SplashWindows.h"

#include <QLabel>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

class PicturePages : public ::testing::Test {
protected:
    // Registering the splash classes first lets windowclasses::create build FIRST and CONVERSATION
    // by name.
    PicturePages() { splash::registerSplashWindows(); }

    template <class Page>
    Page& make(std::string_view className)
    {
        // A name that builds nothing, or builds a window of another class, becomes null here and
        // throws with that name.
        auto* page = dynamic_cast<Page*>(gui::windowclasses::create(className, nullptr));
        if (!page)
            throw std::runtime_error("no page " + std::string(className));
        return *page;
    }

    gui::testing::Driver driver_;
};

// Converts a box in dialog units into pixels with the units of the page's template font, so the
// expected geometry follows whatever font the template gives.
QRect pixels(const gui::Window& page, int x, int y, int width, int height)
{
    return gui::DialogUnits(page.windowTemplate()->qfont()).rect(x, y, width, height);
}

TEST_F(PicturePages, TheWelcomePageSaysWhatItSaysInItsFonts)
{
    struct Line {
        int id;
        const char* name;
        QRect box;
        const char* text;
        int points;
    };
    // Each row holds a control id, a control name, its box in dialog units, its exact text and its
    // point size. The ids do not follow the order of the lines on the page.
    const Line lines[] = {
        {111, "FIXEDTEXT1", {22, 11, 100, 12}, "Welcome . . .", 12},
        {110, "FIXEDTEXT2", {24, 29, 167, 12}, "to your first conversation with Velmoran\u00AE", 10},
        {107, "FIXEDTEXT3", {6, 61, 253, 12}, "Velmoran\u00AE provides the connective fabric between and among the most", 8},
        {106, "FIXEDTEXT4", {6, 73, 238, 13}, "significant nuggets of wisdom in the Western World.  It has already located", 8},
        {105, "FIXEDTEXT5", {6, 86, 253, 12}, "these and computed their relationships.", 8},
        {104, "FIXEDTEXT7", {6, 97, 226, 13}, "Contextual and meaning-centered probes guide your inquiry to reduce", 8},
        {103, "FIXEDTEXT8", {6, 110, 253, 12}, "guessing an author's vocabulary.", 8},
        {102, "FIXEDTEXT9", {6, 122, 228, 12}, "Illustrated help is available from the question mark button or Help menu.", 8},
        {112, "FIXEDTEXT17", {6, 160, 224, 12}, "Initial loading takes a little time, so don't interrupt.", 8},
    };
    auto& page = make<splash::FIRST>("FIRST");
    const sheet::Page row = sheet::page("FIRST");
    EXPECT_EQ(page.name(), "FIRST");
    EXPECT_EQ(page.caption(), "");
    // The sheet row's rect is checked in two halves: a rect at the origin gives the expected size,
    // and a zero-size rect gives the expected origin.
    EXPECT_EQ(page.size(), pixels(page, 0, 0, row.rect.width(), row.rect.height()).size());
    EXPECT_EQ(page.origin(), pixels(page, row.rect.x(), row.rect.y(), 0, 0).topLeft());
    EXPECT_FALSE(page.surface()->autoFillBackground()) << "the page keeps the dialog colours";

    // Every line must use the family of a default gui::Font; only the point size differs from line
    // to line.
    const QString family = gui::Font{}.toQFont().family();
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        auto& text = page.control<gui::FixedText>(line.name);
        EXPECT_EQ(text.id(), line.id);
        EXPECT_EQ(text.caption(), QString::fromUtf8(line.text));
        EXPECT_EQ(text.label().caption, text.caption());
        const QFont font = text.widget()->font();
        EXPECT_EQ(font.family(), family);
        EXPECT_EQ(font.pointSize(), line.points);
        EXPECT_FALSE(font.italic());
        EXPECT_FALSE(text.widget()->autoFillBackground());
        // Without wrapping, each text has to fit on a single line, which the width checks below
        // test.
        EXPECT_FALSE(static_cast<QLabel*>(text.widget())->wordWrap());
        // The box the template gives, or run on to the page's edge where the text needs it:
        // every text is seen whole.
        const QRect box = text.geometry();
        const QRect given = pixels(page, line.box.x(), line.box.y(), line.box.width(), line.box.height());
        EXPECT_EQ(box.topLeft(), given.topLeft());
        EXPECT_EQ(box.height(), given.height());
        EXPECT_GE(box.width(), given.width());
        // The text width may not exceed the visible span, which runs from the box's left edge to
        // its right edge, cut at the page width. Qt's right() is inclusive, so 1 is added to make
        // it an exclusive edge.
        EXPECT_LE(splash::textWidth(text), std::min(box.right() + 1, page.size().width()) - box.left());
    }
}

TEST_F(PicturePages, TheWelcomePictureTakesTheHiddenFramesPlace)
{
    auto& page = make<splash::FIRST>("FIRST");
    auto& frame = page.control<gui::GroupBox>("FRAMEONLY");
    auto& picture = page.control<gui::FixedBitmap>("FIXEDBITMAP1");
    // The frame keeps its template box of 198,12 at 45 by 44 dialog units, and the picture must
    // occupy exactly that rectangle.
    EXPECT_EQ(frame.geometry(), pixels(page, 198, 12, 45, 44));
    EXPECT_EQ(picture.geometry(), frame.geometry());
    EXPECT_EQ(picture.label().caption, "Faces");
    EXPECT_FALSE(picture.picture().isNull());
    EXPECT_EQ(frame.caption(), "");

    // After show(3) the page and the picture are visible, while the frame widget stays hidden.
    page.show(3);
    EXPECT_TRUE(page.isVisible());
    EXPECT_FALSE(frame.widget()->isVisible()) << "the frame is never seen";
    EXPECT_TRUE(picture.widget()->isVisible());
}

TEST_F(PicturePages, TheConversationPageShowsThePictureAlone)
{
    auto& page = make<splash::CONVERSATION>("CONVERSATION");
    const sheet::Page row = sheet::page("CONVERSATION");
    EXPECT_EQ(page.name(), "CONVERSATION");
    EXPECT_EQ(page.label().caption, "");
    EXPECT_EQ(page.caption(), "");
    EXPECT_EQ(page.size(), pixels(page, 0, 0, row.rect.width(), row.rect.height()).size());
    EXPECT_FALSE(page.surface()->autoFillBackground());
    // The picture is the page's only control; any further control fails here before the picture
    // checks.
    ASSERT_EQ(page.controls().size(), 1u);

    gui::FixedBitmap& picture = page.picture();
    EXPECT_EQ(picture.id(), 100);
    EXPECT_EQ(picture.name(), "FIXEDBITMAP1");
    EXPECT_EQ(picture.label().caption, "Faces");
    ASSERT_FALSE(picture.picture().isNull());
    // The bitmap sizes its control: the whole picture with its edge, from the top left.
    EXPECT_EQ(picture.geometry().topLeft(), QPoint(0, 0));
    // These are only lower bounds: the control may exceed the image by its edge but never be
    // smaller than it.
    EXPECT_GE(picture.geometry().width(), picture.picture().width());
    EXPECT_GE(picture.geometry().height(), picture.picture().height());
}

} // namespace
