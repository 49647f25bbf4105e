/*
 * Makes the compare views and their dialogs creatable by name: the template resources are
 * registered first, then each window class under the text that windowclasses::create and
 * openByName look it up by.
 */
#include "compare/CompareWindows.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/CONTEXTFLT.h"
#include "compare/METAPHORS.h"
#include "compare/PROBEYIELDALT.h"
#include "compare/PTDATAWINDOW.h"
#include "compare/RELATA.h"
#include "compare/SKIPTO.h"
#include "compare/SOWHAT.h"
#include "compare/TRANSFER.h"
#include "compare/TABCONTROL1_PAGE.h"
#include "platform/gui/WindowClasses.h"
#include "resources/CompareDialogTemplates.h"
#include "resources/CompareTemplates.h"

namespace compare {

void registerCompareWindows()
{
    // Each of these classes builds itself from a named template in its constructor (for example
    // "ProbeYieldAlt" or "MetaphorsFocused"), so the templates must be in place before any such
    // window is created.
    resources::registerCompareTemplates();
    resources::registerCompareDialogTemplates();
    // The string is the lookup key. It has to match the name callers pass exactly, as
    // METAPHORS.cpp does with "METAPHORSFOCUSEDTRANSFER" or "CONTEXTURL_MM"; a name with no class
    // here makes openByName show its not-available box instead.
    gui::windowclasses::add<PTDATAWINDOW>("PTDATAWINDOW");
    gui::windowclasses::add<PROBEYIELDALT>("PROBEYIELDALT");
    gui::windowclasses::add<SOWHATFOCUSED>("SOWHATFOCUSED");
    gui::windowclasses::add<SOWHATFUZZY>("SOWHATFUZZY");
    gui::windowclasses::add<SKIPTOFOC>("SKIPTOFOC");
    gui::windowclasses::add<SKIPTOFUZZ>("SKIPTOFUZZ");
    gui::windowclasses::add<CONTEXTFLT>("CONTEXTFLT");
    gui::windowclasses::add<CONTEXTFLTFUZ>("CONTEXTFLTFUZ");
    gui::windowclasses::add<CONTEXTURL_MM>("CONTEXTURL_MM");
    gui::windowclasses::add<RELATA>("RELATA");
    gui::windowclasses::add<TRANSFERFOCUSED>("TRANSFERFOCUSED");
    gui::windowclasses::add<TRANSFERFUZZY>("TRANSFERFUZZY");
    gui::windowclasses::add<TRANSFERFOCUSEDOPTIONS>("TRANSFERFOCUSEDOPTIONS");
    gui::windowclasses::add<TRANSFERFUZZYOPTIONS>("TRANSFERFUZZYOPTIONS");
    gui::windowclasses::add<METAPHORSFOCUSED>("METAPHORSFOCUSED");
    gui::windowclasses::add<METAPHORSFUZZY>("METAPHORSFUZZY");
    gui::windowclasses::add<METAPHORSFOCUSEDSOWHAT>("METAPHORSFOCUSEDSOWHAT");
    gui::windowclasses::add<METAPHORSFUZZYSOWHAT>("METAPHORSFUZZYSOWHAT");
    gui::windowclasses::add<METAPHORSFOCUSEDTRANSFER>("METAPHORSFOCUSEDTRANSFER");
    gui::windowclasses::add<METAPHORSFUZZYTRANSFER>("METAPHORSFUZZYTRANSFER");
}

} // namespace compare
