/*
 * Maps a colour number to one entry of a fixed table of ten, built once on the first call.
 */
#include "platform/gui/Color.h"

#include <array>

namespace gui {

QColor predefinedColor(int number)
{
    static const std::array<QColor, 10> table = {
        QColor(0, 0, 0),       QColor(0, 0, 160),   QColor(0, 128, 0),    QColor(0, 128, 128),
        QColor(192, 0, 0),     QColor(128, 0, 128), QColor(224, 200, 0),  QColor(255, 255, 255),
        QColor(96, 96, 96),    QColor(192, 192, 192),
    };
    // A negative number, or one of 10 or more, falls back to entry 0.
    if (number < 0 || number >= static_cast<int>(table.size()))
        return table[0];
    return table[static_cast<std::size_t>(number)];
}

} // namespace gui
