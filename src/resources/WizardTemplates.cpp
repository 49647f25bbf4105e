/*
 * Builds, as function-local statics, the dialog templates of the next wizard and the affiliations
 * navigator, and registerWizardTemplates hands each of them to templates::add. The search dialog,
 * the tree, the options dialog and the source viewer are top-level. Beginning holds a tab control,
 * and its two pages, FocusedProbes and FuzzyProbes, are child templates of 336 by 117 that fit
 * inside its 342 by 134 tab area. NextOptions gathers five radio buttons inside one
 * RadioButtonGroup.
 */
#include "resources/WizardTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

// --- the search dialog -------------------------------------------------------------------------

const Template& initial()
{
    // Search is the default button but starts disabled. The prompt "Try something here" at y 86
    // lines up with the edit box at y 85 to its right. The group box has no text and is only 7
    // units tall, set between the opening lines and the first tip at y 38.
    static const Template t{
        "Initial", "Clarify your quandary . . .", 18, 17, 279, 119, {"MS Sans Serif", 8}, style::None,
        {
            {100, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 147, 85, 90, 12, style::Border | style::AutoHScroll},
            {101, "SEARCHBUTTON", kind::PushButton, "&Search for affiliations", 53, 101, 76, 12,
             style::DefaultButton | style::Disabled},
            {102, "CANCELBUTTON", kind::PushButton, "&Cancel", 158, 100, 76, 12},
            {103, "FIXEDTEXT1", kind::FixedText,
             "Velmoran may be able to connect a term from your curiousity to the emerging", 13, 6, 249, 12},
            {104, "FIXEDTEXT2", kind::FixedText, "vocabulary of the social and/or administrative sciences.", 14, 16,
             240, 12},
            {105, "FIXEDTEXT3", kind::FixedText,
             "Tip:  To expand your search use a word-root such as terror, rather than terrorist", 20, 38, 253, 13},
            {106, "FIXEDTEXT4", kind::FixedText, "or terrorism.  To narrow your search enter the more complete form.",
             38, 50, 232, 12},
            {107, "FIXEDTEXT5", kind::FixedText,
             "Tip:  If you are unsure of spelling try something anyway.  Velmoran may be", 19, 62, 237, 13},
            {108, "FIXEDTEXT6", kind::FixedText, "able to interpret your attempt.", 35, 74, 105, 12},
            {109, "FIXEDTEXT7", kind::FixedText, "Try something here > > >", 54, 86, 86, 12},
            {110, "GROUPBOX1", kind::GroupBox, "", 33, 25, 207, 7},
        }};
    return t;
}

// --- the probe step and its two pages ------------------------------------------------------------

const Template& beginning()
{
    // The tab control starts 5 units down and fills 342 of the 362 width. Two hidden 16 by 13
    // buttons at the top right carry only the mnemonics O and U.
    static const Template t{
        "Beginning", "Affiliating academic and technical terms . . .", 20, 20, 362, 143, {"MS Sans Serif", 8},
        style::None,
        {
            // The tab control bears the name of the second tab; its own text is not shown.
            {100, "FUZZYPROBES", kind::TabControl, "Fuzzy Affiliations", 0, 5, 342, 134},
            {101, "ALTO", kind::PushButton, "&O", 232, 1, 16, 13, style::Hidden},
            {102, "ALTU", kind::PushButton, "&U", 251, 1, 16, 13, style::Hidden},
        }};
    return t;
}

// The twins differ in the ids and names of their controls and in the place of the hidden frame.
const Template& focusedProbes()
{
    // Probe is the default button but starts disabled. The hidden frame, 253 to 300 across and 0
    // to 43 down, encloses the 25 by 28 bitmap at 260, 8.
    static const Template t{
        "FocusedProbes", "", 45, 41, 336, 117, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 284, 96, 40, 12},
            {101, "LISTBOX1", kind::ListBox, "", 6, 6, 227, 103, style::VScroll | style::Border},
            {102, "FIXEDTEXT1", kind::FixedText, "< < < Select a term to probe", 237, 60, 93, 13},
            {103, "PROBEBUTTON", kind::PushButton, "&Probe", 241, 96, 40, 12,
             style::DefaultButton | style::Disabled},
            {104, "FIXEDTEXT2", kind::FixedText, "more extensively.", 240, 73, 93, 12},
            {105, "FRAMEONLY", kind::GroupBox, "", 253, 0, 47, 43, style::Hidden},
            {106, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 260, 8, 25, 28},
        }};
    return t;
}

const Template& fuzzyProbes()
{
    // Its frame starts at 243, so it spans 243 to 290 and still encloses the bitmap at 260 to 285.
    // The list here is FUZZYBOX with id 104, against LISTBOX1 with id 101 on the focused page.
    static const Template t{
        "FuzzyProbes", "", 49, 45, 336, 117, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 284, 96, 40, 12},
            {101, "PROBEBUTTON", kind::PushButton, "&Probe", 241, 96, 40, 12,
             style::DefaultButton | style::Disabled},
            {102, "FIXEDTEXT2", kind::FixedText, "more extensively.", 240, 73, 93, 12},
            {103, "FIXEDTEXT1", kind::FixedText, "< < < Select a term to probe", 237, 60, 93, 13},
            {104, "FUZZYBOX", kind::ListBox, "", 6, 6, 227, 103, style::VScroll | style::Border},
            {105, "FRAMEONLY", kind::GroupBox, "", 243, 0, 47, 43, style::Hidden},
            {106, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 260, 8, 25, 28},
        }};
    return t;
}

// --- the affiliations tree ---------------------------------------------------------------------

const Template& affillStart()
{
    // Unlike the probe pages, Fetch is the default button and is enabled from the start, while
    // View source starts hidden. The three buttons step 17 apart (86, 103, 120). The hidden frame
    // at 325, 2 encloses the 40 by 33 bitmap with one unit spare on the left.
    static const Template t{
        "AffillStart", "", 30, 36, 378, 139, {"MS Sans Serif", 8}, style::None,
        {
            {100, "TREEVIEW1", kind::TreeView, "", 3, 6, 318, 127, style::Border},
            {101, "CANCELBUTTON", kind::PushButton, "&Cancel", 326, 120, 47, 12},
            {102, "FETCHBUTTON", kind::PushButton, "&Fetch", 326, 103, 47, 12, style::DefaultButton},
            {103, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 326, 6, 40, 33},
            {104, "FRAMEONLY", kind::GroupBox, "", 325, 2, 47, 43, style::Hidden},
            {105, "VIEWSOURCEBUTTON", kind::PushButton, "&View source", 326, 86, 47, 12, style::Hidden},
        }};
    return t;
}

// --- the next-options dialog ---------------------------------------------------------------------

const Template& nextOptions()
{
    // The five radio buttons, from y 30 to 91, lie inside the group box that runs from 17 to 100.
    // The two check boxes and the note about the clipboard sit below it. The default button is
    // named OKBUTTON but reads Proceed.
    static const Template t{
        "NextOptions", "Next wizard options . . .", 24, 22, 278, 150, {"MS Sans Serif", 8}, style::None,
        {
            {100, "RADIOBUTTON1", kind::RadioButton, "Non-productive subset, start over.", 20, 30, 231, 11},
            {101, "RADIOBUTTON2", kind::RadioButton, "Emphasize the (insert A) phases and aspects.", 20, 43, 240, 12},
            {102, "RADIOBUTTON3", kind::RadioButton, "Emphasize the (insert B) phases and aspects.", 20, 55, 238, 12},
            {103, "RADIOBUTTON4", kind::RadioButton, "Emphasize the (insert C) phases and aspects.", 20, 67, 238, 13},
            {104, "RADIOBUTTON5", kind::RadioButton, "Do none of the above.", 20, 79, 238, 12},
            {105, "CHECKBOX1", kind::CheckBox, "Add this site to my frequent visits listing.", 20, 107, 153, 11},
            {106, "CHECKBOX2", kind::CheckBox, "Tag this site for a possible future visit.", 20, 120, 146, 11},
            {107, "OKBUTTON", kind::PushButton, "&Proceed", 206, 108, 54, 13, style::DefaultButton},
            {108, "RADIOBUTTONGROUP1", kind::RadioButtonGroup, "", 6, 17, 258, 83},
            {109, "FIXEDTEXT1", kind::FixedText,
             "Start over, cancel this action, or refine your existing probe subset.", 6, 6, 218, 12},
            {110, "CANCELBUTTON", kind::PushButton, "&Cancel", 206, 126, 54, 13},
            {111, "FIXEDTEXT2", kind::FixedText, "Context materials automatically placed on the clipboard.", 20, 135,
             178, 12},
        }};
    return t;
}

// --- the source viewer ---------------------------------------------------------------------------

const Template& sourceOnly()
{
    // At 315 by 52 the dialog is almost wholly the rich-edit box of 313 by 49.
    static const Template t{
        "SourceOnly", "Source reference of your selection . . .", 32, 28, 315, 52, {"MS Sans Serif", 8},
        style::None,
        {
            // No scroll bars and no border style: the reference is a glance, closed by any key.
            {100, "RTFSOURCE", kind::RichEdit, "", 0, 1, 313, 49, style::ReadOnly | style::MultiLine | style::Border},
            // The default button has no height: never seen, pressed by Enter.
            {101, "CANCELBUTTON", kind::PushButton, "", 40, 51, 253, 0, style::DefaultButton},
        }};
    return t;
}

// Hands the seven templates to templates::add in the order the header declares them, building each
// one here if no earlier call has.
void registerWizardTemplates()
{
    templates::add(initial());
    templates::add(beginning());
    templates::add(focusedProbes());
    templates::add(fuzzyProbes());
    templates::add(affillStart());
    templates::add(nextOptions());
    templates::add(sourceOnly());
}

} // namespace resources
