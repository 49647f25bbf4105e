#pragma once
// Dialog templates of the browser window and its two dialogs.

namespace gui {
struct Template;
}

namespace resources {

// "Browser": the browser window; its one control, HTML (id 100), hosts the web-browser
// control and always fills the window.
const gui::Template& browserWindow();
// "WizardAdd": where the page on view is to be filed.
const gui::Template& wizardAdd();
// "PrintOptions": the clipboard, printer and other transfer options.
const gui::Template& printOptions();

void registerBrowserTemplates();

} // namespace resources
