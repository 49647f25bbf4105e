/*
 * Shows one pixmap inside a frame. loadBitmap and loadIcon fetch a picture from Resources, and
 * both end in setPicture. setPicture stores the pixmap, makes layouts ask sizeHint again and
 * schedules a repaint. paintEvent then draws the stored pixmap scaled into the contents rectangle
 * and centred there.
 */
#include "platform/gui/PictureWidget.h"

#include "platform/gui/Resources.h"

#include <QIcon>
#include <QPainter>

namespace gui {

PictureWidget::PictureWidget(QWidget* parent)
    : QFrame(parent)
{
}

void PictureWidget::loadBitmap(const QString& name)
{
    setPicture(Resources::bitmap(name));
}

void PictureWidget::loadIcon(const QString& name)
{
    const QIcon icon = Resources::icon(name);
    // Picks the available size with the largest area, so sizes 16x16 and 32x32 give 32x32. An icon
    // that lists no sizes leaves largest invalid, and the widget's current size is used instead.
    QSize largest;
    for (const QSize& size : icon.availableSizes())
        if (size.width() * size.height() > largest.width() * largest.height())
            largest = size;
    setPicture(icon.isNull() ? QPixmap() : icon.pixmap(largest.isValid() ? largest : size()));
}

void PictureWidget::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // The size hint depends on the picture, so layouts must be told it changed.
    updateGeometry();
    update();
}

void PictureWidget::setRaisedEdge(bool raised)
{
    setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
}

QSize PictureWidget::sizeHint() const
{
    const int edge = 2 * frameWidth();
    // The frame counts on both sides: a 32x32 picture with a 1-pixel frame hints 34x34.
    return m_picture.isNull() ? QSize(edge, edge) : m_picture.size() + QSize(edge, edge);
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    const QRect area = contentsRect();
    if (area.isEmpty())
        return;
    // An exact fit is drawn as it is. Otherwise it is scaled with its proportions kept, so one
    // side may come out shorter than the area, and the offsets below centre it.
    const QPixmap shown = m_picture.size() == area.size()
        ? m_picture
        : m_picture.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawPixmap(area.x() + (area.width() - shown.width()) / 2,
                       area.y() + (area.height() - shown.height()) / 2, shown);
}

} // namespace gui
