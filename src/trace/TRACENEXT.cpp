/*
 * The trace wizard's next-wizard page. PREINIT reads the probe-log rows of the next-wizard level
 * from the state's table into lines_; selection, click and Fetch all go through currentLine, which
 * gives a usable position from 1 or 0. Fetching stores the line's term as the affiliation term,
 * destroys the wizard and sends ADVANCE to the main frame.
 */
#include "trace/TRACENEXT.h"

#include "app/State.h"
#include "kb/ProbeLog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/Text.h"
#include "resources/TraceTemplates.h"
#include "trace/TraceSupport.h"

#include <algorithm>

namespace trace {

TRACENEXT::TRACENEXT(gui::Window* traceWizard) : gui::DataWindow(traceWizard, resources::traceNext())
{
    on("FETCHNEXTBUTTON", &TRACENEXT::FETCHNEXTBUTTON);
    on("CANCELBUTTON", &TRACENEXT::CANCELBUTTON);
    PREINIT();
    build();
    control<gui::ListBox>("NEXTLISTBOX").fill(gui::linesFromTable(lines_));
    dressTraceList(*this, "NEXTLISTBOX", "Select an item from the Next wizard to visit again");
    control("CANCELBUTTON").setToolTip(QStringLiteral("Close the trace wizard"));
    control("FETCHNEXTBUTTON").setToolTip(QStringLiteral("View this item from the Next wizard again"));
    setCaption({});
    const QIcon icon = gui::Resources::icon(QStringLiteral("NEXT32"));
    setIcon(icon);
    setSmallIcon(icon);
    POSTINIT();
}

void TRACENEXT::PREINIT()
{
    // This list is read from the table when the page is made, where the other pages copy lists the
    // wizard built.
    lines_ = probeLogLines(openTable(app::state().oMastenDbt), kb::TermTraceLevel::NEXT_WIZARD_TERM);
}

void TRACENEXT::POSTINIT()
{
    fitPicture(*this, "NEXT32BM", "FRAMEONLY");
}

int TRACENEXT::currentLine() const
{
    const int n = control<gui::ListBox>("NEXTLISTBOX").currentItemNo();
    // A position beyond lines_ counts as no selection.
    return n >= 1 && n <= static_cast<int>(lines_.size()) ? n : 0;
}

void TRACENEXT::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    // The cleared placeholder keeps Fetch disabled.
    if (const int n = currentLine())
        control("FETCHNEXTBUTTON").enable(lines_[static_cast<std::size_t>(n - 1)] != kCleared);
}

void TRACENEXT::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    const int n = currentLine();
    if (n && lines_[static_cast<std::size_t>(n - 1)] != kCleared)
        FETCHNEXTBUTTON();
}

std::string TRACENEXT::termOfLine(const std::string& line)
{
    std::string term = rtl::alltrim(kb::probeLogRowTerm(line));
    // Example: a row term " U.S.A. trade " becomes "USA trade".
    term.erase(std::remove(term.begin(), term.end(), '.'), term.end());
    return term;
}

void TRACENEXT::FETCHNEXTBUTTON()
{
    const int n = currentLine();
    if (!n || lines_[static_cast<std::size_t>(n - 1)] == kCleared)
        return;
    app::State& s = app::state();
    // The term is stored before the wizard goes and ADVANCE is sent.
    s.cAffiliationTerm = termOfLine(lines_[static_cast<std::size_t>(n - 1)]);
    if (gui::Window* wizard = owner())
        wizard->destroy();
    // Without a main frame the term is stored but nothing is sent.
    if (gui::ShellWindow* frame = s.oMainShell.data())
        frame->send("ADVANCE");
}

void TRACENEXT::CANCELBUTTON()
{
    if (gui::Window* wizard = owner())
        wizard->endWindow();
}

} // namespace trace
