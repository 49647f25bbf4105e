/*
 * Transfer Out dialogs copy the text of a view's members to the clipboard or to a file.
 * TransferDialog reads a view slot's excerpts, element numbers and current position, choosing the
 * focused or the fuzzy slot by focused_. On Next it either builds the text itself, for the current
 * member or for all of them, or it puts the slider level and the destination into app state and
 * opens the matching options dialog. TransferOptionsDialog copies those two values in PREINIT,
 * lists the members, gathers the selected element numbers and builds the text on Next. Both leave
 * the text in g.cTransferText, run RTFCLEAR and then call transferToClipboard or transferToFile.
 */
#include "compare/TRANSFER.h"

#include "compare/Commands.h"
#include "compare/PageRules.h"
#include "compare/TransferText.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "kb/Element.h"
#include "platform/gui/Color.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/Resources.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/gui/Slider.h"
#include "platform/rtl/Text.h"

#include <QIcon>

namespace compare {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// ProbeTerms holds references, so the value returned here points into the shared state's tables
// rather than copying them.
ProbeTerms probeTerms()
{
    const auto& g = app::state();
    return {g.aProbeTerms, g.aProbeMatrix};
}

// The pointer is set only when a main shell exists; otherwise the call does nothing.
void framePointer(gui::Pointer pointer)
{
    if (gui::ShellWindow* frame = app::state().oMainShell)
        frame->setPointer(pointer);
}

} // namespace

// --- the Transfer Out dialogs ---------------------------------------------------------------

TransferDialog::TransferDialog(gui::Window* view, bool focused)
    : gui::DataDialog(view, focused ? "TransferFocused" : "TransferFuzzy"),
      focused_(focused)
{
    on("NEXTBUTTON", &TransferDialog::NEXTBUTTON);
    on("CANCELBUTTON", &TransferDialog::CANCELBUTTON);
}

void TransferDialog::construct()
{
    // The constructor only registers the handlers; each final class calls construct, which runs
    // PREINIT, build and POSTINIT against the already-set focused_.
    PREINIT();
    build();
    control("SELECTELEMENTS").setToolTip(QStringLiteral("Options appear after you select Next"));
    auto& slider = control<gui::Slider>("VERTICALSLIDER1");
    // The slider's range is the four detail levels, 0 to 3.
    slider.setRange(kCitationOnly, kWithSoWhatPointers);
    slider.setDescription(QStringLiteral("Position this slider on the quantity of information you wish to transfer out"));
    slider.setToolTip(QStringLiteral("Position the thumb of the slider to the amount of each Fetchlet you wish to transfer out"));
    control("RADIOBUTTONGROUP1").setHelpContext(QStringLiteral("Transfer_What"));
    control("RADIOBUTTONGROUP2").setHelpContext(QStringLiteral("Transfer_Where"));
    const QString clipTip =
        QStringLiteral("Copy to the clipboard so that you may paste into your word-processor document");
    // The two variants differ only by a trailing period on the clipboard tip.
    control("TOCLIPBOARD").setToolTip(focused_ ? clipTip : clipTip + QStringLiteral("."));
    control("TOFILE").setToolTip(QStringLiteral("Send the selected item(s) to a file for editing later"));
    control("SINGLELINEEDIT2").setToolTip(QStringLiteral("This member's position in the sequence of this view"));
    control(focused_ ? "SLETRANSFERFOCUSED" : "SLETRANSFERFUZZY")
        .setToolTip(QStringLiteral("Text from the first line of your selected citation"));
    const QString caption = QStringLiteral("Transfer Out");
    setCaption(caption);
    setLabel({focused_ ? QStringLiteral("TRANSFERFOCUSED") : QStringLiteral("TRANSFERFUZZY"), caption, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

// The member the page recorded last, and the defaults.
void TransferDialog::POSTINIT()
{
    auto& g = app::state();
    int members = 0;
    // With no slot, nMember stays 0, the element list stays empty and the position text is built
    // from 0 of 0.
    if (const app::ViewSlot* slot = viewSlot(focused_ ? g.nFocusedSlot : g.nFuzzySlot)) {
        const auto& excerpts = focused_ ? slot->FocusedExcerpts : slot->FuzzyExcerpts;
        const int p = focused_ ? slot->FocusedPosition : slot->FuzzyPosition;
        // For example, position 3 in a view of 5 excerpts shows the third excerpt. A position
        // outside 1..size leaves the excerpt edit blank, but nMember still takes that position.
        if (p >= 1 && p <= static_cast<int>(excerpts.size()))
            control<gui::SingleLineEdit>(focused_ ? "SLETRANSFERFOCUSED" : "SLETRANSFERFUZZY")
                .setText(qs(excerpts[static_cast<std::size_t>(p - 1)]));
        aElementNumbers = focused_ ? slot->FocusedElements : slot->FuzzyElements;
        nMember = p;
        members = static_cast<int>(excerpts.size());
    }
    control<gui::SingleLineEdit>("SINGLELINEEDIT1")
        .setText(QString::fromUtf8(focused_ ? "Focused view of " : "Fuzzy view of ") + qs(rtl::rtrim(g.cProbeTerm)));
    control<gui::SingleLineEdit>("SINGLELINEEDIT2").setText(qs(positionText(nMember, members)));
    // The defaults are the current member only, the clipboard, and citation and source only.
    control<gui::RadioButton>("JUSTELEMENT").setPressed();
    control<gui::RadioButton>("TOCLIPBOARD").setPressed();
    control<gui::Slider>("VERTICALSLIDER1").setPosition(kCitationOnly);
    control("JUSTELEMENT").setFocus();
    setStatusText(QStringLiteral("Transfer-out duplicates, but does not delete Fetchlets"));
    if (g.oMainShell)
        g.oMainShell->repaint();
}

bool TransferDialog::pressed(const char* button) const { return control<gui::RadioButton>(button).isPressed(); }

void TransferDialog::NEXTBUTTON()
{
    auto& g = app::state();
    // Next clears this flag at its start; only the options dialog sets it, when it closes.
    g.lTransferOptionsEnded = false;
    const int level = control<gui::Slider>("VERTICALSLIDER1").position();
    const bool toClipboard = pressed("TOCLIPBOARD");

    // The level and the destination go through app state because this dialog ends before the
    // options dialog is opened. Its owner is read before endWindow and becomes the options
    // dialog's view.
    if (pressed("SELECTELEMENTS")) {
        g.nTransferDetail = level;
        g.lTransferToClipboard = toClipboard;
        gui::Window* view = owner();
        endWindow();
        openByName(focused_ ? "TRANSFERFOCUSEDOPTIONS" : "TRANSFERFUZZYOPTIONS", view,
                   QStringLiteral("Transfer Out Which Citations"));
        return;
    }
    // Without both tables nothing is built or sent; the dialog just ends.
    if (!g.oDravelinDbf || !g.oPelkDbf) {
        endWindow();
        return;
    }
    if (pressed("ALLELEMENTS")) {
        // Only levels 2 and 3 build pointer lines, and the busy pointer is shown for those.
        const bool slow = level >= kWithPointers;
        if (slow)
            framePointer(gui::Pointer::Busy);
        g.cTransferText = multiTransferText(*g.oDravelinDbf, *g.oPelkDbf, aElementNumbers, level, probeTerms());
        if (slow)
            framePointer(gui::Pointer::Arrow);
    } else {
        // The pieces stay empty when nMember is outside the element list or when the element table
        // lacks the number.
        std::optional<TransferPieces> pieces;
        if (nMember >= 1 && nMember <= static_cast<int>(aElementNumbers.size()))
            pieces = transferPieces(*g.oDravelinDbf, *g.oPelkDbf, aElementNumbers[static_cast<std::size_t>(nMember - 1)],
                                    level, probeTerms());
        TransferPieces found = pieces.value_or(TransferPieces{});
        // When no element is found at a pointer level, the pointer line is built from a
        // default-constructed record rather than left empty.
        if (!pieces && level >= kWithPointers)
            found.pointers = pointerTermLine(kb::ElementRecord{}, probeTerms()); // empty pointer fields
        g.cTransferText = singleTransferText(found, level);
    }
    // The markup clearing runs after cTransferText is assigned and before the output step.
    app::RTFCLEAR();
    // Output happens only when the flag is still clear. TOFILE is tested explicitly, so if neither
    // destination is pressed, no output happens.
    if (!g.lTransferOptionsEnded) {
        if (toClipboard)
            transferToClipboard();
        else if (pressed("TOFILE"))
            transferToFile(this);
    }
    endWindow();
}

void TransferDialog::CANCELBUTTON() { endWindow(); }

TRANSFERFOCUSED::TRANSFERFOCUSED(gui::Window* view)
    : TransferDialog(view, true)
{
    construct();
}

TRANSFERFUZZY::TRANSFERFUZZY(gui::Window* view)
    : TransferDialog(view, false)
{
    construct();
}

// --- the options dialogs ----------------------------------------------------------------------

// Modal: while the reader picks the members, the view under the dialog cannot move on.
TransferOptionsDialog::TransferOptionsDialog(gui::Window* view, bool focused)
    : gui::DataDialog(view, focused ? "TransferFocusedOptions" : "TransferFuzzyOptions", gui::Modality::Modal),
      focused_(focused)
{
    on("NEXTBUTTON", &TransferOptionsDialog::NEXTBUTTON);
    on("CANCELBUTTON", &TransferOptionsDialog::CANCELBUTTON);
}

const char* TransferOptionsDialog::listName() const
{
    // The list control's name follows the variant, like the dialog's resource name.
    return focused_ ? "TRANSFERCITATIONOPTIONSFOCUSED" : "TRANSFERCITATIONOPTIONSFUZZY";
}

void TransferOptionsDialog::construct()
{
    PREINIT();
    build();
    auto& list = control<gui::ListBox>(listName());
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    // Each line keeps its member's number, so that it stands for that member wherever the
    // sorted list puts it.
    for (std::size_t i = 0; i < aListLines.size(); ++i)
        list.addItem(qs(aListLines[i]), static_cast<int>(i + 1));
    list.setToolTip(QStringLiteral("Select and/or de-select any combination"));
    const QString caption = QStringLiteral("Transfer Out Which Citations ?");
    setCaption(caption);
    setLabel({focused_ ? QStringLiteral("TRANSFERFOCUSEDOPTIONS") : QStringLiteral("TRANSFERFUZZYOPTIONS"), caption, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

void TransferOptionsDialog::PREINIT()
{
    const auto& g = app::state();
    // Both vectors are cleared first, so a missing slot leaves an empty list rather than the
    // previous contents.
    aExcerpts.clear();
    aElementNumbers.clear();
    if (const app::ViewSlot* slot = viewSlot(focused_ ? g.nFocusedSlot : g.nFuzzySlot)) {
        aExcerpts = focused_ ? slot->FocusedExcerpts : slot->FuzzyExcerpts;
        aElementNumbers = focused_ ? slot->FocusedElements : slot->FuzzyElements;
    }
    aListLines = memberLines(aExcerpts);
    // The level and the destination chosen in the Transfer Out dialog that opened this one;
    // another Transfer Out may change the shared values while this dialog is open.
    nTransferDetail = g.nTransferDetail;
    lTransferToClipboard = g.lTransferToClipboard;
}

void TransferOptionsDialog::EXPOSE()
{
    gui::DataDialog::EXPOSE();
    // Focus is put on the member list at repaint.
    focusOnRepaint(listName());
}

void TransferOptionsDialog::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXSELECT(event);
    const auto& list = control<gui::ListBox>(listName());
    // The element list is rebuilt from every selected line at each select event. It is built from
    // the item values, the member numbers, not from the line positions. For example, selected
    // items with values 2 and 5 give aElementNumbers[1] and aElementNumbers[4].
    aTransferElements.clear();
    for (const int line : list.selectedItemNos()) {
        const int member = list.itemValue(line).toInt();
        if (member >= 1 && member <= static_cast<int>(aElementNumbers.size()))
            aTransferElements.push_back(aElementNumbers[static_cast<std::size_t>(member - 1)]);
    }
    // When nothing valid is selected, a single 0 is stored, which NEXTBUTTON reads as nothing to
    // transfer.
    if (aTransferElements.empty())
        aTransferElements.push_back(0);
    control("NEXTBUTTON").enable();
}

void TransferOptionsDialog::NEXTBUTTON()
{
    auto& g = app::state();
    framePointer(gui::Pointer::Busy);
    // Nothing is built when no select event has arrived (empty), when the 0 marker heads the list,
    // or when a table is missing. Only the first entry is tested against 0.
    if (!aTransferElements.empty() && aTransferElements.front() > 0 && g.oDravelinDbf && g.oPelkDbf) {
        g.cTransferText = multiTransferText(*g.oDravelinDbf, *g.oPelkDbf, aTransferElements, nTransferDetail,
                                            probeTerms());
        app::RTFCLEAR();
        // The arrow is restored before the output step, so the clipboard message or the Save As
        // dialog appears with the normal pointer.
        framePointer(gui::Pointer::Arrow);
        if (lTransferToClipboard)
            transferToClipboard();
        else
            transferToFile(this);
    } else {
        framePointer(gui::Pointer::Arrow);
    }
    // The flag is set whether or not anything was transferred.
    g.lTransferOptionsEnded = true;
    endWindow();
}

void TransferOptionsDialog::CANCELBUTTON()
{
    // Cancel sets the same flag as Next.
    app::state().lTransferOptionsEnded = true;
    endWindow();
}

TRANSFERFOCUSEDOPTIONS::TRANSFERFOCUSEDOPTIONS(gui::Window* view)
    : TransferOptionsDialog(view, true)
{
    construct();
}

TRANSFERFUZZYOPTIONS::TRANSFERFUZZYOPTIONS(gui::Window* view)
    : TransferOptionsDialog(view, false)
{
    construct();
}

} // namespace compare
