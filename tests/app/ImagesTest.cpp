// The icon and bitmap classes: each makes its own resource's picture, afresh every time.

#include "AppTestSupport.h"

#include "app/Images.h"


#include <functional>

namespace {

// One row per image class, with the exact size its picture must have.
struct Picture {
    const char* className;
    std::function<QPixmap()> make; // the picture an object of the class shows
    QSize size;
};

template <class IconClass>
std::function<QPixmap()> icon(int side)
{
    // Makes a new icon object on every call and asks it for a square pixmap of the given side.
    return [side] { return IconClass().pixmap(side, side); };
}

template <class BitmapClass>
std::function<QPixmap()> bitmap()
{
    // Makes a new bitmap object on every call and turns it into a QPixmap.
    return [] { return QPixmap(BitmapClass()); };
}

TEST(ImageClasses, EachShowsItsResourceAtItsSize)
{
    // The window classes are registered before any image object is made.
    app::registerAppWindows();
    using namespace app;
    // Icons are asked for at 16 or 32 pixels. Bitmaps keep their own size, such as the 24-pixel
    // pictures or RIBBON's 64 by 16 strip.
    const std::vector<Picture> pictures = {
        {"FACES_BITMAP", bitmap<FACES_BITMAP>(), {64, 64}},
        {"PHASES", icon<PHASES>(32), {32, 32}},
        {"TOPICS", icon<TOPICS>(32), {32, 32}},
        {"FEW", icon<FEW>(32), {32, 32}},
        {"FOLDCLOS", icon<FOLDCLOS>(32), {32, 32}},
        {"FLTIMAGE", icon<FLTIMAGE>(16), {16, 16}},
        {"DARKBLUE", icon<DARKBLUE>(16), {16, 16}},
        {"VORNSMAL", icon<VORNSMAL>(16), {16, 16}},
        {"RIBBFLT", bitmap<RIBBFLT>(), {16, 16}},
        {"RIBBNEXT", bitmap<RIBBNEXT>(), {16, 16}},
        {"NEXTROBUST", icon<NEXTROBUST>(16), {16, 16}},
        {"RIBBJRL", bitmap<RIBBJRL>(), {16, 16}},
        {"FLTROBUST", icon<FLTROBUST>(32), {32, 32}},
        {"FOLDOPEN", icon<FOLDOPEN>(32), {32, 32}},
        {"NEXT32", icon<NEXT32>(32), {32, 32}},
        {"TRACE", icon<TRACE>(16), {16, 16}},
        {"JRL32BM", bitmap<JRL32BM>(), {32, 32}},
        {"JRL32", icon<JRL32>(32), {32, 32}},
        {"FLT32BM", bitmap<FLT32BM>(), {32, 32}},
        {"NEXT32BM", bitmap<NEXT32BM>(), {32, 32}},
        {"FREQ24BM", bitmap<FREQ24BM>(), {24, 24}},
        {"CLIP32BM", bitmap<CLIP32BM>(), {32, 32}},
        {"FUTURE24BM", bitmap<FUTURE24BM>(), {24, 24}},
        {"FREQ16", icon<FREQ16>(16), {16, 16}},
        {"RIBBURL", bitmap<RIBBURL>(), {16, 16}},
        {"RIBBON", bitmap<RIBBON>(), {64, 16}},
        {"URL32BM", bitmap<URL32BM>(), {32, 32}},
        {"DISCIP2", icon<DISCIP2>(32), {32, 32}},
        {"JRL16", icon<JRL16>(16), {16, 16}},
        {"DISCIP16", icon<DISCIP16>(16), {16, 16}},
    };
    // Thirty classes in all; the count catches a row that was dropped.
    ASSERT_EQ(pictures.size(), 30u);
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.className);
        const QPixmap first = picture.make();
        const QPixmap second = picture.make(); // a new object from the same resource
        ASSERT_FALSE(first.isNull());
        // An icon asked for a given side must come out at exactly that size.
        EXPECT_EQ(first.size(), picture.size);
        // Two separate objects must give the same pixels. The pixmaps are compared as QImage,
        // because QPixmap has no pixel comparison.
        EXPECT_EQ(first.toImage(), second.toImage());
    }
}

} // namespace
