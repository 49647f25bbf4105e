/*
 * Adjusts process environment variables with setenv, from the effective user and the process kind.
 */
#include "platform/gui/ProcessEnvironment.h"

#include <cstdlib>
#include <unistd.h>

namespace gui {

void prepareProcessEnvironment(ProcessKind kind)
{
    if (::geteuid() == 0)
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    if (kind == ProcessKind::Test)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

} // namespace gui
