#pragma once
// Every window template the program registers, for tests that build each one on a real display.

#include "platform/gui/Control.h"
#include "platform/gui/Template.h"
#include "resources/AppTemplates.h"
#include "resources/BrowserTemplates.h"
#include "resources/CompareDialogTemplates.h"
#include "resources/CompareTemplates.h"
#include "resources/DisciplinaryTemplates.h"
#include "resources/JournalTemplates.h"
#include "resources/SampleTemplates.h"
#include "resources/SplashTemplates.h"
#include "resources/TraceTemplates.h"
#include "resources/WizardTemplates.h"

#include <QWidget>

#include <string>
#include <vector>

namespace templatetest {

// The names of every registered template (registering them first).
inline std::vector<std::string> registeredTemplates()
{
    resources::registerAppTemplates();
    resources::registerBrowserTemplates();
    resources::registerCompareDialogTemplates();
    resources::registerCompareTemplates();
    resources::registerDisciplinaryTemplates();
    resources::registerJournalTemplates();
    resources::registerSampleTemplates();
    resources::registerSplashTemplates();
    resources::registerTraceTemplates();
    resources::registerWizardTemplates();
    std::vector<std::string> names;
    for (const gui::Template* t : gui::templates::all())
        names.emplace_back(t->name);
    return names;
}

// The browser control's place in its template, held by a plain widget here: the layout is the
// template's, not the engine's.
class BrowserStandIn final : public gui::Control {
public:
    BrowserStandIn(gui::Window& window, const gui::ControlSpec& spec, QWidget* parent)
        : gui::Control(window, spec, new QWidget(parent))
    {
    }
};

} // namespace templatetest
