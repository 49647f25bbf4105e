/*
 * Builds the add-wizard dialog. On Continue it copies the four check boxes into the owning
 * BROWSER's flags, then ends the dialog.
 */
#include "sources/WIZARDADD.h"

#include "app/Images.h"
#include "platform/gui/CheckBox.h"
#include "resources/BrowserTemplates.h"
#include "sources/BROWSER.h"

namespace sources {

WIZARDADD::WIZARDADD(gui::Window* ownerWindow) : gui::DialogWindow(ownerWindow, resources::wizardAdd())
{
    on("CONTINUEBUTTON", &WIZARDADD::CONTINUEBUTTON);
    init();
    setIcon(app::DISCIP16());
    setSmallIcon(app::DISCIP16());
    control("CONTINUEBUTTON").setToolTip(QStringLiteral("Select nothing and click here to abandon this process"));
}

void WIZARDADD::CONTINUEBUTTON()
{
    // Only a BROWSER owner receives the choices; with any other owner the dialog ends without
    // storing them anywhere.
    if (auto* browser = dynamic_cast<BROWSER*>(owner())) {
        browser->lWizardAddFrequent = control<gui::CheckBox>("CHECKBOX1").isChecked();
        browser->lWizardAddFuture = control<gui::CheckBox>("CHECKBOX2").isChecked();
        browser->lWizardAddMyAdditions = control<gui::CheckBox>("CHECKBOX3").isChecked();
        browser->lWizardAddOwnSite = control<gui::CheckBox>("CHECKBOX4").isChecked();
    }
    endDialog();
}

} // namespace sources
