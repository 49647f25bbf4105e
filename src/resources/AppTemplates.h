#pragma once

namespace gui {
struct Template;
}

namespace resources {

// The about box "_HelpAbout" and the element-update dialog "El_Update".
const gui::Template& helpAbout();
const gui::Template& elUpdate();

// Registers both with gui::templates.
void registerAppTemplates();

} // namespace resources
