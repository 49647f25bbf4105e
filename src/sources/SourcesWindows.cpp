/*
 * Registers the browser side: its templates, then the web-browser control kind, then the three
 * window classes, and last the disciplinary windows, which share dialogs with the browser window.
 */
#include "sources/SourcesWindows.h"

#include "platform/gui/WindowClasses.h"
#include "resources/BrowserTemplates.h"
#include "sources/BROWSER.h"
#include "sources/DisciplinaryWindows.h"
#include "sources/PRINTOPTIONS.h"
#include "sources/WIZARDADD.h"
#include "sources/WebBrowserHost.h"

namespace sources {

void registerSourcesWindows()
{
    resources::registerBrowserTemplates();
    registerWebBrowserKind();
    gui::windowclasses::add<BROWSER>("BROWSER");
    gui::windowclasses::add<WIZARDADD>("WIZARDADD");
    gui::windowclasses::add<PRINTOPTIONS>("PRINTOPTIONS");
    registerDisciplinaryWindows();
}

} // namespace sources
