#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>

class QIcon;

namespace gui {

// A numbered list of images of one size, as tree views and toolbars use them. Positions count
// from 1 in the order the images were added. Every image is scaled to the list's size
// (keeping its proportions, centred on a transparent square), so 32 x 32 icons show at 20 x 20.
class ImageList final {
public:
    explicit ImageList(QSize imageSize = QSize(20, 20));

    // Appends an image and gives its position. A blank (null) image still takes a position.
    int add(const QIcon& icon);
    int add(const QPixmap& pixmap);

    int count() const { return static_cast<int>(m_images.size()); }
    QSize imageSize() const { return m_imageSize; }

    // The image at a position; a null pixmap or icon outside 1..count().
    QPixmap pixmap(int position) const;
    QIcon icon(int position) const;

    // The images of a strip: a bitmap of equal images side by side, each `imageSize` wide
    // (RIBBON holds four images of 16 x 16 in a row of 64 x 16).
    static ImageList fromStrip(const QPixmap& strip, QSize imageSize);

private:
    QPixmap fitted(const QPixmap& source) const;

    QSize m_imageSize;
    QList<QPixmap> m_images;
};

} // namespace gui
