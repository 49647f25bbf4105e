#pragma once

namespace sources {

// Registers the templates, the control kind and the window classes of the source probes and
// the browser window: BROWSER, WIZARDADD, PRINTOPTIONS. Called at start-up and by tests.
void registerSourcesWindows();

} // namespace sources
