/*
 * Makes each named picture class by loading the resource of a given name through gui::Resources.
 * The two protected base constructors turn the name into a QString and initialise the QIcon or
 * QPixmap base with what gui::Resources returns. Every class below passes its fixed name to one of
 * them.
 */
#include "app/Images.h"

#include "platform/gui/Resources.h"

#include <QString>

namespace app {

IconResource::IconResource(const char* resourceName)
    : QIcon(gui::Resources::icon(QString::fromLatin1(resourceName)))
{
}

BitmapResource::BitmapResource(const char* resourceName)
    : QPixmap(gui::Resources::bitmap(QString::fromLatin1(resourceName)))
{
}

// The one class whose resource name differs from its class name: it loads "Faces".
FACES_BITMAP::FACES_BITMAP() : BitmapResource("Faces") {}
PHASES::PHASES() : IconResource("PHASES") {}
TOPICS::TOPICS() : IconResource("TOPICS") {}
FEW::FEW() : IconResource("FEW") {}
FOLDCLOS::FOLDCLOS() : IconResource("FOLDCLOS") {}
FLTIMAGE::FLTIMAGE() : IconResource("FLTIMAGE") {}
DARKBLUE::DARKBLUE() : IconResource("DARKBLUE") {}
VORNSMAL::VORNSMAL() : IconResource("VORNSMAL") {}
RIBBFLT::RIBBFLT() : BitmapResource("RIBBFLT") {}
RIBBNEXT::RIBBNEXT() : BitmapResource("RIBBNEXT") {}
NEXTROBUST::NEXTROBUST() : IconResource("NEXTROBUST") {}
RIBBJRL::RIBBJRL() : BitmapResource("RIBBJRL") {}
FLTROBUST::FLTROBUST() : IconResource("FLTROBUST") {}
FOLDOPEN::FOLDOPEN() : IconResource("FOLDOPEN") {}
NEXT32::NEXT32() : IconResource("NEXT32") {}
TRACE::TRACE() : IconResource("TRACE") {}
JRL32BM::JRL32BM() : BitmapResource("JRL32BM") {}
JRL32::JRL32() : IconResource("JRL32") {}
FLT32BM::FLT32BM() : BitmapResource("FLT32BM") {}
NEXT32BM::NEXT32BM() : BitmapResource("NEXT32BM") {}
FREQ24BM::FREQ24BM() : BitmapResource("FREQ24BM") {}
CLIP32BM::CLIP32BM() : BitmapResource("CLIP32BM") {}
FUTURE24BM::FUTURE24BM() : BitmapResource("FUTURE24BM") {}
FREQ16::FREQ16() : IconResource("FREQ16") {}
RIBBURL::RIBBURL() : BitmapResource("RIBBURL") {}
RIBBON::RIBBON() : BitmapResource("RIBBON") {}
URL32BM::URL32BM() : BitmapResource("URL32BM") {}
DISCIP2::DISCIP2() : IconResource("DISCIP2") {}
JRL16::JRL16() : IconResource("JRL16") {}
DISCIP16::DISCIP16() : IconResource("DISCIP16") {}

} // namespace app
