/*
 * "So What!" dialogs for the two pages of a view. One base class serves both kinds, and focused_
 * picks the resource name, the control names, the slot number and which lists of the slot are
 * read. The derived constructors call construct(), which builds the dialog and sets its caption
 * and label. POSTINIT then fills the excerpt and the observations of the member the page recorded
 * last.
 */
#include "compare/SOWHAT.h"

#include "compare/Commands.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "platform/gui/Resources.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"

#include <QIcon>

namespace compare {

SoWhatDialog::SoWhatDialog(gui::Window* view, bool focused)
    : gui::DataDialog(view, focused ? "SoWhatFocused" : "SoWhatFuzzy"),
      focused_(focused)
{
    on("CANCELBUTTON", &SoWhatDialog::CANCELBUTTON);
}

// These names must match the controls of each kind's resource. POSTINIT and EXPOSE both use them.
const char* SoWhatDialog::excerptName() const { return focused_ ? "SLESOWHATFOCUSED" : "SLESOWHATFUZZY"; }
const char* SoWhatDialog::textName() const { return focused_ ? "RTFSOWHATFOCUSED" : "RTFSOWHATFUZZY"; }

void SoWhatDialog::construct()
{
    PREINIT();
    build();
    control(excerptName()).setToolTip(QStringLiteral("Text from the first line of the previously selected citation"));
    const QString caption = QStringLiteral("So What !");
    setCaption(caption);
    setLabel({focused_ ? QStringLiteral("SOWHATFOCUSED") : QStringLiteral("SOWHATFUZZY"), caption, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

// The member the page recorded last: its excerpt and its observations, read once.
void SoWhatDialog::POSTINIT()
{
    auto& g = app::state();
    // The slot comes from nFocusedSlot or nFuzzySlot, and an out-of-range number leaves both
    // controls unfilled.
    const int s = focused_ ? g.nFocusedSlot : g.nFuzzySlot;
    if (const app::ViewSlot* slot = viewSlot(s)) {
        const int p = focused_ ? slot->FocusedPosition : slot->FuzzyPosition;
        const auto& excerpts = focused_ ? slot->FocusedExcerpts : slot->FuzzyExcerpts;
        const auto& soWhat = focused_ ? slot->FocusedSoWhat : slot->FuzzySoWhat;
        // The position counts from 1 and must lie within both lists. Example: position 3 with
        // three excerpts but only two observations fills nothing.
        if (p >= 1 && p <= static_cast<int>(excerpts.size()) && p <= static_cast<int>(soWhat.size())) {
            const auto i = static_cast<std::size_t>(p - 1);
            control<gui::SingleLineEdit>(excerptName()).setText(QString::fromStdString(excerpts[i]));
            control<gui::RichEdit>(textName()).setValue(QString::fromStdString(soWhat[i]));
        }
    }
    // The status text is set and the frame repainted even when no member was shown.
    setStatusText(QStringLiteral("Contextual observations on your selected citation"));
    if (g.oMainShell)
        g.oMainShell->repaint();
}

void SoWhatDialog::EXPOSE()
{
    gui::DataDialog::EXPOSE();
    // Each repaint puts the focus on the observations text.
    focusOnRepaint(textName());
}

void SoWhatDialog::CANCELBUTTON() { endWindow(); }

SOWHATFOCUSED::SOWHATFOCUSED(gui::Window* view)
    : SoWhatDialog(view, true)
{
    construct();
}

SOWHATFUZZY::SOWHATFUZZY(gui::Window* view)
    : SoWhatDialog(view, false)
{
    construct();
}

} // namespace compare
