/*
 * Checks resource lookup by name and the ImageList that holds pictures in numbered slots. Lookups
 * ignore case and, under the default policy, a missing name throws ResourceError; RunTimePolicy
 * turns that off for one scope so that a missing name yields a null picture instead. ImageList
 * numbers its slots from 1, scales each image to its size, returns null outside its range, and
 * fromStrip cuts one bitmap into equal tiles.
 */
#include "platform/gui/ImageList.h"
#include "platform/gui/Resources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Switches missing resources to the run-time policy for one test.
struct RunTimePolicy {
    RunTimePolicy() { gui::Resources::setMissingIsError(false); }
    // Sets the policy back to true unconditionally rather than restoring the earlier value, so the
    // tests rely on true being the default.
    ~RunTimePolicy() { gui::Resources::setMissingIsError(true); }
};

// Reads the middle pixel; for a 64×64 picture that is the pixel at (32, 32).
QRgb centre(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST(Resources, FindsAResourceByNameWithoutRegardToCase)
{
    // Three spellings of one name must all find the same 64×64 blue picture.
    for (const QString name : {"TestPicture", "TESTPICTURE", "testpicture"}) {
        const QPixmap picture = gui::Resources::bitmap(name);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture.size(), QSize(64, 64));
        EXPECT_EQ(centre(picture), qRgb(0, 0, 255));
    }
    const QIcon icon = gui::Resources::icon("TestIcon");
    ASSERT_FALSE(icon.isNull());
    // Only the first listed size is checked.
    EXPECT_EQ(icon.availableSizes().value(0), QSize(32, 32));
    EXPECT_FALSE(gui::Resources::path(gui::Resources::Kind::Clip, "testclip").isEmpty());
}

TEST(Resources, AnSvgIconHasTheSizeItIsDrawnFor)
{
    const QIcon icon = gui::Resources::icon("TestSvgIcon");
    ASSERT_FALSE(icon.isNull());
    // The SVG icon reports only the 16×16 size, but a 20×20 list still renders it, and its centre
    // stays green.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixel(8, 8), qRgb(0, 160, 0));
    gui::ImageList list(QSize(20, 20));
    list.add(icon);
    EXPECT_EQ(centre(list.pixmap(1)), qRgb(0, 160, 0));
}

TEST(Resources, TwoObjectsFromOneResourceShowTheSamePicture)
{
    EXPECT_EQ(gui::Resources::bitmap("TestPicture").toImage(),
              gui::Resources::bitmap("TestPicture").toImage());
}

TEST(Resources, AMissingResourceIsAClearErrorInTests)
{
    try {
        gui::Resources::icon("NOSUCHICON");
        FAIL() << "no error";
    } catch (const gui::ResourceError& error) {
        EXPECT_STREQ(error.what(), "No icon resource named \"NOSUCHICON\"");
    }
    // TestIcon exists only as an icon, so looking it up as a bitmap fails: the kind is part of the
    // lookup.
    EXPECT_THROW(gui::Resources::bitmap("TestIcon"), gui::ResourceError); // an icon, not a bitmap
    EXPECT_THROW(gui::Resources::bitmap(""), gui::ResourceError);
}

TEST(Resources, AMissingResourceIsABlankPictureAtRunTime)
{
    RunTimePolicy policy;
    EXPECT_TRUE(gui::Resources::icon("NOSUCHICON").isNull());
    EXPECT_TRUE(gui::Resources::bitmap("NOSUCHBITMAP").isNull());
}

TEST(ImageList, ScalesIconsToItsSizeAndNumbersThemFromOne)
{
    gui::ImageList list(QSize(20, 20));
    EXPECT_EQ(list.add(gui::Resources::icon("TestIcon")), 1);
    EXPECT_EQ(list.add(gui::Resources::bitmap("TestPicture")), 2);
    ASSERT_EQ(list.count(), 2);
    for (int position : {1, 2})
        EXPECT_EQ(list.pixmap(position).size(), QSize(20, 20));
    // The icon in slot 1 has a red centre while TestPicture is blue, so the slots keep the order
    // in which images were added.
    EXPECT_EQ(centre(list.pixmap(1)), qRgb(255, 0, 0));
    EXPECT_EQ(list.icon(1).availableSizes().value(0), QSize(20, 20));
    // Position 0 is below the range because numbering starts at 1.
    EXPECT_TRUE(list.pixmap(0).isNull());
    EXPECT_TRUE(list.pixmap(3).isNull());
    EXPECT_TRUE(list.icon(3).isNull());
}

TEST(ImageList, ABlankImageKeepsTheLaterPositions)
{
    // With no size given the slots come out 20×20. The blank icon still takes slot 1 as a
    // transparent image, so the next add returns 2.
    gui::ImageList list;
    list.add(QIcon());
    EXPECT_EQ(list.add(gui::Resources::icon("TestIcon")), 2);
    EXPECT_EQ(list.pixmap(1).size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(centre(list.pixmap(1))), 0);
}

TEST(ImageList, CutsAStripIntoItsImages)
{
    // TestStrip is cut into 16×16 tiles, and the four centre colours are checked in slot order.
    const gui::ImageList strip =
        gui::ImageList::fromStrip(gui::Resources::bitmap("TestStrip"), QSize(16, 16));
    ASSERT_EQ(strip.count(), 4);
    EXPECT_EQ(centre(strip.pixmap(1)), qRgb(255, 0, 0));
    EXPECT_EQ(centre(strip.pixmap(2)), qRgb(0, 160, 0));
    EXPECT_EQ(centre(strip.pixmap(3)), qRgb(0, 0, 255));
    EXPECT_EQ(centre(strip.pixmap(4)), qRgb(255, 255, 0));
}

} // namespace
