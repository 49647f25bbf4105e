/*
 * Builds and fills the about box. The constructor makes the dialog from its template and names its
 * controls. It takes the borders off the header lines and sets the caption, the label and the
 * DARKBLUE icon, then calls POSTINIT(). POSTINIT() replaces the frame's menu, sizes the picture
 * and copies five settings records into the contributors box and the four header lines.
 * PUSHBUTTON1() only ends the window.
 */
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

#include <QLineEdit>

#include <utility>

namespace app {

HELPABOUT::HELPABOUT(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, resources::helpAbout())
{
    on("PUSHBUTTON1", &HELPABOUT::PUSHBUTTON1);
    PREINIT();
    build();
    labelControls();
    control("FIXEDBITMAP1").setLabel({QStringLiteral("FIXEDBITMAP1"), QStringLiteral("Faces"),
                                      QStringLiteral("Faces Display"), QStringLiteral("Faces_Display")});
    // The four header lines are read-only edits without a border.
    for (const char* name : {"SINGLELINEEDIT1", "SINGLELINEEDIT2", "SINGLELINEEDIT3", "SINGLELINEEDIT4"})
        if (auto* line = qobject_cast<QLineEdit*>(control(name).widget()))
            line->setFrame(false);
    // Only FIXEDTEXT4 gets this 8-point font here; the other controls keep what the template gives
    // them.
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
    // Records are shown exactly as stored, without the trimming the update dialog applies.
    const auto shown = [&s](int record) { return QString::fromStdString(s.settingsRecord(record)); };
    control<gui::RichEdit>("ADDITIONALNAMES").setValue(shown(settingsrecord::Contributors));
    // Pairs each header edit with its record, so changing which record a line shows is a change to
    // this table only.
    const std::pair<const char*, int> headers[] = {{"SINGLELINEEDIT1", settingsrecord::AboutLine1},
                                                   {"SINGLELINEEDIT2", settingsrecord::AboutLine2},
                                                   {"SINGLELINEEDIT3", settingsrecord::AboutLine3},
                                                   {"SINGLELINEEDIT4", settingsrecord::AboutLine4}};
    for (const auto& [name, record] : headers)
        control<gui::SingleLineEdit>(name).setText(shown(record));
    // EXPOSE() runs last, after every control holds its text.
    gui::DataDialog::EXPOSE();
}

void HELPABOUT::PUSHBUTTON1()
{
    endWindow();
}

} // namespace app
