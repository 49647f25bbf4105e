/*
 * Runs the two twin visit wizards through one base class, VisitWizard, which each twin configures
 * with a Twin record. Each twin's constructor calls open(). open() runs PREINIT, which loads the
 * rows of the twin's level into the parallel title and URL vectors, then builds and fills the list
 * and runs POSTINIT. Selecting a line enables Fetch and a double click fetches at once. Fetch
 * checks the URL, records a visit row, starts the browse hand-off and ends the dialog.
 */
#include "trace/VISITWIZARDS.h"

#include "app/BrowseHandoff.h"
#include "app/MenuIds.h"
#include "app/State.h"
#include "kb/TitleUrl.h"
#include "kb/VisitTrace.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/Resources.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "resources/TraceTemplates.h"
#include "trace/TraceSupport.h"

namespace trace {

VisitWizard::VisitWizard(gui::Window* ownerWindow, const Twin& twin)
    : gui::DialogWindow(ownerWindow, twin.windowTemplate), twin_(twin)
{
    // The handlers are bound here, before a derived constructor calls open() and the dialog is
    // built.
    on("FETCHBUTTON", &VisitWizard::FETCHBUTTON);
    on("CANCELBUTTON", &VisitWizard::CANCELBUTTON);
}

void VisitWizard::open()
{
    PREINIT();
    build();
    auto& list = control<gui::ListBox>("LISTBOX1");
    list.fill(gui::linesFromTable(aSiteTitles));
    list.setToolTip(QString::fromUtf8(twin_.listTip));
    const QString caption = QString::fromUtf8(twin_.caption);
    setCaption(caption);
    setLabel({name(), caption, {}, {}});
    setIcon(gui::Resources::icon(QString::fromUtf8(twin_.icon)));
    setSmallIcon(gui::Resources::icon(QString::fromUtf8(twin_.smallIcon)));
    POSTINIT();
}

void VisitWizard::PREINIT()
{
    aSiteTitles.clear();
    aSiteUrls.clear();
    xbase::Table* visits = openTable(app::state().oOvrimDbt);
    // With no open table, or an empty one, the twin's menu item is greyed and both vectors stay
    // empty, so the list shows nothing.
    if (!visits || visits->recCount() < 1) {
        greyFrameMenuItem(twin_.menuItem);
        return;
    }
    // Rows are taken in table order and only those of the twin's level are kept; the cursor goes
    // back to the top afterwards.
    for (visits->goTop(); !visits->eof(); visits->skip()) {
        if (visits->integer("Level") != twin_.level)
            continue;
        // Book_URL holds both parts; splitting it and pushing title and URL together keeps the two
        // vectors index-aligned.
        auto site = kb::splitTitleUrl(visits->text("Book_URL"));
        aSiteTitles.push_back(std::move(site.title));
        aSiteUrls.push_back(std::move(site.url));
    }
    visits->goTop();
}

void VisitWizard::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DialogWindow::LISTBOXSELECT(event);
    control("FETCHBUTTON").enable();
}

void VisitWizard::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DialogWindow::LISTBOXCLICK(event);
    FETCHBUTTON();
}

void VisitWizard::FETCHBUTTON()
{
    // List positions are 1-based and 0 means no selection: n = 2 picks index 1 of both vectors. A
    // position past the URLs does nothing.
    const int n = control<gui::ListBox>("LISTBOX1").currentItemNo();
    if (n < 1 || n > static_cast<int>(aSiteUrls.size()))
        return;
    app::State& s = app::state();
    const auto date = today();
    const std::string title = rtl::alltrim(aSiteTitles[static_cast<std::size_t>(n - 1)]);
    // A refused address is neither traced nor opened; the wizard stays open.
    if (!app::setUrlToLoad(rtl::alltrim(aSiteUrls[static_cast<std::size_t>(n - 1)])))
        return;
    s.lSkipNextOptions = true;
    if (xbase::Table* visits = openTable(s.oOvrimDbt))
        kb::appendUrlTrace(*visits, title, s.cUrlToLoad, kb::UrlTraceLevel::VISITED_SITE, date);
    // The hand-off runs while the wizard is still open; endDialog follows it.
    app::BROWSE_HANDOFF();
    endDialog();
}

void VisitWizard::CANCELBUTTON()
{
    endDialog();
}

FREQUENTVISIT::FREQUENTVISIT(gui::Window* ownerWindow)
    : VisitWizard(ownerWindow, {resources::frequentVisit(), static_cast<int>(kb::UrlTraceLevel::FREQUENT_SITE),
                                app::menuid::FrequentVisit, "Frequent visit wizard . . .", "DARKBLUE", "FREQ16",
                                "Select and fetch, or double-click an option"})
{
    open();
}

FUTUREVISI::FUTUREVISI(gui::Window* ownerWindow)
    : VisitWizard(ownerWindow, {resources::futureVisi(), static_cast<int>(kb::UrlTraceLevel::FUTURE_SITE),
                                app::menuid::FutureVisit, "Previously tagged sites to visit now . . .", "DARKBLUE",
                                "DARKBLUE", "Select and fetch, or double-click an option."})
{
    open();
}

} // namespace trace
