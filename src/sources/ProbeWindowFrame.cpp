/*
 * Frame-side helpers the probe windows share, all working through the main shell held in app
 * state: menu greying, the opening progress bar, single-instance opening and the menu refresh when
 * a probe window comes to the top. Each helper does nothing, or answers null, without a shell, and
 * exposeProbeWindow builds on enableFrameItem.
 */
#include "sources/ProbeWindowFrame.h"

#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"

#include <QRect>

namespace sources {

namespace {

namespace id = app::menuid;

// Where the opening's progress bar sits in the frame's status bar.
const QRect kProgressBarPlace(440, 1, 100, 20);

// The ten items of the "Br&owse" popup.
constexpr int kBrowseItems[] = {id::ReturnToMain, id::GoHome,        id::Forward,     id::Back,
                                id::Transfer,     id::Refresh,       id::Cancel,      id::ProbeOptions,
                                id::AddBookmark,  id::BrowseSearch};

} // namespace

void enableFrameItem(int item, bool on)
{
    // The frame is read from app state at each call, so before a shell exists this does nothing.
    gui::ShellWindow* frame = app::state().oMainShell;
    if (frame && frame->menu())
        frame->menu()->enableItem(item, on);
}

std::unique_ptr<gui::ProgressBar> startOpeningProgress(const QString& message, int unit)
{
    gui::ShellWindow* frame = app::state().oMainShell;
    if (!frame)
        return nullptr;
    // The pointer turns busy even when a missing status bar makes the answer null.
    frame->setPointer(gui::Pointer::Busy);
    gui::StatusBar* status = frame->statusBar();
    if (!status)
        return nullptr;
    status->setMessage(message);
    auto bar = std::make_unique<gui::ProgressBar>(*status, kProgressBarPlace);
    bar->setRange(1, 10);
    bar->setUnitSize(unit);
    bar->show();
    bar->advance();
    return bar;
}

gui::Window* openOnce(std::string_view caption, const std::function<gui::Window*()>& make)
{
    // Found by caption prefix, so MAKE runs only when no open child matches.
    gui::Window* open = app::findProbeWindow(caption);
    if (!open)
        return make();
    if (open->isIconic())
        open->show(gui::ShowState::Normal);
    open->toTop();
    return open;
}

void exposeProbeWindow(gui::Window& window)
{
    // Every Browse item is greyed, then the size items follow the window's state: an icon greys
    // Icon only, a zoomed window greys Full screen, and a normal one leaves both on.
    for (const int item : kBrowseItems)
        enableFrameItem(item, false);
    window.enableSystemMenu(true);
    if (window.isIconic()) {
        enableFrameItem(id::IconOnly, false);
        enableFrameItem(id::FullScreen);
    } else if (window.isZoomed()) {
        enableFrameItem(id::FullScreen, false);
        enableFrameItem(id::IconOnly);
    } else {
        enableFrameItem(id::FullScreen);
        enableFrameItem(id::IconOnly);
    }
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKINSTANCES();
    app::CHECKPURGE();
    app::CHECKTRACE();
    app::CHECKVIEWS();
}

} // namespace sources
