/*
 * Defines the thirty quotation-page constructors. Each only passes its own class name to
 * QuotationPage, which builds, dresses and places the page. That name picks both the template and
 * the page-table row, matched without regard to case. A name missing from the table makes the
 * SplashPage constructor throw gui::Error.
 */
#include "splash/QuotationPages.h"

namespace splash {

// Day 1; its table row holds start-up 4000 ms with a 2-second timer.
DESMIR2::DESMIR2(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "DESMIR2") {}

// The only quotation page whose row sets centred, so placeOnScreen centres it on the screen.
IVRANDOL::IVRANDOL(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "IVRANDOL") {}

JAPAN::JAPAN(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "JAPAN") {}

BRESKO1::BRESKO1(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "BRESKO1") {}

TORQUIN::TORQUIN(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "TORQUIN") {}

KINTREL::KINTREL(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "KINTREL") {}

ZARVIL::ZARVIL(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "ZARVIL") {}

GLAVRO::GLAVRO(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "GLAVRO") {}

LUMBRECK::LUMBRECK(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "LUMBRECK") {}

// Held 10000 ms, longer than every other quotation page except IVRANDOL and MEVRIL.
TASCORN::TASCORN(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "TASCORN") {}

NESKATOR::NESKATOR(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "NESKATOR") {}

PELTRO::PELTRO(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "PELTRO") {}

VOSTRANE::VOSTRANE(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "VOSTRANE") {}

PRAVOK::PRAVOK(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "PRAVOK") {}

QUERVO::QUERVO(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "QUERVO") {}

BRESKO2::BRESKO2(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "BRESKO2") {}

MURVEX::MURVEX(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "MURVEX") {}

WERSPAN::WERSPAN(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "WERSPAN") {}

SANDRIX::SANDRIX(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "SANDRIX") {}

ORBESK::ORBESK(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "ORBESK") {}

FENDRAVO::FENDRAVO(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "FENDRAVO") {}

DESMIR::DESMIR(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "DESMIR") {}

DOSK::DOSK(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "DOSK") {}

VELUNDREK::VELUNDREK(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "VELUNDREK") {}

// Held 12000 ms with a 3-second timer, tied with IVRANDOL for the longest quotation hold.
MEVRIL::MEVRIL(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "MEVRIL") {}

YULMERASK::YULMERASK(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "YULMERASK") {}

TILKARN::TILKARN(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "TILKARN") {}

CORVASH::CORVASH(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "CORVASH") {}

HUSTRAVEN::HUSTRAVEN(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "HUSTRAVEN") {}

// Day 30, the last quotation page; day 31 goes to CONVERSATION, which is not a quotation page.
ASKRO::ASKRO(gui::Window* ownerWindow) : QuotationPage(ownerWindow, "ASKRO") {}

} // namespace splash
