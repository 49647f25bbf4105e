/*
 * Registers the picture resources and templates, then the about box and the element-update dialog
 * under the class names "_HELPABOUT" and "EL_UPDATE".
 */
#include "app/Registration.h"

#include "app/EL_UPDATE.h"
#include "app/HELPABOUT.h"
#include "platform/gui/WindowClasses.h"
#include "resources/AppTemplates.h"
#include "resources/ImageResources.h"

namespace app {

void registerAppWindows()
{
    resources::registerImageResources();
    resources::registerAppTemplates();
    gui::windowclasses::add<HELPABOUT>("_HELPABOUT");
    gui::windowclasses::add<EL_UPDATE>("EL_UPDATE");
}

} // namespace app
