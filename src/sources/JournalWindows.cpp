#include "sources/JournalWindows.h"

#include "platform/gui/WindowClasses.h"
#include "resources/JournalTemplates.h"
#include "sources/ARTICLELISTING.h"
#include "sources/DESCRIPTION.h"
#include "sources/VIEWJOURNALS.h"

namespace sources {

void registerJournalWindows()
{
    resources::registerJournalTemplates();
    gui::windowclasses::add<VIEWJOURNALS>("VIEWJOURNALS");
    gui::windowclasses::add<DESCRIPTION>("DESCRIPTION");
    gui::windowclasses::add<ARTICLELISTING>("ARTICLELISTING");
}

} // namespace sources
