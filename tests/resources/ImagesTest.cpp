// Every picture that the resource table in src/resources/README.md lists loads by its name,
// at its size, and strips and clips hold their images; every compiled-in picture is listed.
#include "platform/gui/ImageList.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ToolBar.h"
#include "resources/ImageResources.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Sizes in failure messages as "32 x 32".
void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace {

// One row of the README resource table, with its size and counts taken from the third column.
struct Row {
    QString name;
    QString kind; // icon, bitmap, strip or clip
    QSize size;
    // Stays 1 for icons and bitmaps; a strip or clip whose text gives no count gets 0.
    int images = 1; // images of a strip, frames of a clip
    // Set only for clips; 0 when the text gives no rate.
    int framesPerSecond = 0;
};

// Reads the first "W × H" (with the multiplication sign) at or after FROM. For example, "32 × 32"
// gives QSize(32, 32); no match gives an invalid QSize, which TheTableListsThePictures reports.
QSize sizeIn(const QString& text, int from = 0)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+) × (\\d+)"));
    const QRegularExpressionMatch m = pattern.match(text, from);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// Answers the number just before WORD; for example, "4 images" with the word "images" gives 4. The
// result is 0 when nothing matches. WORD becomes part of the pattern as it stands.
int numberBefore(const QString& text, const QString& word)
{
    const QRegularExpression pattern(QStringLiteral("(\\d+) %1").arg(word));
    const QRegularExpressionMatch m = pattern.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The rows of the table "| `NAME` | kind | size | use |".
std::vector<Row> readTable()
{
    QFile file(QStringLiteral(VELMORAN_SOURCE_DIR "/src/resources/README.md"));
    // An unreadable table gives no rows, which the size check in TheTableListsThePictures reports.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Row> rows;
    static const QRegularExpression rowPattern(
        QStringLiteral("^\\| `([^`]+)` \\| (icon|bitmap|strip|clip) \\| ([^|]+) \\|"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = rowPattern.match(line);
        if (!m.hasMatch())
            continue;
        // A row's size comes from the third column; strips and clips then take their counts from
        // that same text.
        Row row{m.captured(1), m.captured(2), sizeIn(m.captured(3))};
        if (row.kind == u"strip")
            row.images = numberBefore(m.captured(3), QStringLiteral("images"));
        if (row.kind == u"clip") {
            row.images = numberBefore(m.captured(3), QStringLiteral("frames"));
            row.framesPerSecond = numberBefore(m.captured(3), QStringLiteral("a second"));
        }
        rows.push_back(row);
    }
    return rows;
}

class Images : public testing::Test {
protected:
    // Runs once for the suite, before any test looks a picture up, so every test sees the
    // registered resources and the error mode for missing pictures.
    static void SetUpTestSuite()
    {
        resources::registerImageResources();
        gui::Resources::setMissingIsError(true);
    }

    // Read again for each test, since the fixture is built anew for every test.
    const std::vector<Row> m_rows = readTable();
};

TEST_F(Images, TheTableListsThePictures)
{
    // Fewer than 50 rows means the file or the row pattern failed, not that pictures are few.
    ASSERT_GE(m_rows.size(), 50u) << "the resource table of src/resources/README.md was not read";
    QSet<QString> names;
    for (const Row& row : m_rows) {
        EXPECT_TRUE(row.size.isValid()) << row.name.toStdString();
        // Names are compared in upper case because lookups ignore case, so two names differing
        // only in case would clash.
        EXPECT_FALSE(names.contains(row.name.toUpper())) << "listed twice: " << row.name.toStdString();
        names.insert(row.name.toUpper());
    }
}

TEST_F(Images, EveryListedIconLoadsAtItsSize)
{
    for (const Row& row : m_rows) {
        if (row.kind != u"icon")
            continue;
        SCOPED_TRACE(row.name.toStdString());
        const QIcon icon = gui::Resources::icon(row.name.toLower()); // any case finds it
        // The icon must offer exactly one size, the listed one.
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{row.size});
        const QImage image = icon.pixmap(row.size).toImage();
        EXPECT_EQ(image.size(), row.size);
        EXPECT_FALSE(image.isNull());
        // a picture, not an empty square
        EXPECT_GT(image.pixelColor(row.size.width() / 2, row.size.height() / 2).alpha()
                      + image.pixelColor(row.size.width() / 4, row.size.height() / 4).alpha(),
                  0);
    }
}

TEST_F(Images, EveryListedBitmapLoadsAtItsSize)
{
    for (const Row& row : m_rows) {
        if (row.kind != u"bitmap" && row.kind != u"strip")
            continue;
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(gui::Resources::bitmap(row.name).size(), row.size);
        // A strip counts as a bitmap here too, and asking for any bitmap as an icon must throw.
        EXPECT_THROW(gui::Resources::icon(row.name), gui::ResourceError) << "a bitmap is no icon";
    }
}

TEST_F(Images, AStripCutsIntoItsImages)
{
    int strips = 0;
    for (const Row& row : m_rows) {
        if (row.kind != u"strip")
            continue;
        ++strips;
        SCOPED_TRACE(row.name.toStdString());
        ASSERT_GT(row.images, 0);
        // Each image is the strip's width divided by its count at full height; for example, a 64 ×
        // 16 strip of 4 images cuts into 16 × 16 images.
        const QSize imageSize(row.size.width() / row.images, row.size.height());
        const gui::ImageList list =
            gui::ImageList::fromStrip(gui::Resources::bitmap(row.name), imageSize);
        EXPECT_EQ(list.count(), row.images);
        EXPECT_EQ(list.imageSize(), imageSize);
    }
    EXPECT_GE(strips, 1);
}

TEST_F(Images, TheRibbonStripHoldsTheFourToolbarPicturesInOrder)
{
    const gui::ImageList ribbon =
        gui::ImageList::fromStrip(gui::Resources::bitmap("Ribbon"), QSize(16, 16));
    ASSERT_EQ(ribbon.count(), 4);
    const char* parts[] = {"RIBBNEXT", "RIBBFLT", "RIBBJRL", "RIBBURL"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ribbon.pixmap(i + 1).toImage().convertToFormat(QImage::Format_ARGB32),
                  gui::Resources::bitmap(parts[i]).toImage().convertToFormat(QImage::Format_ARGB32))
            << parts[i];
}

TEST_F(Images, AClipHoldsItsFramesAndRate)
{
    int clips = 0;
    for (const Row& row : m_rows) {
        if (row.kind != u"clip")
            continue;
        ++clips;
        SCOPED_TRACE(row.name.toStdString());
        const QString file = gui::Resources::path(gui::Resources::Kind::Clip, row.name);
        ASSERT_FALSE(file.isEmpty());
        // A clip is one image whose frames lie side by side, so its width is the frame width times
        // the frame count.
        const QImage clip(file);
        ASSERT_FALSE(clip.isNull());
        EXPECT_EQ(clip.height(), row.size.height());
        EXPECT_EQ(row.size.width(), row.size.height()) << "frames are square";
        EXPECT_EQ(clip.width(), row.size.width() * row.images);
        EXPECT_EQ(clip.text(QStringLiteral("FramesPerSecond")).toInt(), row.framesPerSecond);
        // a transparent control leaves out the colour of the first frame's top left pixel:
        // every frame must show something besides it
        const QRgb background = clip.pixel(0, 0);
        // Each frame spans clip.height() pixels sideways, which holds because frames were just
        // checked to be square. The scan of a frame stops at its first pixel that differs from the
        // background.
        for (int frame = 0; frame < row.images; ++frame) {
            bool drawn = false;
            for (int y = 0; y < clip.height() && !drawn; ++y)
                for (int x = frame * clip.height(); x < (frame + 1) * clip.height() && !drawn; ++x)
                    drawn = clip.pixel(x, y) != background;
            EXPECT_TRUE(drawn) << "frame " << frame;
        }
    }
    EXPECT_GE(clips, 1);
}

TEST_F(Images, EveryCompiledInPictureIsListed)
{
    QSet<QString> listed;
    for (const Row& row : m_rows)
        listed.insert(row.name.toUpper());
    int files = 0;
    for (const QString folder : {"icons", "bitmaps", "clips"}) {
        for (const QFileInfo& info :
             QDir(QStringLiteral(":/velmoran/") + folder).entryInfoList(QDir::Files)) {
            ++files;
            // completeBaseName drops the extension, so a file matches its row by name alone.
            EXPECT_TRUE(listed.contains(info.completeBaseName().toUpper()))
                << "not in the table: " << info.filePath().toStdString();
        }
    }
    // Every file is listed and the counts are equal, so no row is left without a file unless two
    // files share one name.
    EXPECT_EQ(files, static_cast<int>(m_rows.size()));
}

TEST_F(Images, ToolbarStockImagesAreTheProgramsOwnPictures)
{
    int stock = 0;
    for (const Row& row : m_rows) {
        if (!row.name.startsWith(u"STOCK"))
            continue;
        ++stock;
        SCOPED_TRACE(row.name.toStdString());
        // Drops the five letters of "STOCK"; for example, "STOCK12" gives 12.
        const int number = row.name.mid(5).toInt();
        const QIcon icon = gui::stockImage(number);
        ASSERT_EQ(icon.availableSizes(), QList<QSize>{row.size});
        EXPECT_EQ(icon.pixmap(row.size).toImage().convertToFormat(QImage::Format_ARGB32),
                  gui::Resources::bitmap(row.name).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // Exactly 19 STOCK rows are expected, so adding or removing one must change this count.
    EXPECT_EQ(stock, 19);
}

} // namespace
