#pragma once

namespace gui {
struct Template;
}

namespace resources {

// The windows of the next wizard and the affiliations navigator: the search dialog, the probe
// step with its focused and fuzzy pages, the affiliations tree, the next-options dialog and the
// source viewer.
const gui::Template& initial();
const gui::Template& beginning();
const gui::Template& focusedProbes();
const gui::Template& fuzzyProbes();
const gui::Template& affillStart();
const gui::Template& nextOptions();
const gui::Template& sourceOnly();

void registerWizardTemplates();

} // namespace resources
