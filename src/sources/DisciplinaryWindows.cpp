/*
 * Registers the disciplinary window templates first, then the classes that create these windows by
 * name. DISC3VIEWS is created through openOnce, keyed on its caption; the other two are added as
 * plain classes.
 */
#include "sources/DisciplinaryWindows.h"

#include "platform/gui/WindowClasses.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/ADD_ADDITION.h"
#include "sources/BROWPROBES.h"
#include "sources/DISC3VIEWS.h"
#include "sources/DiscLinkTable.h"
#include "sources/ProbeWindowFrame.h"

namespace sources {

void registerDisciplinaryWindows()
{
    resources::registerDisciplinaryTemplates();
    gui::windowclasses::add("DISC3VIEWS", [](gui::Window* owner) {
        return openOnce(kDiscCaption, [owner] { return new DISC3VIEWS(owner); });
    });
    gui::windowclasses::add<ADD_ADDITION>("ADD_ADDITION");
    gui::windowclasses::add<BROWPROBES>("BROWPROBES");
}

} // namespace sources
