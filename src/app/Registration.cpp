#include "app/Registration.h"

#include "resources/ImageResources.h"

namespace app {

void registerAppWindows()
{
    resources::registerImageResources();
}

} // namespace app
