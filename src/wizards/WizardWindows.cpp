/*
 * Registers the wizard templates, then binds each wizard window name to a factory. INITIAL gets a
 * custom factory that looks through all open windows by name and returns the open one instead of
 * making a second. The other names use the default factory for their class.
 */
#include "wizards/WizardWindows.h"

#include "platform/gui/Window.h"
#include "platform/gui/WindowClasses.h"
#include "resources/WizardTemplates.h"
#include "wizards/AFFILLSTART.h"
#include "wizards/BEGINNING.h"
#include "wizards/INITIAL.h"
#include "wizards/NEXTOPTIONS.h"
#include "wizards/SOURCEONLY.h"

namespace wizards {

void registerWizardWindows()
{
    resources::registerWizardTemplates();
    // One search dialog at a time: the command brings the open one forward.
    gui::windowclasses::add("INITIAL", [](gui::Window* owner) -> gui::Window* {
        for (gui::Window* window : gui::Window::all())
            if (window->name() == QLatin1String("INITIAL"))
                return window;
        // A new dialog is made only when no window named INITIAL is open.
        return new INITIAL(owner);
    });
    gui::windowclasses::add<BEGINNING>("BEGINNING");
    gui::windowclasses::add<AFFILLSTART>("AFFILLSTART");
    gui::windowclasses::add<NEXTOPTIONS>("NEXTOPTIONS");
    gui::windowclasses::add<SOURCEONLY>("SOURCEONLY");
}

} // namespace wizards
