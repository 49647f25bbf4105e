#pragma once

namespace gui {
struct Template;
}

namespace resources {

// The windows of the trace history: the trace wizard and its five pages, the purge dialog, the
// two selective-removal dialogs and the two visit wizards.
const gui::Template& dualHistory();
const gui::Template& traceNext();
const gui::Template& traceCitations();
const gui::Template& eJournalTrace();
const gui::Template& traceWebSites();
const gui::Template& traceClipboard();
const gui::Template& zapHistory();
const gui::Template& selectFreq();
const gui::Template& selectUrls();
const gui::Template& frequentVisit();
const gui::Template& futureVisi();

void registerTraceTemplates();

} // namespace resources
