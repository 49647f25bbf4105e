/*
 * Registers the trace dialogs' templates first, then binds each of six class names to its window
 * type. After this runs, a window created by one of these names gets the matching class.
 */
#include "trace/TraceWindows.h"

#include "platform/gui/WindowClasses.h"
#include "resources/TraceTemplates.h"
#include "trace/DUALHISTORY.h"
#include "trace/SELECTSITES.h"
#include "trace/VISITWIZARDS.h"
#include "trace/ZAPHISTORY.h"

namespace trace {

void registerTraceWindows()
{
    resources::registerTraceTemplates();
    gui::windowclasses::add<DUALHISTORY>("DUALHISTORY");
    gui::windowclasses::add<ZAPHISTORY>("ZAPHISTORY");
    gui::windowclasses::add<SELECTFREQ>("SELECTFREQ");
    gui::windowclasses::add<SELECTURLS>("SELECTURLS");
    gui::windowclasses::add<FREQUENTVISIT>("FREQUENTVISIT");
    gui::windowclasses::add<FUTUREVISI>("FUTUREVISI");
}

} // namespace trace
