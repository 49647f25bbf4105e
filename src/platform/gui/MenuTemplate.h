#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gui {

// One line of a menu template: a popup title (level 0), an item of the popup above it
// (level 1), or a deeper item of a sub-popup. An item with an empty caption is a separator.
// A popup is a line followed by lines of a deeper level.
struct MenuLine {
    int level = 0;
    int id = 0;
    std::string_view caption; // "&Index\tF1": the text after a tab is shown right-aligned
    std::uint32_t flags = 0;
};

namespace menuflag {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t Greyed = 1u << 0; // created disabled
inline constexpr std::uint32_t Checked = 1u << 1;
} // namespace menuflag

// A menu template: the lines of a menu bar, by name.
struct MenuTemplate {
    std::string_view name;
    std::vector<MenuLine> lines;
};

// One entry of an accelerator table: a key (as QKeySequence reads it, "Alt+F4", "F1") and the
// command id it issues.
struct AcceleratorLine {
    std::string_view key;
    int id = 0;
};

struct AcceleratorTemplate {
    std::string_view name;
    std::vector<AcceleratorLine> lines;
};

} // namespace gui
