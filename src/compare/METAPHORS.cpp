/*
 * Three pairs of dialogs over a metaphor or mode picked on an element page; each pair differs only
 * by a focused flag. That flag chooses the template, the control names and the focused or fuzzy
 * copy of the shared texts. MetaphorDialog shows the two texts and leads on to the others: its
 * buttons open the observations, web-context or transfer dialog by class name, then close it.
 * MetaphorSoWhatDialog shows one stored observation text. MetaphorTransferDialog lists the
 * member's metaphors, keeps the numbers of the selected lines and, on its transfer button, builds
 * the text and sends it to the clipboard or a file.
 */
#include "compare/METAPHORS.h"

#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/Commands.h"
#include "compare/PROBEYIELDALT.h"
#include "compare/TransferText.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Color.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/Resources.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"

#include <QIcon>

namespace compare {

namespace {

// The status text set when a metaphor dialog opens and again when a transfer is cancelled.
const char* const kThinkingProcess = "An influential, even dominating thinking process";

void repaintFrame()
{
    if (gui::ShellWindow* frame = app::state().oMainShell)
        frame->repaint();
}

// Left-aligned, scrolling and read-only, because these boxes only display stored texts.
void prepareRichText(gui::RichEdit& rich)
{
    rich.setParagraphAlignment(gui::RichEdit::Alignment::Left);
    rich.addOptions(gui::RichEdit::AutoVScroll | gui::RichEdit::ReadOnly);
}

} // namespace

// --- the metaphor and mode description ------------------------------------------------------

MetaphorDialog::MetaphorDialog(gui::Window* view, bool focused)
    : gui::DataDialog(view, focused ? "MetaphorsFocused" : "MetaphorsFuzzy"),
      focused_(focused)
{
    // Handlers are bound by control name in the constructor, before construct builds the controls;
    // each name is a control of the template.
    on("CLOSEBUTTON", &MetaphorDialog::CLOSEBUTTON);
    on("CLIPBOARDBUTTON", &MetaphorDialog::CLIPBOARDBUTTON);
    on("TRANSFERBUTTON", &MetaphorDialog::TRANSFERBUTTON);
    on("WWWBUTTON", &MetaphorDialog::WWWBUTTON);
    on("SOWHATBUTTON", &MetaphorDialog::SOWHATBUTTON);
}

const char* MetaphorDialog::mainName() const { return focused_ ? "RTF_FOCUSEDMETAPHOR" : "RTF_FUZZYMETAPHOR"; }
const char* MetaphorDialog::sourceName() const
{
    return focused_ ? "RTF_FOCUSEDMETAPHORSOURCE" : "RTF_FUZZYMETAPHORSOURCE";
}

// Called from each subclass constructor, once the object has its final type, so the overrides of
// PREINIT and POSTINIT run. The tooltip and caption calls need build to have made the controls
// first, and POSTINIT comes last.
void MetaphorDialog::construct()
{
    PREINIT();
    build();
    control(mainName()).setToolTip(QStringLiteral("Boundary conditions"));
    control(sourceName()).setToolTip(QStringLiteral("Source"));
    control("SOWHATBUTTON").setToolTip(QStringLiteral("Examine contextual observations"));
    control("WWWBUTTON").setToolTip(QStringLiteral("Examine contextual observations"));
    control("CLIPBOARDBUTTON")
        .setToolTip(focused_ ? QStringLiteral("Copy these contents to the clipboard for  pasting into your word-processor document")
                             : QStringLiteral("Copy these contents to the clipboard for pasting into your word-processor document"));
    control("TRANSFERBUTTON").setToolTip(QStringLiteral("Various ways to copy out metaphors / modes"));
    const QString caption = QStringLiteral("Selected metaphor / mode");
    setCaption(caption);
    setLabel({focused_ ? QStringLiteral("METAPHORSFOCUSED") : QStringLiteral("METAPHORSFUZZY"), caption, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

// The texts the page's button read, once.
void MetaphorDialog::POSTINIT()
{
    const auto& g = app::state();
    // Entry 0 is the main text and entry 1 the source; a shorter vector leaves the missing box
    // empty rather than reading past its end.
    const auto& texts = focused_ ? g.aFocusedMetaphorTexts : g.aFuzzyMetaphorTexts;
    auto& main = control<gui::RichEdit>(mainName());
    auto& source = control<gui::RichEdit>(sourceName());
    prepareRichText(main);
    prepareRichText(source);
    main.setValue(QString::fromStdString(texts.size() > 0 ? texts[0] : std::string()));
    source.setValue(QString::fromStdString(texts.size() > 1 ? texts[1] : std::string()));
    setStatusText(QString::fromUtf8(kThinkingProcess));
    repaintFrame();
}

void MetaphorDialog::EXPOSE()
{
    gui::DataDialog::EXPOSE();
    focusOnRepaint(mainName());
}

void MetaphorDialog::CLOSEBUTTON() { endWindow(); }

void MetaphorDialog::CLIPBOARDBUTTON()
{
    auto& g = app::state();
    const auto& texts = focused_ ? g.aFocusedMetaphorTexts : g.aFuzzyMetaphorTexts;
    // The two texts are joined by CRLF, so "A" and "B" become "A\r\nB". RTFCLEAR then makes the
    // buffer plain in place, as plainText does, before SEND2CLIP and CLIPMESSAGE run.
    g.cTransferText = (texts.size() > 0 ? texts[0] : std::string()) + "\r\n" + (texts.size() > 1 ? texts[1] : std::string());
    app::RTFCLEAR();
    app::SEND2CLIP();
    app::CLIPMESSAGE();
    endWindow();
}

void MetaphorDialog::TRANSFERBUTTON()
{
    // The owner is read before endWindow, so the next dialog is owned by the view and not by this
    // closing dialog.
    gui::Window* view = owner();
    const char* next = focused_ ? "METAPHORSFOCUSEDTRANSFER" : "METAPHORSFUZZYTRANSFER";
    // Focused: this dialog closes first, and openByName shows the transfer dialog, or a
    // not-available box when the class is missing.
    if (focused_) {
        endWindow();
        openByName(next, view, QStringLiteral("Transfer Out"));
        return;
    }
    // The fuzzy dialog makes the transfer dialog before it closes, then shows it.
    gui::Window* transfer = gui::windowclasses::create(next, view);
    endWindow();
    // A null result means no such class is registered; then nothing opens and no message box
    // appears. Otherwise the dialog's show override moves the focus on to its list.
    if (transfer) {
        transfer->setFocus();
        transfer->show();
    }
}

void MetaphorDialog::WWWBUTTON()
{
    // The web-context dialog is owned by the view, so it stays open after endWindow closes this
    // one.
    openByName("CONTEXTURL_MM", owner(), QStringLiteral("The web context of this metaphor or mode"));
    endWindow();
}

// The observations stay open when this dialog closes, so they belong to its owner, the view.
void MetaphorDialog::SOWHATBUTTON()
{
    openByName(focused_ ? "METAPHORSFOCUSEDSOWHAT" : "METAPHORSFUZZYSOWHAT", owner(),
               QStringLiteral("Contextual observations"));
    endWindow();
}

METAPHORSFOCUSED::METAPHORSFOCUSED(gui::Window* view)
    : MetaphorDialog(view, true)
{
    construct();
}

METAPHORSFUZZY::METAPHORSFUZZY(gui::Window* view)
    : MetaphorDialog(view, false)
{
    construct();
}

// --- contextual observations ------------------------------------------------------------------

MetaphorSoWhatDialog::MetaphorSoWhatDialog(gui::Window* owner, bool focused)
    : gui::DataDialog(owner, focused ? "MetaphorsFocusedSoWhat" : "MetaphorsFuzzySoWhat"),
      focused_(focused)
{
    on("CANCELBUTTON", &MetaphorSoWhatDialog::CANCELBUTTON);
}

const char* MetaphorSoWhatDialog::textName() const
{
    return focused_ ? "RTFMETAPHORPRINCIPLESFOCUSED" : "RTFMETAPHORPRINCIPLESFUZZY";
}

void MetaphorSoWhatDialog::construct()
{
    PREINIT();
    build();
    const QString caption = QStringLiteral("Contextual observations");
    setCaption(caption);
    setLabel({focused_ ? QStringLiteral("METAPHORSFOCUSEDSOWHAT") : QStringLiteral("METAPHORSFUZZYSOWHAT"), caption, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

void MetaphorSoWhatDialog::POSTINIT()
{
    const auto& g = app::state();
    auto& text = control<gui::RichEdit>(textName());
    prepareRichText(text);
    // The stored observation text, one RTF string, replaces the box's whole content.
    text.setValue(QString::fromStdString(focused_ ? g.cFocusedMetaphorSoWhat : g.cFuzzyMetaphorSoWhat));
    setStatusText(QStringLiteral("Observations on the broader context of this metaphor / mode"));
    repaintFrame();
}

void MetaphorSoWhatDialog::CANCELBUTTON() { endWindow(); }

METAPHORSFOCUSEDSOWHAT::METAPHORSFOCUSEDSOWHAT(gui::Window* owner)
    : MetaphorSoWhatDialog(owner, true)
{
    construct();
}

METAPHORSFUZZYSOWHAT::METAPHORSFUZZYSOWHAT(gui::Window* owner)
    : MetaphorSoWhatDialog(owner, false)
{
    construct();
}

// --- the metaphor transfer ------------------------------------------------------------------

MetaphorTransferDialog::MetaphorTransferDialog(gui::Window* view, bool focused)
    : gui::DataDialog(view, focused ? "MetaphorsFocusedTransfer" : "MetaphorsFuzzyTransfer"),
      focused_(focused)
{
    // The transfer button has a different name in each template, so the binding uses the same name
    // that buttonName returns.
    on(focused ? "TRANSFERBUTTONFOCUSED" : "TRANSFERBUTTONFUZZY", &MetaphorTransferDialog::TRANSFERBUTTON);
    on("CANCELBUTTON", &MetaphorTransferDialog::CANCELBUTTON);
}

const char* MetaphorTransferDialog::listName() const { return focused_ ? "FOC_META_TRANSLIST" : "FUZ_META_TRANSLIST"; }
const char* MetaphorTransferDialog::buttonName() const
{
    return focused_ ? "TRANSFERBUTTONFOCUSED" : "TRANSFERBUTTONFUZZY";
}

void MetaphorTransferDialog::construct()
{
    PREINIT();
    build();
    // The metaphors of the member on show in the view's own page; the shared list may have been
    // built since by a page of another view.
    const auto& g = app::state();
    // A PROBEYIELDALT owner supplies the lines from its own page's memberMetaphors. Any other
    // owner falls back to the shared aFocusedMetaphors or aFuzzyMetaphors.
    if (const auto* view = dynamic_cast<const PROBEYIELDALT*>(owner()))
        aMetaphorLines = focused_ ? view->focusedPage().memberMetaphors() : view->fuzzyPage().memberMetaphors();
    else
        aMetaphorLines = focused_ ? g.aFocusedMetaphors : g.aFuzzyMetaphors;
    auto& list = control<gui::ListBox>(listName());
    list.setTextColor(gui::predefinedColor(gui::color::Blue));
    list.setBackground(gui::predefinedColor(gui::color::White));
    // Each line carries the metaphor's number as its item value, and LISTBOXSELECT reads it back.
    for (const auto& metaphor : aMetaphorLines)
        list.addItem(QString::fromStdString(metaphor.name), metaphor.number);
    list.setToolTip(QStringLiteral("Select and/or de-select any combination"));
    control("CHECKBOX1").setToolTip(QStringLiteral("Transfers out Contextual Observations along with the main content"));
    control("RADIOBUTTONGROUP2").setHelpContext(QStringLiteral("Transfer_Where"));
    control("TOCLIPBOARD")
        .setToolTip(QStringLiteral("Copy contents to the clipboard so that you may paste them into your word-processor document"));
    control("TOFILE").setToolTip(QStringLiteral("Copy the selected metaphor(s) / Mode(s) to a disk file"));
    control(buttonName()).setToolTip(QStringLiteral("Click here to finish the transfer process"));
    const QString caption = QStringLiteral("Transfer Out");
    setCaption(caption);
    setLabel({focused_ ? QStringLiteral("METAPHORSFOCUSEDTRANSFER") : QStringLiteral("METAPHORSFUZZYTRANSFER"), caption, {}, {}});
    setSmallIcon(gui::Resources::icon(QStringLiteral("FLTROBUST")));
    POSTINIT();
}

void MetaphorTransferDialog::POSTINIT()
{
    control(listName()).setFocus();
    // Only the fuzzy dialog presets the clipboard as destination; the focused one leaves the radio
    // buttons as the template sets them.
    if (!focused_)
        control<gui::RadioButton>("TOCLIPBOARD").setPressed();
    setStatusText(QStringLiteral("This process does not delete the metaphors and modes"));
    repaintFrame();
}

void MetaphorTransferDialog::show(gui::ShowState state)
{
    gui::DataDialog::show(state);
    // Showing can end with the dialog destroyed, so the list is touched only while the dialog
    // still exists.
    if (!isDestroyed())
        control(listName()).setFocus();
}

void MetaphorTransferDialog::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataDialog::LISTBOXSELECT(event);
    const auto& list = control<gui::ListBox>(listName());
    // Rebuilt from the whole selection on every change rather than patched.
    aTransferMetaphors.clear();
    // A line stands for the metaphor whose name it shows, wherever sorting put it.
    for (const int line : list.selectedItemNos())
        aTransferMetaphors.push_back(list.itemValue(line).toInt());
    // With nothing selected the list becomes {0}, which TRANSFERBUTTON treats as nothing to
    // transfer. Selecting lines whose values are 12 and 5 gives {12, 5}.
    if (aTransferMetaphors.empty())
        aTransferMetaphors.push_back(0);
    // Enabled even for {0}; pressing the button then only closes the dialog.
    control(buttonName()).enable();
}

void MetaphorTransferDialog::TRANSFERBUTTON()
{
    auto& g = app::state();
    // Nothing is transferred when no selection was ever made, when the first number is not
    // positive, or when the element or source table is not open; in each case the dialog just
    // closes.
    if (!aTransferMetaphors.empty() && aTransferMetaphors.front() > 0 && g.oDravelinDbf && g.oPelkDbf) {
        g.cTransferText = metaphorTransferText(*g.oDravelinDbf, *g.oPelkDbf, aTransferMetaphors, g.aMetaphors,
                                               control<gui::CheckBox>("CHECKBOX1").isChecked());
        app::RTFCLEAR();
        // If neither radio button is pressed, the text is built but sent nowhere.
        if (control<gui::RadioButton>("TOCLIPBOARD").isPressed())
            transferToClipboard();
        else if (control<gui::RadioButton>("TOFILE").isPressed())
            transferToFile(this);
    }
    endWindow();
}

void MetaphorTransferDialog::CANCELBUTTON()
{
    // Puts back the status text the metaphor dialog set, replacing this dialog's own.
    setStatusText(QString::fromUtf8(kThinkingProcess));
    endWindow();
}

METAPHORSFOCUSEDTRANSFER::METAPHORSFOCUSEDTRANSFER(gui::Window* view)
    : MetaphorTransferDialog(view, true)
{
    construct();
}

METAPHORSFUZZYTRANSFER::METAPHORSFUZZYTRANSFER(gui::Window* view)
    : MetaphorTransferDialog(view, false)
{
    construct();
}

} // namespace compare
