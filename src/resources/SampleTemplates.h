#pragma once

namespace gui {
struct Template;
}

namespace resources {

// A sample data window template, the model for the program's own: a list, an edit, buttons
// (one hidden, answering its mnemonic), a radio group and a check box.
const gui::Template& sampleWindow();

// Registers the sample templates by name (called by the tests that build from them).
void registerSampleTemplates();

} // namespace resources
