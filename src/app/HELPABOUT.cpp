#include "app/HELPABOUT.h"

#include "app/Images.h"
#include "app/MAINMENU.h"
#include "app/SettingsStore.h"
#include "app/State.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/Font.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "resources/AppTemplates.h"

#include <algorithm>

namespace app {

HELPABOUT::HELPABOUT(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, resources::helpAbout())
{
    on("PUSHBUTTON1", &HELPABOUT::PUSHBUTTON1);
    PREINIT();
    build();
    std::vector<gui::Control*> all = controls();
    std::sort(all.begin(), all.end(), [](const gui::Control* a, const gui::Control* b) { return a->id() < b->id(); });
    for (gui::Control* control : all)
        control->setLabel({control->name(), control->caption(), QString(), QString()});
    control("FIXEDBITMAP1").setLabel({QStringLiteral("FIXEDBITMAP1"), QStringLiteral("Faces"),
                                      QStringLiteral("Faces Display"), QStringLiteral("Faces_Display")});
    control("FIXEDTEXT4").setFont(gui::Font{QStringLiteral("MS Sans Serif"), 8}.toQFont());
    setCaption(QString::fromUtf8("Velmoran\u00AE"));
    setLabel({QStringLiteral("_HELPABOUT"), QString::fromUtf8("Velmoran\u00AE"),
              QStringLiteral("Background on Velmoran"), QStringLiteral("_Help_About")});
    setSmallIcon(DARKBLUE());
    POSTINIT();
}

void HELPABOUT::POSTINIT()
{
    const State& s = state();
    if (gui::ShellWindow* frame = s.oMainShell.data())
        frame->setMenu(std::make_unique<MAINMENU>(frame));
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
    const auto shown = [&s](int record) { return QString::fromStdString(s.settingsRecord(record)); };
    control<gui::RichEdit>("ADDITIONALNAMES").setValue(shown(settingsrecord::Contributors));
    control<gui::SingleLineEdit>("SINGLELINEEDIT1").setText(shown(settingsrecord::AboutLine1));
    control<gui::SingleLineEdit>("SINGLELINEEDIT2").setText(shown(settingsrecord::AboutLine2));
    control<gui::SingleLineEdit>("SINGLELINEEDIT3").setText(shown(settingsrecord::AboutLine3));
    control<gui::SingleLineEdit>("SINGLELINEEDIT4").setText(shown(settingsrecord::AboutLine4));
    gui::DataDialog::EXPOSE();
}

void HELPABOUT::PUSHBUTTON1()
{
    endWindow();
}

} // namespace app
