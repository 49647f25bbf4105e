/*
 * Builds the probe step: a dialog whose tab control holds the focused and fuzzy probe pages,
 * opening on the focused tab. ALTO and ALTU select one tab or the other. Every repaint, and every
 * way of leaving the screen, runs updateNextWizardItem so the frame's wizard item keeps following
 * the open windows.
 */
#include "wizards/BEGINNING.h"

#include "app/Images.h"
#include "platform/gui/TabControl.h"
#include "wizards/Frame.h"
#include "wizards/PROBES.h"

namespace wizards {

namespace {

const QString kCaption = QStringLiteral("Affiliating academic and technical terms . . .");

} // namespace

BEGINNING::BEGINNING(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, "Beginning")
{
    on("CANCELBUTTON", &BEGINNING::CANCELBUTTON);
    on("ALTO", &BEGINNING::ALTO);
    on("ALTU", &BEGINNING::ALTU);
    PREINIT();
    build();
    setCaption(kCaption);
    setLabel({QStringLiteral("BEGINNING"), kCaption, {}, {}});
    setSmallIcon(app::NEXTROBUST());
    setIcon(app::NEXTROBUST());
    // The tab control bears the name of the second tab.
    auto& tabs = control<gui::TabControl>("FUZZYPROBES");
    focusedPage_ = new FOCUSEDPROBES(this);
    // Tabs appear in the order they are appended, focused before fuzzy.
    tabs.appendTab(*focusedPage_, QStringLiteral("F&ocused Affiliations"));
    fuzzyPage_ = new FUZZYPROBES(this);
    tabs.appendTab(*fuzzyPage_, QStringLiteral("F&uzzy Affiliations"));
    tabs.selectTab("FOCUSEDPROBES");
    POSTINIT();
}

void BEGINNING::POSTINIT()
{
    gui::DataDialog::POSTINIT();
    // Turns off the busy pointer that INITIAL's search turned on before it sent for this window.
    setBusyPointer(false);
}

void BEGINNING::EXPOSE()
{
    gui::DataDialog::EXPOSE();
    // Runs on every repaint, so the item is greyed again even if something else enabled it
    // meanwhile.
    updateNextWizardItem();
}

// A cancel closes the window and a probe destroys it without CLOSE: either way it leaves here.
void BEGINNING::leaveLists()
{
    gui::DataDialog::leaveLists();
    updateNextWizardItem();
}

void BEGINNING::CANCELBUTTON()
{
    endWindow();
}

void BEGINNING::ALTO()
{
    control<gui::TabControl>("FUZZYPROBES").selectTab("FOCUSEDPROBES");
}

void BEGINNING::ALTU()
{
    control<gui::TabControl>("FUZZYPROBES").selectTab("FUZZYPROBES");
}

} // namespace wizards
