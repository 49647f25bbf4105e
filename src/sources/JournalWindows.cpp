/*
 * Templates are registered before the classes; only VIEWJOURNALS goes through openOnce, so
 * DESCRIPTION and ARTICLELISTING can have several open at once.
 */
#include "sources/JournalWindows.h"

#include "app/MenuState.h"
#include "platform/gui/WindowClasses.h"
#include "resources/JournalTemplates.h"
#include "sources/ARTICLELISTING.h"
#include "sources/DESCRIPTION.h"
#include "sources/ProbeWindowFrame.h"
#include "sources/VIEWJOURNALS.h"

namespace sources {

void registerJournalWindows()
{
    resources::registerJournalTemplates();
    gui::windowclasses::add("VIEWJOURNALS", [](gui::Window* owner) {
        // Caption 2 of the probe captions is the one openOnce looks for.
        return openOnce(app::PROBE_WINDOW_CAPTIONS[2], [owner] { return new VIEWJOURNALS(owner); });
    });
    gui::windowclasses::add<DESCRIPTION>("DESCRIPTION");
    gui::windowclasses::add<ARTICLELISTING>("ARTICLELISTING");
}

} // namespace sources
