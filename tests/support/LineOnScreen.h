#pragma once
// Reading a line of text off a real display: where the screen shows its letters, whatever the
// colours they are drawn in (dark on the box's ground, light on the selection's), and where it
// shows the selection's highlight.

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <optional>

namespace testsupport {

// A widget as the screen shows it, INSET pixels in from each side (inside a frame).
inline QImage widgetOnScreen(const QWidget& widget, int inset = 0)
{
    const QRect inside = widget.rect().adjusted(inset, inset, -inset, -inset);
    const QPoint at = widget.mapToGlobal(inside.topLeft());
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), inside.width(), inside.height()).toImage();
}

inline int colourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The first and last columns of PICTURE that hold letters: a column holds letters where some of
// its pixels stand out from the colour most of the column has (the ground behind the letters,
// the box's or the selection's). None when no column does.
struct Columns {
    int first = 0;
    int last = 0;
};
inline std::optional<Columns> letterColumns(const QImage& picture)
{
    std::optional<Columns> found;
    for (int x = 0; x < picture.width(); ++x) {
        QHash<QRgb, int> seen;
        for (int y = 0; y < picture.height(); ++y)
            ++seen[picture.pixel(x, y)];
        QRgb ground = 0;
        int most = -1;
        for (auto entry = seen.cbegin(); entry != seen.cend(); ++entry)
            if (entry.value() > most) {
                most = entry.value();
                ground = entry.key();
            }
        bool letters = false;
        for (int y = 0; y < picture.height() && !letters; ++y)
            letters = colourDistance(picture.pixelColor(x, y), QColor(ground)) > 200;
        if (letters) {
            if (!found)
                found = Columns{x, x};
            found->last = x;
        }
    }
    return found;
}

// The first and last columns of PICTURE where the colour WANTED shows; none when it does not.
inline std::optional<Columns> columnsOfColour(const QImage& picture, const QColor& wanted)
{
    std::optional<Columns> found;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (colourDistance(picture.pixelColor(x, y), wanted) < 24) {
                if (!found)
                    found = Columns{x, x};
                found->last = x;
                break;
            }
    return found;
}

} // namespace testsupport
