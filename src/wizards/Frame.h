#pragma once
// What the next wizard's windows do on the frame: its status-bar text, its mouse pointer, the
// "Open next wizard" command of its current menu, and the progress bar oWizardProgress. Each
// does nothing when there is no frame.

#include <QString>

namespace wizards {

void setStatusText(const QString& text);
void setBusyPointer(bool busy);
// Item 30541 ("Open &next wizard") and its toolbar button: grey exactly while a search dialog,
// a probe step or a navigator is on screen, enabled otherwise. Each of those windows runs it
// when it opens, repaints and leaves the screen, whether it was closed or destroyed.
void updateNextWizardItem();

// oWizardProgress: made in the frame's status bar (440, 1; 100 x 20; range 1 to 10; unit 1),
// shown and advanced one unit; advanced; destroyed.
void startWizardProgress();
void advanceWizardProgress();
void endWizardProgress();

} // namespace wizards
