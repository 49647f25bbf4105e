/*
 * Registers the splash templates and all 32 page classes by name, then picks, creates and shows
 * the page for a start-up.
 */
#include "splash/SplashWindows.h"

#include "platform/gui/WindowClasses.h"
#include "platform/gui/Window.h"
#include "resources/SplashTemplates.h"
#include "splash/CONVERSATION.h"
#include "splash/FIRST.h"
#include "splash/QuotationPages.h"
#include "splash/SplashTable.h"

namespace splash {

void registerSplashWindows()
{
    // Templates are registered first, because each page's constructor fetches its template by
    // name.
    resources::registerSplashTemplates();
    using gui::windowclasses::add;
    add<FIRST>("FIRST");
    add<CONVERSATION>("CONVERSATION");
    add<DESMIR2>("DESMIR2");
    add<IVRANDOL>("IVRANDOL");
    add<JAPAN>("JAPAN");
    add<BRESKO1>("BRESKO1");
    add<TORQUIN>("TORQUIN");
    add<KINTREL>("KINTREL");
    add<ZARVIL>("ZARVIL");
    add<GLAVRO>("GLAVRO");
    add<LUMBRECK>("LUMBRECK");
    add<TASCORN>("TASCORN");
    add<NESKATOR>("NESKATOR");
    add<PELTRO>("PELTRO");
    add<VOSTRANE>("VOSTRANE");
    add<PRAVOK>("PRAVOK");
    add<QUERVO>("QUERVO");
    add<BRESKO2>("BRESKO2");
    add<MURVEX>("MURVEX");
    add<WERSPAN>("WERSPAN");
    add<SANDRIX>("SANDRIX");
    add<ORBESK>("ORBESK");
    add<FENDRAVO>("FENDRAVO");
    add<DESMIR>("DESMIR");
    add<DOSK>("DOSK");
    add<VELUNDREK>("VELUNDREK");
    add<MEVRIL>("MEVRIL");
    add<YULMERASK>("YULMERASK");
    add<TILKARN>("TILKARN");
    add<CORVASH>("CORVASH");
    add<HUSTRAVEN>("HUSTRAVEN");
    add<ASKRO>("ASKRO");
}

gui::Window* showSplashPage(bool firstRun, int dayOfMonth)
{
    const std::string_view name = splashPageName(firstRun, dayOfMonth);
    // An empty name, from a day outside 1 to 31 on a later run, returns nullptr without creating
    // any window.
    if (name.empty())
        return nullptr;
    gui::Window* page = gui::windowclasses::create(name, nullptr);
    // show blocks through the page's hold and returns with the page still up; a null from create
    // is passed back unchanged.
    if (page)
        page->show(3);
    return page;
}

} // namespace splash
