/*
 * Runs the element-update dialog and works out the address of the update page. The constructor
 * builds the dialog from its template, labels it and calls POSTINIT(). POSTINIT() fills the two
 * fields from settings records and replaces the frame's menu. PUSHBUTTON1() ends the dialog on
 * every path. When the box is ticked and the Internet answers, it stores the update page with
 * setUrlToLoad() and starts the full hand-off.
 */
#include "app/EL_UPDATE.h"

#include "app/BrowseHandoff.h"
#include "app/MAINMENU.h"
#include "app/SettingsStore.h"
#include "app/State.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Pointer.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/net/Reachability.h"
#include "platform/rtl/Text.h"
#include "resources/AppTemplates.h"

#include <QDir>
#include <QLineEdit>
#include <QUrl>


namespace app {

std::string updatePageUrl()
{
    // A set, non-blank environment variable wins and is used as written after trimming; a blank
    // value falls through to the local page.
    const QString fromEnvironment = qEnvironmentVariable(kUpdatePageVariable).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.toStdString();
    // fromLocalFile gives a file: URL for a file inside the pages folder, which is the kind of own
    // page the hand-off's check lets through.
    return QUrl::fromLocalFile(QDir(localPagesFolder()).filePath(QStringLiteral("FLUpdate.htm")))
        .toString()
        .toStdString();
}

EL_UPDATE::EL_UPDATE(gui::Window* ownerWindow) : gui::DialogWindow(ownerWindow, resources::elUpdate())
{
    on("PUSHBUTTON1", &EL_UPDATE::PUSHBUTTON1);
    PREINIT();
    build();
    labelControls();
    control("FIXEDBITMAP1").setLabel({QStringLiteral("FIXEDBITMAP1"), QStringLiteral("Faces"),
                                      QStringLiteral("Vorn_Faces"), QStringLiteral("El_Faces")});
    // The cast answers null when the widget is not a QLineEdit, and the edit then keeps its frame.
    if (auto* line = qobject_cast<QLineEdit*>(control("HTTPUPDATETEXT").widget()))
        line->setFrame(false);
    const QString caption = QString::fromUtf8("Velmoran\u00AE  Elements Update");
    setCaption(caption);
    setLabel({QStringLiteral("EL_UPDATE"), caption,
              QStringLiteral("How to bring your Fetchlets up to date"), QStringLiteral("El_Update_How")});
    centreOnScreen(); // the dialog stands in the middle of the screen
    POSTINIT();
}

void EL_UPDATE::POSTINIT()
{
    const State& s = state();
    // rtrim drops trailing blanks of the stored record before it is shown; leading blanks stay.
    const QString site = QString::fromStdString(rtl::rtrim(s.settingsRecord(settingsrecord::UpdateSite)));
    const QString lastUpdate = QString::fromStdString(rtl::rtrim(s.settingsRecord(settingsrecord::LastUpdate)));
    if (gui::ShellWindow* frame = s.oMainShell.data())
        frame->setMenu(std::make_unique<MAINMENU>(frame));
    control<gui::SingleLineEdit>("HTTPUPDATETEXT").setText(site);
    control<gui::SingleLineEdit>("LASTUPDATE").setText(lastUpdate);
    control<gui::FixedBitmap>("FIXEDBITMAP1").fitTo(control("FRAMEONLY"));
}

void EL_UPDATE::PUSHBUTTON1()
{
    if (!control<gui::CheckBox>("CHECKBOX1").isChecked()) {
        endDialog();
        return;
    }
    State& s = state();
    gui::ShellWindow* frame = s.oMainShell.data();
    if (frame)
        frame->setPointer(gui::Pointer::Busy);
    // The reachability test runs under the busy pointer, and the arrow comes back whatever the
    // test answers.
    const bool reached = net::isInternetReachable();
    if (frame)
        frame->setPointer(gui::Pointer::Arrow);
    if (!reached) {
        gui::messageBox(this, QStringLiteral("Internet service not found."),
                        QStringLiteral("Please connect and try again."), gui::BoxButtons::Ok, gui::BoxIcon::None);
        endDialog();
        return;
    }
    endDialog();
    if (frame)
        frame->setPointer(gui::Pointer::Busy);
    if (setUrlToLoad(updatePageUrl()))
        BROWSE_HANDOFF(HandoffRoad::Full);
    else if (frame)
        frame->setPointer(gui::Pointer::Arrow); // refused: nothing is under way
}

} // namespace app
