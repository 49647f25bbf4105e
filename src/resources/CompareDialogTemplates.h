#pragma once

namespace gui {
struct Template;
}

namespace resources {

// The dialogs that hang off the element pages of a compare view: web context, relata,
// Transfer Out and its options, and the metaphor and mode dialogs with their observations and
// transfers.
const gui::Template& contextFlt();
const gui::Template& contextFltFuz();
const gui::Template& contextUrlMm();
const gui::Template& relata();
const gui::Template& transferFocused();
const gui::Template& transferFuzzy();
const gui::Template& transferFocusedOptions();
const gui::Template& transferFuzzyOptions();
const gui::Template& metaphorsFocused();
const gui::Template& metaphorsFuzzy();
const gui::Template& metaphorsFocusedSoWhat();
const gui::Template& metaphorsFuzzySoWhat();
const gui::Template& metaphorsFocusedTransfer();
const gui::Template& metaphorsFuzzyTransfer();

void registerCompareDialogTemplates();

} // namespace resources
