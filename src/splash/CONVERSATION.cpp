/*
 * Builds the CONVERSATION start-up page: a single bitmap labelled "Faces", sized to its picture,
 * and an empty caption.
 */
#include "splash/CONVERSATION.h"

#include "platform/gui/FixedBitmap.h"
#include "platform/gui/PictureWidget.h"

namespace splash {

CONVERSATION::CONVERSATION(gui::Window* ownerWindow) : SplashPage(ownerWindow, "CONVERSATION")
{
    PREINIT();
    build();
    // The bitmap is reached only after build(); its geometry keeps the template's top-left corner
    // and takes the picture widget's size hint.
    picture_ = &control<gui::FixedBitmap>("FIXEDBITMAP1");
    picture_->setLabel({QStringLiteral("FIXEDBITMAP1"), QStringLiteral("Faces"), QString(), QString()});
    // A bitmap control takes the size of its bitmap.
    picture_->setGeometry(QRect(picture_->geometry().topLeft(), picture_->pictureWidget()->sizeHint()));
    setCaption(QString());
    setLabel({QStringLiteral("CONVERSATION"), QString(), QString(), QString()});
    POSTINIT();
}

} // namespace splash
