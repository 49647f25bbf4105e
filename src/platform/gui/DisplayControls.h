#pragma once

#include "platform/gui/Style.h"

#include <string_view>

namespace gui {

// The control kinds of rich text, trees, pictures, animation, sliders and progress bars.
namespace kind {
inline constexpr std::string_view RichEdit = "RichEdit";
inline constexpr std::string_view TreeView = "TreeView";
inline constexpr std::string_view FixedBitmap = "FixedBitmap"; // caption: the bitmap's name
inline constexpr std::string_view FixedIcon = "FixedIcon";     // caption: the icon's name
inline constexpr std::string_view Animation = "Animation";     // caption: a clip, or empty
inline constexpr std::string_view VerticalSlider = "VerticalSlider";
inline constexpr std::string_view HorizontalSlider = "HorizontalSlider";
inline constexpr std::string_view ProgressBar = "ProgressBar";
} // namespace kind

// Style bits of these kinds (bits 24 and up).
namespace style {
inline constexpr Style RaisedEdge = 1u << 24;  // picture: a raised edge around it
inline constexpr Style Centred = 1u << 25;     // animation: frames in the middle of the control
inline constexpr Style Transparent = 1u << 26; // animation: the clip's background left out
} // namespace style

namespace controlkinds {
// Registers the kinds above; called by gui::registerAll() (idempotent).
void registerDisplayControls();
} // namespace controlkinds

} // namespace gui
