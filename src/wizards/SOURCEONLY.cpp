/*
 * Builds the source viewer in its constructor, styles its rich-text control as read-only with
 * vertical scrolling, and loads cSourceRtf in POSTINIT. The mouse grab follows one flag: POSTINIT
 * sets trapped_, show() grabs only when the flag is set and the frame widget is visible, and
 * releaseMouse() clears the flag before letting go. Any key, any mouse press or Cancel ends the
 * window.
 */
#include "wizards/SOURCEONLY.h"

#include "app/Images.h"
#include "app/State.h"
#include "platform/gui/Color.h"
#include "platform/gui/RichEdit.h"

#include <QWidget>

namespace wizards {

namespace {

const QString kCaption = QStringLiteral("Source reference of your selection . . .");

} // namespace

SOURCEONLY::SOURCEONLY(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, "SourceOnly")
{
    on("CANCELBUTTON", &SOURCEONLY::CANCELBUTTON);
    PREINIT();
    build();
    auto& text = control<gui::RichEdit>("RTFSOURCE");
    text.setToolTip(QStringLiteral("Precise source for the article selected"));
    text.setTextColor(gui::predefinedColor(0));
    text.setBackground(gui::predefinedColor(7));
    text.addOptions(gui::RichEdit::AutoVScroll | gui::RichEdit::ReadOnly);
    setCaption(kCaption);
    setLabel({QStringLiteral("SOURCEONLY"), kCaption, {}, {}});
    setIcon(app::NEXTROBUST());
    setSmallIcon(app::NEXTROBUST());
    POSTINIT();
}

SOURCEONLY::~SOURCEONLY()
{
    // This covers a window freed without CLOSE. After CLOSE, the cleared flag makes this call do
    // nothing.
    releaseMouse();
}

void SOURCEONLY::POSTINIT()
{
    gui::DataDialog::POSTINIT();
    control<gui::RichEdit>("RTFSOURCE").setValue(QString::fromStdString(app::state().cSourceRtf));
    setFocus();
    // The mouse trap: every press comes here, over the text or over another window. A widget
    // takes the mouse only while it is shown, so show() sets it.
    trapped_ = true;
}

void SOURCEONLY::show(gui::ShowState state)
{
    gui::DataDialog::show(state);
    if (QWidget* widget = frameWidget(); trapped_ && widget && widget->isVisible())
        widget->grabMouse();
}

void SOURCEONLY::releaseMouse()
{
    if (!trapped_)
        return;
    // The flag is cleared first, so the pair CLOSE and then destructor lets go of the mouse once.
    trapped_ = false;
    if (QWidget* widget = frameWidget())
        widget->releaseMouse();
}

void SOURCEONLY::CLOSE()
{
    gui::DataDialog::CLOSE();
    releaseMouse();
}

void SOURCEONLY::KEYDOWN(const gui::KeyEvent& event)
{
    // The base handler runs before endWindow, so the key is still processed, but every key closes
    // the viewer.
    gui::DataDialog::KEYDOWN(event);
    endWindow();
}

void SOURCEONLY::MOUSEBUTTONDOWN(const gui::MouseEvent& event)
{
    gui::DataDialog::MOUSEBUTTONDOWN(event);
    endWindow();
}

void SOURCEONLY::CANCELBUTTON()
{
    endWindow();
}

} // namespace wizards
