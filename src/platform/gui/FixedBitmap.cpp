/*
 * Shows a fixed picture control through a PictureWidget. When the template caption is not empty,
 * it is used as a resource name and loaded as a bitmap, or as an icon for FixedIcon. FixedIcon
 * blanks the caption before the base constructor runs, so the name is loaded only once, as an
 * icon.
 */
#include "platform/gui/FixedBitmap.h"

#include "platform/gui/DisplayControls.h"
#include "platform/gui/Names.h"
#include "platform/gui/PictureWidget.h"
#include "platform/gui/Template.h"

namespace gui {

namespace {

// The template line of a fixed icon, read as that of a bitmap without its picture.
ControlSpec withoutPicture(const ControlSpec& spec)
{
    // Works on a copy so the caller's spec keeps its caption for the icon load that follows.
    ControlSpec copy = spec;
    copy.caption = {};
    return copy;
}

} // namespace

FixedBitmap::FixedBitmap(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new PictureWidget(parent))
{
    pictureWidget()->setRaisedEdge(spec.style & style::RaisedEdge);
    if (!spec.caption.empty())
        setBitmap(fromTable(spec.caption));
}

PictureWidget* FixedBitmap::pictureWidget() const
{
    // The cast holds because the constructor gives this control a PictureWidget.
    return static_cast<PictureWidget*>(widget());
}

void FixedBitmap::setBitmap(const QString& resourceName)
{
    if (pictureWidget())
        pictureWidget()->loadBitmap(resourceName);
}

void FixedBitmap::setIcon(const QString& resourceName)
{
    if (pictureWidget())
        pictureWidget()->loadIcon(resourceName);
}

QPixmap FixedBitmap::picture() const
{
    return pictureWidget() ? pictureWidget()->picture() : QPixmap();
}

void FixedBitmap::fitTo(const Control& box)
{
    setGeometry(box.geometry());
}

FixedIcon::FixedIcon(Window& window, const ControlSpec& spec, QWidget* parent)
    : FixedBitmap(window, withoutPicture(spec), parent)
{
    if (!spec.caption.empty())
        setIcon(fromTable(spec.caption));
}

} // namespace gui
