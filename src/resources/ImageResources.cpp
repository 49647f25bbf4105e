#include "resources/ImageResources.h"

#include <QtGlobal>

// Resources compiled into a static library are registered by hand; the macro must be used
// outside any namespace.
static void initImages()
{
    Q_INIT_RESOURCE(Images);
}

namespace resources {

void registerImageResources()
{
    initImages();
}

} // namespace resources
