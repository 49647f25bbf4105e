#pragma once

namespace gui {
struct AcceleratorTemplate;
struct MenuTemplate;
} // namespace gui

namespace resources {

// The menu template "MainMenu": the popups "F&ile", "Co&mpare", "Br&owse" and "&Help" with
// their items, the "Co&mpare" and "Br&owse" items greyed.
const gui::MenuTemplate& mainMenu();

// The accelerator template "MainMenu": Alt+F4 gives 30548 (Exit), F1 gives 30567 (help index).
const gui::AcceleratorTemplate& mainMenuAccelerator();

} // namespace resources
