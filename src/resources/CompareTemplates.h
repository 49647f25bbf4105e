#pragma once

namespace gui {
struct Template;
}

namespace resources {

// The windows of the compare views: the topic-probe picker and its two pages, the view window
// and its focused and fuzzy element pages, and the dialogs the pages open.
const gui::Template& ptDataWindow();
const gui::Template& tabControl1Page1();
const gui::Template& tabControl1Page2();
const gui::Template& probeYieldAlt();
const gui::Template& altTabControl1Page1();
const gui::Template& altTabControl1Page2();
const gui::Template& soWhatFocused();
const gui::Template& soWhatFuzzy();
const gui::Template& skipToFoc();
const gui::Template& skipToFuzz();

void registerCompareTemplates();

} // namespace resources
