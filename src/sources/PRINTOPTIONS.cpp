/*
 * Builds the transfer dialog from its template and wires its two buttons; Proceed copies one text
 * kept in app state to the clipboard, chosen by the pressed radio button, and closes the dialog,
 * while Cancel closes it with nothing copied.
 */
#include "sources/PRINTOPTIONS.h"

#include "app/Images.h"
#include "app/State.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Font.h"
#include "platform/gui/RadioButton.h"
#include "resources/BrowserTemplates.h"

namespace sources {

PRINTOPTIONS::PRINTOPTIONS(gui::Window* ownerWindow)
    : gui::DialogWindow(ownerWindow, resources::printOptions())
{
    on("PROCEEDBUTTON", &PRINTOPTIONS::PROCEEDBUTTON);
    on("CANCELBUTTON", &PRINTOPTIONS::CANCELBUTTON);
    init();
    setIcon(app::DARKBLUE());
    setSmallIcon(app::DARKBLUE());
    // One underlined 8-point font serves both radio labels.
    const QFont underlined = gui::Font{QStringLiteral("MS Sans Serif"), 8, false, false, true}.toQFont();
    control("ART2CLIP").setFont(underlined);
    control("URL2CLIP").setFont(underlined);
    control("PROCEEDBUTTON").setToolTip(QStringLiteral("Perform the selected options"));
    control("CANCELBUTTON").setToolTip(QStringLiteral("Don't use these print options"));
}

void PRINTOPTIONS::PROCEEDBUTTON()
{
    const app::State& s = app::state();
    gui::Clipboard clipboard;
    // Each branch clears before inserting. With neither button pressed the clipboard is untouched;
    // were both to report pressed, the address, checked second, would remain.
    if (control<gui::RadioButton>("ART2CLIP").isPressed()) {
        clipboard.clear();
        clipboard.insert(QString::fromStdString(s.cBrowserClipText));
    }
    if (control<gui::RadioButton>("URL2CLIP").isPressed()) {
        clipboard.clear();
        clipboard.insert(QString::fromStdString(s.cUrlToLoad));
    }
    endDialog();
}

void PRINTOPTIONS::CANCELBUTTON()
{
    endDialog();
}

} // namespace sources
