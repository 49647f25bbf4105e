#include "wizards/PROBES.h"

#include "app/State.h"
#include "kb/ProbeLog.h"
#include "platform/gui/Color.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"
#include "platform/gui/ShellWindow.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"
#include "wizards/Frame.h"

namespace wizards {

// The template name follows the side ("FocusedProbes" or "FuzzyProbes"), and the handlers are
// bound by control name before any control exists.
ProbePage::ProbePage(gui::Window* beginning, Side side)
    : gui::DataWindow(beginning, side == Side::Focused ? "FocusedProbes" : "FuzzyProbes"), side_(side)
{
    on("PROBEBUTTON", &ProbePage::PROBEBUTTON);
    on("CANCELBUTTON", &ProbePage::CANCELBUTTON);
}

const char* ProbePage::listName() const
{
    return focused() ? "LISTBOX1" : "FUZZYBOX";
}

void ProbePage::construct()
{
    const app::State& s = app::state();
    // The list is copied by value, so later changes to the shared vectors leave this page's lines
    // as they were.
    lines_ = focused() ? s.aFocusedAffiliations : s.aFuzzyAffiliations;
    noResult_ = focused() ? s.lNoFocusedAffiliations : s.lNoFuzzyAffiliations;

    PREINIT();
    build();
    auto& list = control<gui::ListBox>(listName());
    // The default tooltip is set here, before POSTINIT, so that POSTINIT can replace it with the
    // no-result hint.
    list.fill(gui::linesFromTable(lines_));
    list.setToolTip(focused()
                        ? QStringLiteral("One or more of these terms may have a central importance to your trial term")
                        : QStringLiteral("Though indirect, one or more of these terms may form an important "
                                         "connection to your trial term"));
    list.setTextColor(gui::predefinedColor(1));
    list.setBackground(gui::predefinedColor(7));
    setCaption(QString());
    setLabel({focused() ? QStringLiteral("FOCUSEDPROBES") : QStringLiteral("FUZZYPROBES"), {}, {}, {}});
    POSTINIT();
}

void ProbePage::POSTINIT()
{
    gui::DataWindow::POSTINIT();
    // With no result, the list carries the retry hint and &Probe starts disabled. LISTBOXSELECT
    // keeps it disabled, because it tests noResult_ too.
    if (noResult_) {
        control(listName()).setToolTip(
            QStringLiteral("You may try a different term, or switch to one of the other modalities."));
        control("PROBEBUTTON").disable();
    }
    updateNextWizardItem();
}

void ProbePage::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    const int line = control<gui::ListBox>(listName()).currentItemNo();
    control("PROBEBUTTON").enable(!noResult_ && line >= 3);
}

void ProbePage::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    // A click goes through the same checks as the button, so a click on a header line only
    // disables &Probe.
    PROBEBUTTON();
}

void ProbePage::PROBEBUTTON()
{
    const int line = control<gui::ListBox>(listName()).currentItemNo();
    if (line < 3 || noResult_ || line > static_cast<int>(lines_.size())) {
        control("PROBEBUTTON").disable();
        return;
    }
    app::State& s = app::state();
    // The term is trimmed of the padding kept in the list lines before it becomes the shared probe
    // term.
    s.cAffiliationTerm = rtl::alltrim(lines_[static_cast<std::size_t>(line - 1)]);

    // The probe step goes with both pages; what follows uses shared state only.
    if (gui::Window* beginning = owner())
        beginning->destroy();
    if (gui::ShellWindow* frame = s.oMainShell)
        frame->send("ADVANCE");
    // The probe is logged only while the probe log table is open, at level NEXT_WIZARD_TERM and
    // with today's local date.
    if (s.oMastenDbt && s.oMastenDbt->isOpen())
        kb::appendProbeLogRow(*s.oMastenDbt, s.cAffiliationTerm, kb::TermTraceLevel::NEXT_WIZARD_TERM,
                              rtl::localDate(rtl::clock().now()));
}

void ProbePage::CANCELBUTTON()
{
    // Closing the probe step closes both pages with it.
    if (gui::Window* beginning = owner())
        beginning->endWindow();
}

void ProbePage::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    // There are four status texts, chosen by whether the list is empty and by which side the page
    // shows.
    if (noResult_)
        setStatusText(focused()
                          ? QStringLiteral("Velmoran did not find affilitaing terms matching the focused criteria.")
                          : QStringLiteral("Velmoran did not find affilitaing terms matching the fuzzy criteria."));
    else
        setStatusText(focused()
                          ? QStringLiteral("You may fine-tune your probe by selecting from these focused affiliations.")
                          : QStringLiteral("You may fine-tune your probe by selecting from these fuzzy affiliations."));
    // Only the focused page moves keyboard focus into its list.
    if (focused())
        control(listName()).setFocus();
}

FOCUSEDPROBES::FOCUSEDPROBES(gui::Window* beginning) : ProbePage(beginning, Side::Focused)
{
    construct();
}

FUZZYPROBES::FUZZYPROBES(gui::Window* beginning) : ProbePage(beginning, Side::Fuzzy)
{
    construct();
}

} // namespace wizards
