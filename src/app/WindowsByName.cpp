/*
 * Makes a window from the gui layer's registry by class name. When the registry makes nothing, it
 * tells the user above the main shell and answers nullptr.
 */
#include "app/WindowsByName.h"

#include "app/State.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QString>

namespace app {

gui::Window* createWindowByName(std::string_view className, gui::Window* owner)
{
    if (gui::Window* window = gui::windowclasses::create(className, owner))
        return window;
    gui::messageBox(state().oMainShell.data(), QString::fromUtf8("Velmoran\u00AE"),
                    QString::fromUtf8(kWindowNotAvailable), gui::BoxButtons::Ok, gui::BoxIcon::Information);
    return nullptr;
}

} // namespace app
