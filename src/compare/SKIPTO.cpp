/*
 * Skip-to dialogs for the two pages of a compare view. One base class holds both kinds, and
 * focused_ picks the resource name, the source list, the label and the hand-back number. The
 * derived constructors call construct() once the base is made. construct runs PREINIT to number
 * the members, builds, fills the list and runs POSTINIT. A double-click or Proceed stores the
 * chosen member and repaints that page.
 */
#include "compare/SKIPTO.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/PROBEYIELDALT.h"
#include "compare/PageRules.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "platform/gui/Color.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Names.h"

namespace compare {

SkipToDialog::SkipToDialog(gui::Window* view, bool focused)
    : gui::DataDialog(view, focused ? "SkipToFoc" : "SkipToFuzz"),
      focused_(focused)
{
    // PUSHBUTTON1 closes without choosing, and PROCEEDBUTTON hands the selection back.
    on("PUSHBUTTON1", &SkipToDialog::PUSHBUTTON1);
    on("PROCEEDBUTTON", &SkipToDialog::PROCEEDBUTTON);
}

void SkipToDialog::construct()
{
    PREINIT();
    build();
    auto& list = control<gui::ListBox>("LISTBOX1");
    // Each line is numbered from 1, so the list item number equals the member number handed back.
    list.fill(gui::linesFromTable(aMemberLines));
    list.setToolTip(QStringLiteral("Double-click any member or select and then proceed"));
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    setCaption(QString());
    setLabel({focused_ ? QStringLiteral("SKIPTOFOC") : QStringLiteral("SKIPTOFUZZ"), {}, {}, {}});
    POSTINIT();
}

void SkipToDialog::PREINIT()
{
    // focused_ decides which shared excerpt list is numbered.
    aMemberLines = memberLines(focused_ ? app::state().aSkipToFocused : app::state().aSkipToFuzzy);
}

// The system menu is turned off, so the dialog's buttons close it.
void SkipToDialog::POSTINIT() { enableSystemMenu(false); }

void SkipToDialog::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXSELECT(event);
    control("PROCEEDBUTTON").enable();
}

void SkipToDialog::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXCLICK(event);
    handBack();
}

void SkipToDialog::PROCEEDBUTTON() { handBack(); }

void SkipToDialog::PUSHBUTTON1() { endWindow(); }

// The chosen member waits in the hand-back number; the page of this kind under the dialog takes
// it when it repaints, which it does at once.
void SkipToDialog::handBack()
{
    const int chosen = control<gui::ListBox>("LISTBOX1").currentItemNo();
    // With nothing selected, the dialog stays open and nothing is stored.
    if (chosen < 1)
        return;
    (focused_ ? app::state().nSkipToFocused : app::state().nSkipToFuzzy) = chosen;
    // The owner is taken before endWindow. If it is not a PROBEYIELDALT, the number waits for the
    // page's next repaint.
    auto* view = dynamic_cast<PROBEYIELDALT*>(owner());
    endWindow();
    if (view) {
        if (focused_)
            view->focusedPage().repaint();
        else
            view->fuzzyPage().repaint();
    }
}

SKIPTOFOC::SKIPTOFOC(gui::Window* view)
    : SkipToDialog(view, true)
{
    construct();
}

SKIPTOFUZZ::SKIPTOFUZZ(gui::Window* view)
    : SkipToDialog(view, false)
{
    construct();
}

} // namespace compare
