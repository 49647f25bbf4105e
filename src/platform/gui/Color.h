#pragma once

#include <QColor>

namespace gui {

// The GUI library's predefined colours by number, as windows name them (1 blue text, 7 white
// background, ...). Numbers outside the table give black.
QColor predefinedColor(int number);

namespace color {
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Yellow = 6;
inline constexpr int White = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int LightGrey = 9;
} // namespace color

} // namespace gui
