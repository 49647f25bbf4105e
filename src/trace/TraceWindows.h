#pragma once

namespace trace {

// Registers the templates and the window classes of the trace history: DUALHISTORY and its
// pages, ZAPHISTORY, SELECTFREQ, SELECTURLS, FREQUENTVISIT, FUTUREVISI. Called at start-up
// and by tests.
void registerTraceWindows();

} // namespace trace
