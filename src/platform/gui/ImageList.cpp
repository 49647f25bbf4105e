/*
 * Holds images of one size, numbered from 1. add turns an icon into a pixmap from its largest
 * size, and every pixmap passes through fitted before it is stored, so pixmap and icon hand back
 * images of the list's size; fromStrip cuts a strip into pieces and adds each.
 */
#include "platform/gui/ImageList.h"

#include <QIcon>
#include <QPainter>

#include <algorithm>

namespace gui {

ImageList::ImageList(QSize imageSize)
    : m_imageSize(imageSize.isValid() ? imageSize : QSize(20, 20))
{
}

int ImageList::add(const QIcon& icon)
{
    QPixmap source;
    if (!icon.isNull()) {
        // The largest image the icon holds, scaled down here, so every list scales alike.
        QSize largest;
        for (const QSize& size : icon.availableSizes())
            if (size.width() * size.height() > largest.width() * largest.height())
                largest = size;
        // An icon that reports no sizes is asked for a pixmap of the list's own size instead.
        source = icon.pixmap(largest.isValid() ? largest : m_imageSize);
    }
    return add(source);
}

int ImageList::add(const QPixmap& pixmap)
{
    m_images.append(fitted(pixmap));
    // The image goes last, so the new count is its 1-based position.
    return count();
}

QPixmap ImageList::pixmap(int position) const
{
    if (position < 1 || position > count())
        return {};
    return m_images.at(position - 1);
}

QIcon ImageList::icon(int position) const
{
    const QPixmap image = pixmap(position);
    return image.isNull() ? QIcon() : QIcon(image);
}

ImageList ImageList::fromStrip(const QPixmap& strip, QSize imageSize)
{
    ImageList list(imageSize);
    if (strip.isNull() || imageSize.width() <= 0)
        return list;
    // Only whole images are cut: a strip 70 wide with images 16 wide gives four, and its last 6
    // columns are dropped.
    for (int x = 0; x + imageSize.width() <= strip.width(); x += imageSize.width())
        list.add(strip.copy(x, 0, imageSize.width(), std::min(imageSize.height(), strip.height())));
    return list;
}

QPixmap ImageList::fitted(const QPixmap& source) const
{
    QPixmap canvas(m_imageSize);
    canvas.fill(Qt::transparent);
    if (source.isNull())
        return canvas;
    if (source.size() == m_imageSize)
        return source;
    const QPixmap scaled =
        source.scaled(m_imageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    // Centred: a 32 x 16 image in a 20 x 20 list scales to 20 x 10 and is drawn at (0, 5), leaving
    // transparent bands above and below.
    painter.drawPixmap((m_imageSize.width() - scaled.width()) / 2,
                       (m_imageSize.height() - scaled.height()) / 2, scaled);
    return canvas;
}

} // namespace gui
