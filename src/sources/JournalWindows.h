#pragma once

namespace sources {

// Registers the templates and window classes of the e-journal probe: VIEWJOURNALS (which makes
// its five pages itself; open at most once, so its class brings an open one forward), DESCRIPTION
// and ARTICLELISTING. Called at start-up and by tests.
void registerJournalWindows();

} // namespace sources
