#include "wizards/WizardWindows.h"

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
    gui::windowclasses::add<INITIAL>("INITIAL");
    gui::windowclasses::add<BEGINNING>("BEGINNING");
    gui::windowclasses::add<AFFILLSTART>("AFFILLSTART");
    gui::windowclasses::add<NEXTOPTIONS>("NEXTOPTIONS");
    gui::windowclasses::add<SOURCEONLY>("SOURCEONLY");
}

} // namespace wizards
