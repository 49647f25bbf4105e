/*
 * The probe view window: a tab control holding a focused and a fuzzy element page, built in the
 * constructor between PREINIT and POSTINIT. PREINIT counts views in a series kept in shared state,
 * quits the program past kViewsInSeries and picks a view slot. POSTINIT captions the view with the
 * probe term's citation part, appends that term to the probe log and enables menu commands. EXPOSE
 * and CLOSE keep the frame's menu items in step with this window's state and with the number of
 * frame children.
 */
#include "compare/PROBEYIELDALT.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/Commands.h"
#include "compare/PageRules.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "kb/ProbeLog.h"
#include "platform/gui/Application.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/TabControl.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"

#include <QIcon>

#include <stdexcept>

namespace compare {

namespace {

const char* const kFreshStart =
    "The view-building process needs a fresh start!     Velmoran will quit now.      "
    "Re-open Velmoran and choose your most promising views from [ File / Open trace wizard ].";

std::vector<gui::Window*> frameChildren()
{
    // Without a frame the list is empty, which PREINIT counts as the start of a new series.
    gui::ShellWindow* frame = app::state().oMainShell;
    return frame ? frame->children() : std::vector<gui::Window*>{};
}

} // namespace

PROBEYIELDALT::PROBEYIELDALT(gui::Window* ownerWindow)
    : gui::DataWindow(ownerWindow, "ProbeYieldAlt")
{
    on("GOFUZZY", &PROBEYIELDALT::GOFUZZY);
    on("GOFOCUSED", &PROBEYIELDALT::GOFOCUSED);

    // PREINIT runs before build, so a view past the series limit quits before any of its controls
    // exist.
    PREINIT();
    build();
    setCaption(QString());
    setLabel({QStringLiteral("PROBEYIELDALT"), {}, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    auto& tabs = control<gui::TabControl>("ALTTABCONTROL1");
    // Both pages are owned by this view; page1_ is the focused tab and is selected first.
    page1_ = new ALTTABCONTROL1_PAGE1(this);
    tabs.appendTab(*page1_, QStringLiteral("F&ocused Selection"));
    page2_ = new ALTTABCONTROL1_PAGE2(this);
    tabs.appendTab(*page2_, QStringLiteral("Fu&zzy Selection"));
    tabs.selectTab(*page1_);
    POSTINIT();
}

// Counts the view in its series: a series goes on while the frame holds two windows or more.
// The twenty-fifth view of a series stops the program before anything of it is built.
void PROBEYIELDALT::PREINIT()
{
    auto& g = app::state();
    const auto children = frameChildren();
    // With fewer than two frame children the series restarts at 0, so this view counts as 1. With
    // 3 children and nViewCount at 24, the count becomes 25, which is over kViewsInSeries, and the
    // program quits.
    if (children.size() < 2)
        g.nViewCount = 0;
    ++g.nViewCount;
    if (g.nViewCount > kViewsInSeries) {
        gui::messageBox(g.oMainShell, QString::fromUtf8("Velmoran\u00AE"), QString::fromUtf8(kFreshStart),
                        gui::BoxButtons::Ok, gui::BoxIcon::Stop);
        gui::quit(0);
    }
    // A slot no open view holds, so that every open view's dialogs read its own lists.
    std::vector<int> held;
    for (gui::Window* child : children) {
        if (const auto* view = dynamic_cast<const PROBEYIELDALT*>(child))
            held.push_back(view->slot());
    }
    slot_ = slotForNewView(g.nViewCount, held, app::kViewSlotCount);
    if (g.oMainShell)
        g.oMainShell->setPointer(gui::Pointer::Busy);
}

void PROBEYIELDALT::POSTINIT()
{
    auto& g = app::state();
    // Trailing spaces are trimmed before the citation part is taken; the same text serves as
    // caption and as log entry.
    const std::string term = kb::citationTermPart(rtl::rtrim(g.cProbeTerm));
    setCaption(QString::fromStdString(term));
    // The exception leaves the constructor, so no view results when the probe log is not open.
    if (!g.oMastenDbt)
        throw std::runtime_error("The probe log MASTEN.DBT is not open; the view's term is not logged.");
    kb::appendProbeLogRow(*g.oMastenDbt, term, kb::TermTraceLevel::CITATION_TERM,
                          rtl::localDate(rtl::clock().now()));
    enableMenuItem(app::menuid::FullScreen);
    enableMenuItem(app::menuid::TraceWizard);
    enableMenuItem(app::menuid::PurgeTrace);
    setStatusText(QStringLiteral("Text materials illustrating the active probe term"));
    // Set only after the log row is written; CLOSE recomputes it.
    g.lProbeViewOpen = true;
    BUTTONSET();
}

void PROBEYIELDALT::BUTTONSET()
{
    enableSystemMenu(true);
    if (gui::ShellWindow* frame = app::state().oMainShell)
        frame->repaint();
}

void PROBEYIELDALT::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    auto& g = app::state();
    if (g.oMainShell)
        g.oMainShell->setCaption(QString::fromStdString(g.cShellCaption));
    // Iconic greys icon-only and enables full screen; zoomed does the reverse; a plain window gets
    // both enabled. The zoomed test runs second, so it has the last word on full screen.
    if (isIconic()) {
        enableMenuItem(app::menuid::IconOnly, false);
        enableMenuItem(app::menuid::FullScreen);
    } else {
        enableMenuItem(app::menuid::IconOnly);
    }
    if (isZoomed()) {
        enableMenuItem(app::menuid::FullScreen, false);
        enableMenuItem(app::menuid::IconOnly);
    } else {
        enableMenuItem(app::menuid::FullScreen);
    }
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKINSTANCES();
    app::CHECKPURGE();
    app::CHECKTRACE();
    app::CHECKVIEWS();
    if (g.oMainShell)
        g.oMainShell->repaint();
}

void PROBEYIELDALT::CLOSE()
{
    gui::DataWindow::CLOSE();
    // The flag stands for the picker as well: while the picker is still open, closing a view
    // leaves it set, so the picker's command stays grey and no second picker opens.
    app::state().lProbeViewOpen = app::isProbeWindowOpen(app::PROBE_WINDOW_CAPTIONS[1], this);
    // Counted after the base CLOSE. A count of 2 enables Close and Close all but not Cascade,
    // which needs 3 or more.
    const auto count = frameChildren().size();
    enableMenuItem(app::menuid::CloseActive, count > 1);
    enableMenuItem(app::menuid::CloseAll, count > 1);
    enableMenuItem(app::menuid::Cascade, count > 2);
}

// page1_ and page2_ are set in the constructor, so these handlers rely on a fully built view.
void PROBEYIELDALT::GOFOCUSED() { control<gui::TabControl>("ALTTABCONTROL1").selectTab(*page1_); }
void PROBEYIELDALT::GOFUZZY() { control<gui::TabControl>("ALTTABCONTROL1").selectTab(*page2_); }

} // namespace compare
