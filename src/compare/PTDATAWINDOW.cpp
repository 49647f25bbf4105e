/*
 * The topic-probe picker window. The constructor wires its four commands, builds the window with
 * the busy pointer showing, and adds the scan page and the seek page as tabs. PASSTHROUGH copies
 * the picked term and its two chain keys from the shared probe tables into the hand-off fields,
 * then opens a PROBEYIELDALT. POSTINIT and EXPOSE set lProbeViewOpen, and KILL and CLOSE clear it
 * again. EXPOSE also disables the navigation menu items while the picker is on top.
 */
#include "compare/PTDATAWINDOW.h"

#include "compare/Commands.h"
#include "compare/PROBEYIELDALT.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "compare/TABCONTROL1_PAGE.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/TabControl.h"
#include "platform/rtl/Text.h"

#include <QIcon>

namespace compare {

namespace {
const char* const kCaption = "Traditional topics to probe";
}

PTDATAWINDOW::PTDATAWINDOW(gui::Window* ownerWindow)
    : gui::DataWindow(ownerWindow, "PTDataWindow")
{
    // A command sent under one of these names runs the matching member.
    on("GOSEEK", &PTDATAWINDOW::GOSEEK);
    on("GOPROBE", &PTDATAWINDOW::GOPROBE);
    on("PASSTHROUGH", &PTDATAWINDOW::PASSTHROUGH);
    on("KILL", &PTDATAWINDOW::KILL);

    // PREINIT shows the busy pointer before build, and POSTINIT at the end restores the arrow, so
    // the busy pointer covers the building of both pages.
    PREINIT();
    build();
    const QString caption = QString::fromUtf8(kCaption);
    setCaption(caption);
    setLabel({QStringLiteral("PTDATAWINDOW"), caption, {}, {}});
    const QIcon icon = gui::Resources::icon(QStringLiteral("FLTROBUST"));
    setIcon(icon);
    setSmallIcon(icon);
    auto& tabs = control<gui::TabControl>("TABCONTROL1");
    // The scan page is the first tab and is selected at start. GOPROBE and GOSEEK select a tab
    // through these page pointers, so they rely on both pages being made here.
    page1_ = new TABCONTROL1_PAGE1(this);
    tabs.appendTab(*page1_, QStringLiteral("Scan for a &probe term"));
    page2_ = new TABCONTROL1_PAGE2(this);
    tabs.appendTab(*page2_, QStringLiteral("Seek a particular &term"));
    tabs.selectTab(*page1_);
    POSTINIT();
}

void PTDATAWINDOW::PREINIT()
{
    if (gui::ShellWindow* frame = app::state().oMainShell)
        frame->setPointer(gui::Pointer::Busy);
}

void PTDATAWINDOW::POSTINIT()
{
    auto& g = app::state();
    if (g.oMainShell)
        g.oMainShell->setPointer(gui::Pointer::Arrow);
    g.lProbeViewOpen = true;
}

void PTDATAWINDOW::GOSEEK() { control<gui::TabControl>("TABCONTROL1").selectTab(*page2_); }
void PTDATAWINDOW::GOPROBE() { control<gui::TabControl>("TABCONTROL1").selectTab(*page1_); }

// The view hand-off: the picked term and its two chain keys, then a new view beside the picker.
void PTDATAWINDOW::PASSTHROUGH()
{
    auto& g = app::state();
    // nProbeTermIndex counts from 1, and 0 or anything past the table opens nothing. Example: with
    // three terms, index 3 gives i = 2.
    const int index = g.nProbeTermIndex;
    if (index < 1 || index > static_cast<int>(g.aProbeTerms.size()))
        return;
    const auto i = static_cast<std::size_t>(index - 1);
    g.cProbeTerm = rtl::rtrim(g.aProbeTerms[i]);
    // The sigmoid and heap tables may be shorter than the term table, and a missing key becomes 0.
    g.nFocusedChainKey = i < g.aProbeSigmoid.size() ? g.aProbeSigmoid[i] : 0;
    g.nFuzzyChainKey = i < g.aProbeHeap.size() ? g.aProbeHeap[i] : 0;
    setStatusText(QStringLiteral(" "));
    if (g.oMainShell)
        g.oMainShell->repaint();
    // The view reads cProbeTerm and the two chain keys while it is being built, so they must be
    // set above first. oCompareView then names the newest view.
    auto* view = new PROBEYIELDALT(owner());
    g.oCompareView = view;
    view->show();
}

void PTDATAWINDOW::KILL()
{
    // KILL leaves the pointer as it is, while CLOSE also resets it to the arrow.
    enableMenuItem(app::menuid::ProbePicker);
    app::state().lProbeViewOpen = false;
    endWindow();
}

void PTDATAWINDOW::CLOSE()
{
    gui::DataWindow::CLOSE();
    auto& g = app::state();
    enableMenuItem(app::menuid::ProbePicker);
    g.lProbeViewOpen = false;
    if (g.oMainShell)
        g.oMainShell->setPointer(gui::Pointer::Arrow);
}

void PTDATAWINDOW::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    auto& g = app::state();
    if (g.oMainShell)
        g.oMainShell->setCaption(QString::fromStdString(g.cShellCaption));
    g.lProbeViewOpen = true;
    // These frame menu items stay off whenever the picker is exposed. FullScreen and IconOnly
    // follow the window's own zoomed and iconic states.
    for (const int id : {app::menuid::ReturnToMain, app::menuid::GoHome, app::menuid::Forward, app::menuid::Back, app::menuid::Refresh,
                         app::menuid::Cancel, app::menuid::ProbeOptions, app::menuid::AddBookmark, app::menuid::BrowseSearch,
                         app::menuid::BrowserTransfer})
        enableMenuItem(id, false);
    enableMenuItem(app::menuid::FullScreen, !isZoomed());
    enableMenuItem(app::menuid::IconOnly, !isIconic());
    // The frame's further checks run only after the picker has set its own menu items.
    app::CHECKFREQUENT();
    app::CHECKFUTURE();
    app::CHECKINSTANCES();
    app::CHECKPURGE();
    app::CHECKTRACE();
}

} // namespace compare
