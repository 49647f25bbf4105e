/*
 * Builds and drives the two element pages of a compare view, which differ only by Side. The
 * focused page shows the members of the focused chain; the fuzzy page shows the fuzzy chain's
 * elements minus those of the focused chain. construct runs PREINIT, which checks the three
 * tables, builds the page lists and copies them into the view's slot; it then builds the controls
 * and runs POSTINIT, which fills the texts and the move buttons. Moving, EXPOSE and focus changes
 * keep the slot's position in step with nMember through VIEWSET, so the dialogs opened by name
 * read the member on show. Shared application state carries the metaphors, skip-to numbers, topic
 * codes and texts those dialogs use.
 */
#include "compare/ALTTABCONTROL1_PAGE.h"

#include "compare/Commands.h"
#include "compare/PROBEYIELDALT.h"
#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "kb/Metaphors.h"
#include "platform/gui/Color.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Resources.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/rtl/Text.h"

#include <QIcon>

#include <stdexcept>

namespace compare {

namespace {

// What a page says when its chain gave it no member.
const char* const kNoFocusedCitations =
    "No citations available for the Focused Selection.  See the Fuzzy Selection.";
const char* const kNoFuzzyCitations = "No citations available for the Fuzzy Selection.";

// Pairs a control name with its tool-tip text. Both are string literals, so the table holds only
// pointers.
struct Tip {
    const char* control;
    const char* text;
};

// Tool tips of the controls both pages name alike.
const Tip kCommonTips[] = {
    {"SOWHATBUTTON", "Contextual observations on this citation"},
    {"SINGLELINEEDIT2", "This element's position within this view"},
    {"CLIPBOARDBUTTON", "Copy citation and source to the clipboard so that you may paste them into your word-processor document"},
    {"TRANSFERBUTTON", "Various ways to copy out contents of this view"},
    {"METAPHORBUTTON", "Display selected metaphor / mode"},
    {"BUTTON_FIRST", "Move to the beginning element in this view"},
    {"BUTTON_PREVIOUS", "Move to the previous element in this view"},
    {"BUTTON_NEXT", "Move to the next element in this view"},
    {"BUTTON_LAST", "Move to the last element in this view"},
    {"SKIPTOBUTTON", "Move quickly to any Fetchlet in this view"},
    {"BROWSERBUTTON", "Examine web context of this Fetchlet"},
    {"WHATELSEBUTTON", "Probe terms that expand out from this view"},
    {"RELATABUTTON", "Additional probe terms closely linked to the one that elicited this Fetchlet"},
};

// The buttons a page without members offers no more.
const char* const kMemberCommands[] = {"CLIPBOARDBUTTON", "SOWHATBUTTON", "TRANSFERBUTTON",
                                       "RELATABUTTON", "WHATELSEBUTTON", "BROWSERBUTTON"};

// fromStdString reads the bytes as UTF-8, so rendered texts and table names pass through
// unchanged.
QString qs(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Picks the form template by side and binds each button name to its handler. The controls
// themselves are made later, by build inside construct.
ElementPage::ElementPage(gui::Window* view, Side side)
    : gui::DataWindow(view, side == Side::Focused ? "AltTabControl1_Page1" : "AltTabControl1_Page2"),
      side_(side)
{
    on("SOWHATBUTTON", &ElementPage::SOWHATBUTTON);
    on("CLIPBOARDBUTTON", &ElementPage::CLIPBOARDBUTTON);
    on("TRANSFERBUTTON", &ElementPage::TRANSFERBUTTON);
    on("METAPHORBUTTON", &ElementPage::METAPHORBUTTON);
    on("BUTTON_FIRST", &ElementPage::BUTTON_FIRST);
    on("BUTTON_PREVIOUS", &ElementPage::BUTTON_PREVIOUS);
    on("BUTTON_NEXT", &ElementPage::BUTTON_NEXT);
    on("BUTTON_LAST", &ElementPage::BUTTON_LAST);
    on("SKIPTOBUTTON", &ElementPage::SKIPTOBUTTON);
    on("BROWSERBUTTON", &ElementPage::BROWSERBUTTON);
    on("WHATELSEBUTTON", &ElementPage::WHATELSEBUTTON);
    on("RELATABUTTON", &ElementPage::RELATABUTTON);
}

// Each side's template gives these three controls different names, so every lookup of the combo
// box and the two rich edits goes through these helpers.
const char* ElementPage::comboName() const { return focused() ? "COMBOBOXFOCUSED" : "COMBOBOXFUZZY"; }
const char* ElementPage::mainTextName() const { return focused() ? "RTFCITATION" : "RTF_FUZZYCITATION"; }
const char* ElementPage::sourceTextName() const { return focused() ? "RTFSOURCE" : "RTF_FUZZYSOURCE"; }

// PREINIT runs before build, so the lists, the slot copies and the shared metaphor list already
// exist when the combo box is filled below.
void ElementPage::construct()
{
    PREINIT();
    build();
    for (const auto& tip : kCommonTips)
        control(tip.control).setToolTip(QString::fromUtf8(tip.text));
    // The two rich edits have no entry in kCommonTips because their names differ by side.
    control(mainTextName()).setToolTip(QStringLiteral("Main text"));
    control(sourceTextName()).setToolTip(QStringLiteral("Source"));
    control("SINGLELINEEDIT1").setToolTip(focused() ? QStringLiteral("View of Fetchlets selected by your probe term")
                                                    : QStringLiteral("Fetchlets meeting the fuzzy criteria"));
    auto& combo = control<gui::ComboBox>(comboName());
    combo.setToolTip(QStringLiteral("Click here to activate metaphor / modes selection options"));
    combo.setTextColor(gui::predefinedColor(gui::color::Blue));
    combo.setBackground(gui::predefinedColor(gui::color::White));
    // WHICHMETAPHORS1 in PREINIT has just set the shared list to the first member's metaphors.
    // Each row keeps its metaphor number as its item value, which LISTBOXSELECT reads back.
    for (const auto& metaphor : focused() ? app::state().aFocusedMetaphors : app::state().aFuzzyMetaphors)
        combo.addItem(qs(metaphor.name), metaphor.number);
    combo.setCurrentItemNo(0);

    setCaption(QString());
    setLabel({focused() ? QStringLiteral("ALTTABCONTROL1_PAGE1") : QStringLiteral("ALTTABCONTROL1_PAGE2"), {}, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

// --- building ----------------------------------------------------------------------------------

void ElementPage::PREINIT()
{
    auto& g = app::state();
    // The exception leaves construct before build, so no controls are made when any of the three
    // tables is missing.
    if (!g.oMastenDbf || !g.oDravelinDbf || !g.oPelkDbf)
        throw std::runtime_error("The compare view needs the tables MASTEN.DBF, DRAVELIN.DBF and PELK.DBF, "
                                 "which are not open.");
    std::vector<std::int32_t> members;
    if (focused()) {
        // The focused page clears and rebuilds the shared focused chain, which the fuzzy page then
        // subtracts. The fuzzy page's list is therefore only right when its view's focused page
        // was built just before it. A chain key below 1 leaves the focused list empty.
        g.aFocusedChainElements.clear();
        if (g.nFocusedChainKey >= 1)
            g.aFocusedChainElements = chainElements(*g.oMastenDbf, g.nFocusedChainKey);
        members = g.aFocusedChainElements;
    } else if (g.nFuzzyChainKey >= 1) {
        // The fuzzy chain is read from MASTEN like the focused one, and every element of the
        // current shared focused chain is removed from it.
        members = withoutElements(chainElements(*g.oMastenDbf, g.nFuzzyChainKey), g.aFocusedChainElements);
    }
    // The two sides pass different MissingElement rules, Drop for focused and KeepEmpty for fuzzy.
    // Both pass the same two renderers, RTF and plain text.
    lists_ = buildPageLists({*g.oMastenDbf, *g.oDravelinDbf, *g.oPelkDbf}, members,
                            {renderRtf, plainText},
                            focused() ? MissingElement::Drop : MissingElement::KeepEmpty);

    // The view's slot: the copies its dialogs read.
    const auto* view = dynamic_cast<const PROBEYIELDALT*>(owner());
    // A page without a PROBEYIELDALT owner falls back to g.nViewCount as its slot number.
    const int n = view ? view->slot() : g.nViewCount;
    // When no slot exists for n, nSlot is left unchanged and no copies are made for the dialogs,
    // but the page still shows its lists.
    if (app::ViewSlot* slot = viewSlot(n)) {
        // Positions start at 1 to match nMember. Storing n as the side's current slot tells the
        // dialogs which view's copies to read.
        if (focused()) {
            slot->FocusedExcerpts = lists_.excerpts;
            slot->FocusedSoWhat = lists_.soWhatTexts;
            slot->FocusedElements = lists_.elementNumbers;
            slot->FocusedPosition = 1;
            g.nFocusedSlot = n;
        } else {
            slot->FuzzyExcerpts = lists_.excerpts;
            slot->FuzzySoWhat = lists_.soWhatTexts;
            slot->FuzzyElements = lists_.elementNumbers;
            slot->FuzzyPosition = 1;
            g.nFuzzySlot = n;
        }
        nSlot = n;
    }
    // Each build starts at the first member. Its metaphor list is built here, before the combo box
    // exists, so WHICHMETAPHORS1 touches no control.
    nMember = 1;
    WHICHMETAPHORS1();
}

void ElementPage::POSTINIT()
{
    auto& g = app::state();
    for (const char* name : {mainTextName(), sourceTextName()}) {
        auto& rich = control<gui::RichEdit>(name);
        rich.setParagraphAlignment(gui::RichEdit::Alignment::Left);
        rich.addOptions(gui::RichEdit::AutoVScroll | gui::RichEdit::ReadOnly);
    }
    // The header line joins the side's wording with the probe term, trimmed on the right.
    control<gui::SingleLineEdit>("SINGLELINEEDIT1")
        .setText(QString::fromUtf8(focused() ? "Focused selection of " : "Fuzzy selection of ") +
                 qs(rtl::rtrim(g.cProbeTerm)));
    // nMembers counts the built lists, not the chain. showMember indexes memberTexts with nMember
    // - 1, so it is only reached when there is at least one member.
    nMembers = lists_.size();
    // An empty page shows its side's message, blanks the source and position fields and disables
    // every per-member command. The move buttons are left as the template set them.
    if (nMembers < 1) {
        control<gui::RichEdit>(mainTextName()).setValue(QString::fromUtf8(focused() ? kNoFocusedCitations : kNoFuzzyCitations));
        control<gui::RichEdit>(sourceTextName()).setValue(QStringLiteral(" "));
        control<gui::SingleLineEdit>("SINGLELINEEDIT2").setText(QStringLiteral(" "));
        for (const char* name : kMemberCommands)
            control(name).disable();
    } else {
        // The two number strings are kept so that showMember can write, for example, "Member 3 of
        // 12" without reformatting the count.
        cMemberNo = std::to_string(nMember);
        cMembersNo = std::to_string(nMembers);
        showMember();
        // At the start only Next and Last are set, from the member count alone; First and Previous
        // keep their template state.
        const auto buttons = buttonsAtStart(nMembers);
        control("BUTTON_NEXT").enable(buttons.next);
        control("BUTTON_LAST").enable(buttons.last);
        // Skip-to stays as the template left it for pages of three members or fewer.
        if (nMembers > 3)
            control("SKIPTOBUTTON").enable();
    }
    VIEWSET();
    // Only the fuzzy page puts the arrow pointer back on the main shell after it is built.
    if (!focused() && g.oMainShell)
        g.oMainShell->setPointer(gui::Pointer::Arrow);
}

// --- publishing the member -------------------------------------------------------------------

void ElementPage::VIEWSET()
{
    // Writes nMember into this side's position in the slot and makes this slot current for the
    // side. Whichever page was last exposed, focused, moved or commanded is therefore the one the
    // dialogs read.
    auto& g = app::state();
    app::ViewSlot* slot = viewSlot(nSlot);
    if (!slot)
        return;
    if (focused()) {
        g.nFocusedSlot = nSlot;
        slot->FocusedPosition = nMember;
    } else {
        g.nFuzzySlot = nSlot;
        slot->FuzzyPosition = nMember;
    }
    PREDICTRELATA();
}

void ElementPage::PREDICTRELATA()
{
    auto& relata = control("RELATABUTTON");
    // relataFlags has one flag per member, indexed by nMember - 1; for example, member 3 reads
    // relataFlags[2]. With no flags, or with nMember out of range, the button is disabled.
    if (lists_.relataFlags.empty() || nMember < 1 || nMember > nMembers)
        relata.disable();
    else
        relata.enable(lists_.relataFlags[static_cast<std::size_t>(nMember - 1)]);
}

void ElementPage::EXPOSE()
{
    gui::DataWindow::EXPOSE();
    auto& g = app::state();
    // pending is bound by reference, so setting it to 0 below clears the shared skip-to number for
    // every page of this side.
    int& pending = focused() ? g.nSkipToFocused : g.nSkipToFuzzy;
    // A number beyond this page's members was chosen on another view's page of this kind; it
    // stays for that page.
    if (pending > 0 && pending <= nMembers) {
        nMember = pending;
        cMemberNo = std::to_string(nMember);
        setMoveButtons(buttonsAtMember(nMember, nMembers));
        pending = 0;
        // The combo box is refilled for the new member before its texts are shown. Only the fuzzy
        // page then moves the focus to the combo box.
        WHICHMETAPHORS2();
        showMember();
        if (!focused())
            control(comboName()).setFocus();
    }
    // VIEWSET runs on every expose, so a page brought to the front becomes its side's current slot
    // even when no skip was pending.
    VIEWSET();
}

void ElementPage::FOCUSCHANGE(bool gained)
{
    // Gaining and losing focus both republish, because VIEWSET does not look at the flag.
    gui::DataWindow::FOCUSCHANGE(gained);
    VIEWSET();
}

// --- metaphors and modes -------------------------------------------------------------------

void ElementPage::WHICHMETAPHORS1()
{
    auto& g = app::state();
    auto& list = focused() ? g.aFocusedMetaphors : g.aFuzzyMetaphors;
    aMetaphorNumbers.clear();
    aMemberMetaphors.clear();
    // The shared list and this page's two copies are emptied first, so a page with no member, or a
    // member out of range, leaves all three empty.
    list = {};
    if (lists_.elementNumbers.empty() || nMember < 1 || nMember > lists_.size())
        return;
    // The member's element number is looked up in the DRAVELIN table against the shared
    // g.aMetaphors. The result is stored in the shared list and copied into this page, together
    // with the plain metaphor numbers.
    list = kb::affiliationList(*g.oDravelinDbf, lists_.elementNumbers[static_cast<std::size_t>(nMember - 1)],
                               g.aMetaphors);
    aMemberMetaphors = list;
    for (const auto& metaphor : list)
        aMetaphorNumbers.push_back(metaphor.number);
}

// The metaphor button stays disabled after the refill until LISTBOXSELECT enables it again, so it
// is off while the combo shows a new member's rows and no row has been chosen.
void ElementPage::WHICHMETAPHORS2()
{
    WHICHMETAPHORS1();
    control("METAPHORBUTTON").disable();
    auto& combo = control<gui::ComboBox>(comboName());
    combo.clear();
    for (const auto& metaphor : focused() ? app::state().aFocusedMetaphors : app::state().aFuzzyMetaphors)
        combo.addItem(qs(metaphor.name), metaphor.number);
    combo.setCurrentItemNo(0);
    combo.show();
}

void ElementPage::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    control("METAPHORBUTTON").enable();
    // A row stands for the metaphor whose name it shows, wherever sorting put it.
    const auto& combo = control<gui::ComboBox>(comboName());
    // A current row of 0 or below is not read, so nSelectedMetaphor keeps its earlier value, and
    // that earlier value is still published as g.nChosenMetaphor.
    if (const int k = combo.currentItemNo(); k > 0)
        nSelectedMetaphor = combo.itemValue(k).toInt();
    app::state().nChosenMetaphor = nSelectedMetaphor;
}

void ElementPage::METAPHORBUTTON()
{
    auto& g = app::state();
    auto& texts = focused() ? g.aFocusedMetaphorTexts : g.aFuzzyMetaphorTexts;
    auto& soWhat = focused() ? g.cFocusedMetaphorSoWhat : g.cFuzzyMetaphorSoWhat;
    // The side's shared texts are emptied before any early return, so the dialog never finds an
    // earlier metaphor's texts. A selection of 0 or below stops here and leaves soWhat untouched.
    texts = {};
    if (nSelectedMetaphor <= 0)
        return;
    const auto record = kb::metaphorByRecord(*g.oDravelinDbf, *g.oPelkDbf, nSelectedMetaphor);
    const std::string main = renderRtf(record ? record->text : std::string());
    soWhat = renderRtf(record ? record->soWhat : std::string());
    // Without a record or a source text no dialog opens. soWhat has still been rewritten, to the
    // rendering of an empty string when there is no record.
    if (!record || !record->sourceText)
        return;
    const std::string source = renderRtf(*record->sourceText);
    // The dialog reads the main and source texts as a pair from the shared list and the So What
    // text from the shared string.
    texts = {main, source};
    openByName(focused() ? "METAPHORSFOCUSED" : "METAPHORSFUZZY", owner(),
               QStringLiteral("The metaphor and mode description"));
}

// --- moving ------------------------------------------------------------------------------

void ElementPage::BUTTON_FIRST() { move(Move::First); }
void ElementPage::BUTTON_PREVIOUS() { move(Move::Previous); }
void ElementPage::BUTTON_NEXT() { move(Move::Next); }
void ElementPage::BUTTON_LAST() { move(Move::Last); }

// applyMove works from the current member, the count and the present button states, and returns
// the new member and the buttons to set. The metaphors, texts and slot are then brought in line
// with the result.
void ElementPage::move(Move where)
{
    // showMember has no index check, so an empty page must not reach it.
    if (nMembers < 1)
        return;
    const auto result = applyMove(where, nMember, nMembers, moveButtons());
    nMember = result.member;
    cMemberNo = std::to_string(nMember);
    setMoveButtons(result.buttons);
    WHICHMETAPHORS2();
    showMember();
    control(comboName()).setFocus();
    // Only the focused page re-enables What else on a move; on the fuzzy page the button keeps its
    // state.
    if (focused())
        control("WHATELSEBUTTON").enable();
    VIEWSET();
}

void ElementPage::showMember()
{
    // Callers keep nMember within 1..nMembers, because memberTexts is indexed with nMember - 1
    // without a check.
    const auto& texts = lists_.memberTexts[static_cast<std::size_t>(nMember - 1)];
    control<gui::RichEdit>(mainTextName()).setValue(qs(texts.main));
    control<gui::RichEdit>(sourceTextName()).setValue(qs(texts.source));
    control<gui::SingleLineEdit>("SINGLELINEEDIT2").setText(qs("Member " + cMemberNo + " of " + cMembersNo));
}

// The enabled states of the four buttons are the only record of the move state; no separate field
// holds it.
MoveButtons ElementPage::moveButtons() const
{
    return {control("BUTTON_FIRST").isEnabled(), control("BUTTON_PREVIOUS").isEnabled(),
            control("BUTTON_NEXT").isEnabled(), control("BUTTON_LAST").isEnabled()};
}

void ElementPage::setMoveButtons(const MoveButtons& buttons)
{
    control("BUTTON_FIRST").enable(buttons.first);
    control("BUTTON_PREVIOUS").enable(buttons.previous);
    control("BUTTON_NEXT").enable(buttons.next);
    control("BUTTON_LAST").enable(buttons.last);
}

// --- commands on the member ----------------------------------------------------------------

void ElementPage::SOWHATBUTTON()
{
    // VIEWSET runs first, so the dialog reads this page's slot and member even if another page has
    // published since.
    VIEWSET();
    openByName(focused() ? "SOWHATFOCUSED" : "SOWHATFUZZY", owner(), QStringLiteral("So What!"));
}

void ElementPage::TRANSFERBUTTON()
{
    VIEWSET();
    openByName(focused() ? "TRANSFERFOCUSED" : "TRANSFERFUZZY", owner(), QStringLiteral("Transfer Out"));
}

void ElementPage::CLIPBOARDBUTTON()
{
    if (nMember < 1 || nMember > nMembers)
        return;
    auto& g = app::state();
    const auto& texts = lists_.memberTexts[static_cast<std::size_t>(nMember - 1)];
    // The main text and the source go out as one text joined by CR LF. RTFCLEAR, SEND2CLIP and
    // CLIPMESSAGE are then called in that order, after g.cTransferText is set.
    g.cTransferText = texts.main + "\r\n" + texts.source;
    app::RTFCLEAR();
    app::SEND2CLIP();
    app::CLIPMESSAGE();
}

void ElementPage::RELATABUTTON()
{
    if (nMember < 1 || nMember > nMembers)
        return;
    auto& g = app::state();
    // The relata dialog is handed the member's element number through the shared state. The busy
    // pointer is set before the dialog opens and is put back here only when openByName makes
    // nothing.
    g.nRelataElement = lists_.elementNumbers[static_cast<std::size_t>(nMember - 1)];
    if (g.oMainShell)
        g.oMainShell->setPointer(gui::Pointer::Busy);
    if (!openByName("RELATA", owner(), QStringLiteral("The relata dialog")) && g.oMainShell)
        g.oMainShell->setPointer(gui::Pointer::Arrow);
}

void ElementPage::SKIPTOBUTTON()
{
    auto& g = app::state();
    (focused() ? g.aSkipToFocused : g.aSkipToFuzzy) = lists_.excerpts;
    openByName(focused() ? "SKIPTOFOC" : "SKIPTOFUZZ", owner(), QStringLiteral("Skip to"));
}

void ElementPage::setTopicCodes()
{
    if (nMember < 1 || nMember > nMembers)
        return;
    auto& g = app::state();
    const auto i = static_cast<std::size_t>(nMember - 1);
    // topicCodes holds three lists side by side, each indexed by member. The member on show gives
    // one code from each list.
    g.cSelTopicCode1 = lists_.topicCodes[0][i];
    g.cSelTopicCode2 = lists_.topicCodes[1][i];
    g.cSelTopicCode3 = lists_.topicCodes[2][i];
}

void ElementPage::BROWSERBUTTON()
{
    // With no member on show, setTopicCodes returns early and the shared topic codes keep their
    // earlier values for the opened window.
    setTopicCodes();
    openByName(focused() ? "CONTEXTFLT" : "CONTEXTFLTFUZ", owner(),
               QStringLiteral("The web context of this Fetchlet"));
}

void ElementPage::WHATELSEBUTTON()
{
    setTopicCodes();
    openByName("NEXTOPTIONS", owner(), QStringLiteral("The next wizard"));
}

// --- the two pages ---------------------------------------------------------------------------

ALTTABCONTROL1_PAGE1::ALTTABCONTROL1_PAGE1(gui::Window* view)
    : ElementPage(view, Side::Focused)
{
    // Each page builds itself at the end of its own constructor, once the base has fixed its Side.
    construct();
}

ALTTABCONTROL1_PAGE2::ALTTABCONTROL1_PAGE2(gui::Window* view)
    : ElementPage(view, Side::Fuzzy)
{
    construct();
}

} // namespace compare
