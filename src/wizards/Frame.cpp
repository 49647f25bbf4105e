/*
 * Frame helpers for the wizard windows. Each one reaches the frame through app::state().oMainShell
 * and does nothing when the frame, or its status bar where one is needed, is absent. The progress
 * bar lives in the shared state, so start, advance and end can come from separate calls.
 */
#include "wizards/Frame.h"

#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"

#include <QRect>


namespace wizards {

void setStatusText(const QString& text)
{
    if (gui::ShellWindow* frame = app::state().oMainShell)
        if (gui::StatusBar* bar = frame->statusBar())
            bar->setMessage(text);
}

void setBusyPointer(bool busy)
{
    if (gui::ShellWindow* frame = app::state().oMainShell)
        frame->setPointer(busy ? gui::Pointer::Busy : gui::Pointer::Arrow);
}

void updateNextWizardItem()
{
    app::followNextWizardWindows();
}

void startWizardProgress()
{
    app::State& s = app::state();
    // Any earlier bar is discarded first, even when there is no frame to make a new one in.
    s.oWizardProgress.reset();
    gui::ShellWindow* frame = s.oMainShell;
    if (!frame || !frame->statusBar())
        return;
    s.oWizardProgress = std::make_unique<gui::ProgressBar>(*frame->statusBar(), QRect(440, 1, 100, 20));
    s.oWizardProgress->setRange(1, 10);
    s.oWizardProgress->setUnitSize(1);
    s.oWizardProgress->show();
    // The bar starts already advanced one unit, before the first step's advance.
    s.oWizardProgress->advance();
}

void advanceWizardProgress()
{
    // After endWizardProgress the pointer is null, so a late advance does nothing.
    if (auto& bar = app::state().oWizardProgress)
        bar->advance();
}

void endWizardProgress()
{
    app::state().oWizardProgress.reset();
}

} // namespace wizards
