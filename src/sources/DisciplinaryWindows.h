#pragma once

namespace sources {

// Registers the templates and window classes of the disciplinary web-link window and the
// dialogs it shares with the browser window: DISC3VIEWS (open at most once: its class brings an
// open one forward), ADD_ADDITION, BROWPROBES. Part of registerSourcesWindows.
void registerDisciplinaryWindows();

} // namespace sources
