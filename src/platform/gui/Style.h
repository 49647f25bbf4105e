#pragma once

#include <cstdint>

namespace gui {

// Style bits of template lines (controls and windows). Control kinds read the bits that apply
// to them and ignore the rest; bits 24 and up are free for kinds added later.
using Style = std::uint32_t;

namespace style {
inline constexpr Style None = 0;
inline constexpr Style Hidden = 1u << 0;        // created without the visible style
inline constexpr Style Disabled = 1u << 1;      // created greyed
inline constexpr Style DefaultButton = 1u << 2; // the push button that Enter presses
inline constexpr Style Sorted = 1u << 3;        // list box or combo box keeps its lines sorted
inline constexpr Style MultiSelect = 1u << 4;   // a click selects or deselects any line
inline constexpr Style VScroll = 1u << 5;       // vertical scroll bar that stays visible
inline constexpr Style HScroll = 1u << 6;       // horizontal scroll bar
inline constexpr Style ReadOnly = 1u << 7;      // edit the reader cannot change
inline constexpr Style MultiLine = 1u << 8;     // edit of several lines
inline constexpr Style Border = 1u << 9;        // sunken border
inline constexpr Style AutoHScroll = 1u << 10;  // edit scrolls horizontally as the reader types
inline constexpr Style DropDownList = 1u << 11; // combo box: pick from the list only
inline constexpr Style DropDown = 1u << 12;     // combo box: editable text field and a list
inline constexpr Style Password = 1u << 13;     // edit shows bullets
inline constexpr Style Center = 1u << 14;       // fixed text centred
inline constexpr Style Right = 1u << 15;        // fixed text right-aligned

// Window templates.
inline constexpr Style Child = 1u << 16;        // a page: lives inside its owner (a tab page)
inline constexpr Style NoCaption = 1u << 17;    // no title bar (splash pages)
inline constexpr Style NoSystemMenu = 1u << 18; // title bar without close box
inline constexpr Style Resizable = 1u << 19;    // top-level window with a sizing border
} // namespace style

} // namespace gui
