#include "sources/DisciplinaryWindows.h"

#include "platform/gui/WindowClasses.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/ADD_ADDITION.h"
#include "sources/BROWPROBES.h"
#include "sources/DISC3VIEWS.h"

namespace sources {

void registerDisciplinaryWindows()
{
    resources::registerDisciplinaryTemplates();
    gui::windowclasses::add<DISC3VIEWS>("DISC3VIEWS");
    gui::windowclasses::add<ADD_ADDITION>("ADD_ADDITION");
    gui::windowclasses::add<BROWPROBES>("BROWPROBES");
}

} // namespace sources
