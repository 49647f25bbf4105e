/*
 * Builds the first-run welcome page. It sets FIXEDTEXT1 to 12 points and FIXEDTEXT2 to 10, keeps
 * every fixed text on one line within the page width, and in POSTINIT fits the picture to the
 * FRAMEONLY group box.
 */
#include "splash/FIRST.h"

#include "platform/gui/FixedBitmap.h"
#include "platform/gui/FixedText.h"
#include "platform/gui/Font.h"
#include "platform/gui/GroupBox.h"
#include "splash/OneLineText.h"

#include <vector>

namespace splash {

FIRST::FIRST(gui::Window* ownerWindow) : SplashPage(ownerWindow, "FIRST")
{
    PREINIT();
    build();

    const QFont ten = gui::Font{QStringLiteral("MS Sans Serif"), 10}.toQFont();
    const QFont twelve = gui::Font{QStringLiteral("MS Sans Serif"), 12}.toQFont();
    labelControls();
    for (gui::Control* control : controls()) {
        if (control->name() == QLatin1String("FIXEDTEXT2"))
            control->setFont(ten);
        else if (control->name() == QLatin1String("FIXEDTEXT1"))
            control->setFont(twelve);
    }
    // Widths are measured only after the fonts change, because textWidth reads each widget's
    // current font.
    const int pageWidth = size().width();
    for (gui::Control* control : controls())
        if (auto* text = dynamic_cast<gui::FixedText*>(control))
            keepOnOneLine(*text, pageWidth);
    picture_ = &control<gui::FixedBitmap>("FIXEDBITMAP1");
    frame_ = &control<gui::GroupBox>("FRAMEONLY");

    setCaption(QString());
    setLabel({QStringLiteral("FIRST"), QString(), QString(), QString()});
    POSTINIT();
}

void FIRST::POSTINIT()
{
    // Both pointers are set in the constructor before it calls POSTINIT.
    picture_->fitTo(*frame_);
}

} // namespace splash
