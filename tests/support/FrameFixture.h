#pragma once
// The program's frame for window tests: the frame window with its main menu, shown and kept in
// the state object as the frame of the running program.

#include "app/MAINMENU.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"

#include <QSize>

#include <memory>
#include <optional>

namespace testsupport {

// A new frame with its main menu, shown; given a SIZE, it takes that size once shown.
inline app::VORN_SHELLWINDOW* openFrame(std::optional<QSize> size = std::nullopt)
{
    auto* frame = new app::VORN_SHELLWINDOW(nullptr);
    app::state().oMainShell = frame;
    frame->setMenu(std::make_unique<app::MAINMENU>(frame));
    frame->show();
    if (size)
        frame->setSize(*size);
    return frame;
}

} // namespace testsupport
