/*
 * Builds fourteen dialog templates for the compare view's web context, relata, Transfer Out and
 * metaphor dialogs, and hands them to templates::add through registerCompareDialogTemplates. Each
 * accessor keeps its Template in a function-local static. That static is built on the first call,
 * and every later call returns the same object. Most dialogs come in a focused and a fuzzy twin
 * with matching layouts but their own names and control ids, so a control's id in one twin need
 * not match the other. All fourteen use kFont; the rich-text and pick-list styles below are shared
 * wherever those controls appear.
 */
#include "resources/CompareDialogTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

namespace {

// Applied to all six RichEdit controls in this file, so the metaphor, source and observation texts
// are read-only, multi-line, bordered and vertically scrollable; changing it changes all six.
constexpr Style kRichText = style::ReadOnly | style::MultiLine | style::Border | style::VScroll;
// Used only by the four lists from which several items are chosen for transfer: both options
// dialogs and both metaphor transfer dialogs. The LISTBOX1 lists of the context and relata dialogs
// carry only VScroll | Border and so lack MultiSelect and Sorted.
constexpr Style kPickList = style::MultiSelect | style::Sorted | style::VScroll | style::Border;
// Shared by all fourteen templates, so one edit here changes the text of every dialog in this
// file.
constexpr TemplateFont kFont{"MS Sans Serif", 8};

} // namespace

// --- web context ------------------------------------------------------------------------------

// The list on the left; the picture, the two lines of advice, Fetch and Cancel on the right.
const Template& contextFlt()
{
    // Placed at 20,20 and sized 290 by 124. The list ends at 6 + 202 = 208 and the right column
    // starts at 216. Cancel ends at 216 + 66 = 282 across and 102 + 14 = 116 down, leaving 8 units
    // to the 290 and 124 edges. The hidden FRAMEONLY box has exactly the bitmap's rectangle,
    // 222,8,48,44. Fetch starts Disabled, so it cannot be pressed until it is enabled.
    static const Template t{
        "ContextFLT", "Available web-site selections", 20, 20, 290, 124, kFont, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 216, 102, 66, 14, style::DefaultButton},
            {101, "FETCHBUTTON", kind::PushButton, "&Fetch", 216, 84, 66, 14, style::Disabled},
            {102, "FIXEDTEXT3", kind::FixedText, "and press Fetch.", 216, 66, 70, 10},
            {103, "FIXEDTEXT2", kind::FixedText, "Make selection", 216, 56, 70, 10},
            {104, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 222, 8, 48, 44},
            {105, "FRAMEONLY", kind::GroupBox, "", 222, 8, 48, 44, style::Hidden},
            {106, "LISTBOX1", kind::ListBox, "", 6, 6, 202, 112, style::VScroll | style::Border},
        }};
    return t;
}

const Template& contextFltFuz()
{
    // Same controls, ids, rectangles and title as contextFlt; only the template name differs, so a
    // layout change has to be made in both.
    static const Template t{
        "ContextFLTFuz", "Available web-site selections", 20, 20, 290, 124, kFont, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 216, 102, 66, 14, style::DefaultButton},
            {101, "FETCHBUTTON", kind::PushButton, "&Fetch", 216, 84, 66, 14, style::Disabled},
            {102, "FIXEDTEXT3", kind::FixedText, "and press Fetch.", 216, 66, 70, 10},
            {103, "FIXEDTEXT2", kind::FixedText, "Make selection", 216, 56, 70, 10},
            {104, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 222, 8, 48, 44},
            {105, "FRAMEONLY", kind::GroupBox, "", 222, 8, 48, 44, style::Hidden},
            {106, "LISTBOX1", kind::ListBox, "", 6, 6, 202, 112, style::VScroll | style::Border},
        }};
    return t;
}

const Template& contextUrlMm()
{
    // Same controls and rectangles as contextFlt under another title, but with the ids reassigned.
    // LISTBOX1 is 101 here against 106 there, and FETCHBUTTON is 104 against 101, so code that
    // reads controls by id must use this template's numbers.
    static const Template t{
        "ContextURL_MM", "Selected context for metaphors and modes", 20, 20, 290, 124, kFont, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 216, 102, 66, 14, style::DefaultButton},
            {101, "LISTBOX1", kind::ListBox, "", 6, 6, 202, 112, style::VScroll | style::Border},
            {102, "FIXEDTEXT2", kind::FixedText, "Make selection", 216, 56, 70, 10},
            {103, "FIXEDTEXT3", kind::FixedText, "and press Fetch.", 216, 66, 70, 10},
            {104, "FETCHBUTTON", kind::PushButton, "&Fetch", 216, 84, 66, 14, style::Disabled},
            {105, "FRAMEONLY", kind::GroupBox, "", 222, 8, 48, 44, style::Hidden},
            {106, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 222, 8, 48, 44},
        }};
    return t;
}

// --- relata -----------------------------------------------------------------------------------

// The list on the left; the picture on top at the right, the sentence in three lines under it,
// Fetch and Cancel at the bottom.
const Template& relata()
{
    // Width 300: the list runs 6..168 and the text lines and buttons run 176..294. Fetch
    // (176..232) and Cancel (238..294) sit side by side with a 6-unit gap. The sentence reads in y
    // order 60, 70, 80, which is FIXEDTEXT1, 2 and 3, although their ids are 100, 106 and 107.
    static const Template t{
        "Relata", "Further relating citations . . .", 20, 20, 300, 140, kFont, style::None,
        {
            {100, "FIXEDTEXT1", kind::FixedText, "Velmoran affiliates these probe", 176, 60, 118, 10},
            {101, "FETCHBUTTON", kind::PushButton, "&Fetch", 176, 102, 56, 14, style::Disabled},
            {102, "CANCELBUTTON", kind::PushButton, "&Cancel", 238, 102, 56, 14, style::DefaultButton},
            {103, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 210, 8, 48, 44},
            {104, "FRAMEONLY", kind::GroupBox, "", 210, 8, 48, 44, style::Hidden},
            {105, "LISTBOX1", kind::ListBox, "", 6, 6, 162, 128, style::VScroll | style::Border},
            {106, "FIXEDTEXT2", kind::FixedText, "topics with the citation you were", 176, 70, 118, 10},
            {107, "FIXEDTEXT3", kind::FixedText, "previously examining.", 176, 80, 118, 10},
        }};
    return t;
}

// --- Transfer Out -----------------------------------------------------------------------------

// The excerpt across the top, the view and member lines under it, "What ?" with the slider and
// its four level labels beside it, "Where ?" below, Next and Cancel at the bottom right.
const Template& transferFocused()
{
    // The three What radios (y 52, 66, 80) lie inside the What group (y 40..100), and the two
    // Where radios (118, 134) lie inside the Where group (106..152). The four level labels start
    // at y 42 and step 16 beside the slider, which spans y 40..102. The excerpt line spans 6..314
    // of the 320-wide dialog. Next has no style flag, so it starts enabled.
    static const Template t{
        "TransferFocused", "Transfer Out", 20, 20, 320, 176, kFont, style::None,
        {
            {100, "RADIOBUTTONGROUP1", kind::RadioButtonGroup, "What ?", 6, 40, 176, 60},
            {101, "JUSTELEMENT", kind::RadioButton, "The citation referred to above", 12, 52, 164, 12},
            {102, "SELECTELEMENTS", kind::RadioButton, "A selection of citations from this view", 12, 66, 164, 12},
            {103, "ALLELEMENTS", kind::RadioButton, "All citations in this view", 12, 80, 164, 12},
            {104, "VERTICALSLIDER1", kind::VerticalSlider, "", 190, 40, 20, 62},
            {105, "FIXEDTEXT5", kind::FixedText, "Citation(s) and source only", 212, 42, 104, 10},
            {106, "FIXEDTEXT6", kind::FixedText, "with So What's", 212, 58, 104, 10},
            {107, "FIXEDTEXT7", kind::FixedText, "with pointers", 212, 74, 104, 10},
            {108, "FIXEDTEXT8", kind::FixedText, "with So What's and pointers", 212, 90, 104, 10},
            {109, "RADIOBUTTONGROUP2", kind::RadioButtonGroup, "Where ?", 6, 106, 176, 46},
            {110, "TOCLIPBOARD", kind::RadioButton, "To the clipboard", 12, 118, 164, 12},
            {111, "TOFILE", kind::RadioButton, "To a file", 12, 134, 164, 12},
            {112, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 6, 22, 210, 12, style::ReadOnly},
            {113, "SINGLELINEEDIT2", kind::SingleLineEdit, "", 222, 22, 92, 12, style::ReadOnly},
            {114, "CANCELBUTTON", kind::PushButton, "&Cancel", 256, 156, 58, 14, style::DefaultButton},
            {115, "NEXTBUTTON", kind::PushButton, "&Next", 192, 156, 58, 14},
            {116, "SLETRANSFERFOCUSED", kind::SingleLineEdit, "", 6, 6, 308, 12, style::ReadOnly},
        }};
    return t;
}

const Template& transferFuzzy()
{
    // Same rectangles and captions as transferFocused. The excerpt edit is named SLETRANSFERFUZZY
    // and takes id 114, which moves Cancel to 115 and Next to 116; in the focused twin they are
    // 114 and 115.
    static const Template t{
        "TransferFuzzy", "Transfer Out", 20, 20, 320, 176, kFont, style::None,
        {
            {100, "RADIOBUTTONGROUP1", kind::RadioButtonGroup, "What ?", 6, 40, 176, 60},
            {101, "JUSTELEMENT", kind::RadioButton, "The citation referred to above", 12, 52, 164, 12},
            {102, "SELECTELEMENTS", kind::RadioButton, "A selection of citations from this view", 12, 66, 164, 12},
            {103, "ALLELEMENTS", kind::RadioButton, "All citations in this view", 12, 80, 164, 12},
            {104, "VERTICALSLIDER1", kind::VerticalSlider, "", 190, 40, 20, 62},
            {105, "FIXEDTEXT5", kind::FixedText, "Citation(s) and source only", 212, 42, 104, 10},
            {106, "FIXEDTEXT6", kind::FixedText, "with So What's", 212, 58, 104, 10},
            {107, "FIXEDTEXT7", kind::FixedText, "with pointers", 212, 74, 104, 10},
            {108, "FIXEDTEXT8", kind::FixedText, "with So What's and pointers", 212, 90, 104, 10},
            {109, "RADIOBUTTONGROUP2", kind::RadioButtonGroup, "Where ?", 6, 106, 176, 46},
            {110, "TOCLIPBOARD", kind::RadioButton, "To the clipboard", 12, 118, 164, 12},
            {111, "TOFILE", kind::RadioButton, "To a file", 12, 134, 164, 12},
            {112, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 6, 22, 210, 12, style::ReadOnly},
            {113, "SINGLELINEEDIT2", kind::SingleLineEdit, "", 222, 22, 92, 12, style::ReadOnly},
            {114, "SLETRANSFERFUZZY", kind::SingleLineEdit, "", 6, 6, 308, 12, style::ReadOnly},
            {115, "CANCELBUTTON", kind::PushButton, "&Cancel", 256, 156, 58, 14, style::DefaultButton},
            {116, "NEXTBUTTON", kind::PushButton, "&Next", 192, 156, 58, 14},
        }};
    return t;
}

const Template& transferFocusedOptions()
{
    // Next starts Disabled and neither button is marked default. The pick list spans 6..334 of the
    // 343-wide dialog, under the one-line heading at y 6.
    static const Template t{
        "TransferFocusedOptions", "Transfer Out Which Citations ?", 20, 20, 343, 164, kFont, style::None,
        {
            {100, "NEXTBUTTON", kind::PushButton, "&Next", 160, 142, 74, 13, style::Disabled},
            {101, "TRANSFERCITATIONOPTIONSFOCUSED", kind::ListBox, "", 6, 20, 328, 118, kPickList},
            {102, "FIXEDTEXT4", kind::FixedText, "Member number and beginning-line exerpts from the focused-view citations.", 6, 6, 253, 12},
            {103, "CANCELBUTTON", kind::PushButton, "&Cancel", 248, 142, 74, 13},
        }};
    return t;
}

const Template& transferFuzzyOptions()
{
    // Same layout as transferFocusedOptions except for the buttons. Next and Cancel sit at 154,144
    // and 247,143 with size 73 by 12, rather than at 160,142 and 248,142 with 74 by 13. The list
    // and heading also take ids 100 and 101.
    static const Template t{
        "TransferFuzzyOptions", "Transfer Out Which Citations ?", 20, 20, 343, 164, kFont, style::None,
        {
            {100, "TRANSFERCITATIONOPTIONSFUZZY", kind::ListBox, "", 6, 20, 328, 118, kPickList},
            {101, "FIXEDTEXT4", kind::FixedText, "Member number and beginning-line exerpts from the fuzzy-view citations.", 6, 6, 253, 12},
            {102, "NEXTBUTTON", kind::PushButton, "&Next", 154, 144, 73, 12, style::Disabled},
            {103, "CANCELBUTTON", kind::PushButton, "&Cancel", 247, 143, 73, 12},
        }};
    return t;
}

// --- metaphors and modes --------------------------------------------------------------------

// The heading and the two texts on the left; "&So What", "&www", "&To ClipBoard" and
// "Transfer &Out" in a frame on the right, "&Cancel" under it at the bottom right.
const Template& metaphorsFocused()
{
    // The four command buttons step 22 down from y 20 (20, 42, 64, 86), all inside GROUPBOX1,
    // which spans y 10..110; Cancel at y 170 lies outside it. Ids do not follow screen order:
    // WWWBUTTON is 108 but sits second at y 42. The main text spans y 16..140 and the source text
    // 144..184.
    static const Template t{
        "MetaphorsFocused", "Selected metaphor / mode", 20, 20, 350, 190, kFont, style::None,
        {
            {100, "FIXEDTEXT7", kind::FixedText, "Central operating tendencies of this metaphor or mode.", 6, 4, 256, 10},
            {101, "GROUPBOX1", kind::GroupBox, "", 270, 10, 74, 100},
            {102, "TRANSFERBUTTON", kind::PushButton, "Transfer &Out", 276, 86, 62, 14},
            {103, "CLIPBOARDBUTTON", kind::PushButton, "&To ClipBoard", 276, 64, 62, 14},
            {104, "SOWHATBUTTON", kind::PushButton, "&So What", 276, 20, 62, 14},
            {105, "CLOSEBUTTON", kind::PushButton, "&Cancel", 276, 170, 62, 14, style::DefaultButton},
            {106, "RTF_FOCUSEDMETAPHOR", kind::RichEdit, "", 6, 16, 256, 124, kRichText},
            {107, "RTF_FOCUSEDMETAPHORSOURCE", kind::RichEdit, "", 6, 144, 256, 40, kRichText},
            {108, "WWWBUTTON", kind::PushButton, "&www", 276, 42, 62, 14},
        }};
    return t;
}

const Template& metaphorsFuzzy()
{
    // Same rectangles and captions as metaphorsFocused, with the ids reordered and the rich edits
    // named RTF_FUZZYMETAPHOR and RTF_FUZZYMETAPHORSOURCE. For example, Cancel is 100 here and 105
    // there.
    static const Template t{
        "MetaphorsFuzzy", "Selected metaphor / mode", 20, 20, 350, 190, kFont, style::None,
        {
            {100, "CLOSEBUTTON", kind::PushButton, "&Cancel", 276, 170, 62, 14, style::DefaultButton},
            {101, "FIXEDTEXT7", kind::FixedText, "Central operating tendencies of this metaphor or mode.", 6, 4, 256, 10},
            {102, "RTF_FUZZYMETAPHOR", kind::RichEdit, "", 6, 16, 256, 124, kRichText},
            {103, "SOWHATBUTTON", kind::PushButton, "&So What", 276, 20, 62, 14},
            {104, "CLIPBOARDBUTTON", kind::PushButton, "&To ClipBoard", 276, 64, 62, 14},
            {105, "TRANSFERBUTTON", kind::PushButton, "Transfer &Out", 276, 86, 62, 14},
            {106, "GROUPBOX1", kind::GroupBox, "", 270, 10, 74, 100},
            {107, "RTF_FUZZYMETAPHORSOURCE", kind::RichEdit, "", 6, 144, 256, 40, kRichText},
            {108, "WWWBUTTON", kind::PushButton, "&www", 276, 42, 62, 14},
        }};
    return t;
}

// The observations on the left, the seven lines of advice and Cancel on the right (the lines a
// little wider than the original's, for the font that stands in for its own).
const Template& metaphorsFocusedSoWhat()
{
    // The seven advice lines read top to bottom at y 10, 25, 39, 54, 68, 83, 97, which is
    // FIXEDTEXT1, 2, 4, 5, 6, 7, 8. Their ids run from 107 down to 102 for the first six and 108
    // for the last, so screen order follows y, not id.
    static const Template t{
        "MetaphorsFocusedSoWhat", "Contextual observations", 21, 19, 327, 164, kFont, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 250, 144, 62, 12, style::DefaultButton},
            {101, "RTFMETAPHORPRINCIPLESFOCUSED", kind::RichEdit, "", 8, 8, 231, 148, kRichText},
            {102, "FIXEDTEXT7", kind::FixedText, "metaphor / modes", 245, 83, 80, 13},
            {103, "FIXEDTEXT6", kind::FixedText, "Out from the Selected", 245, 68, 80, 13},
            {104, "FIXEDTEXT5", kind::FixedText, "then choosing Transfer", 245, 54, 80, 13},
            {105, "FIXEDTEXT4", kind::FixedText, "by Canceling here,", 245, 39, 80, 12},
            {106, "FIXEDTEXT2", kind::FixedText, "may be transfered out", 245, 25, 80, 12},
            {107, "FIXEDTEXT1", kind::FixedText, "These observations", 245, 10, 80, 12},
            {108, "FIXEDTEXT8", kind::FixedText, "window.", 245, 97, 80, 13},
        }};
    return t;
}

const Template& metaphorsFuzzySoWhat()
{
    // Differs from the focused twin in position (10,9 against 21,19), a rich edit one unit taller
    // (149), Cancel one unit lower (145) and its rich-edit name. Its ids also follow screen order,
    // from FIXEDTEXT1 at 102 up to FIXEDTEXT8 at 108.
    static const Template t{
        "MetaphorsFuzzySoWhat", "Contextual observations", 10, 9, 327, 164, kFont, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 250, 145, 62, 12, style::DefaultButton},
            {101, "RTFMETAPHORPRINCIPLESFUZZY", kind::RichEdit, "", 8, 8, 231, 149, kRichText},
            {102, "FIXEDTEXT1", kind::FixedText, "These observations", 245, 10, 80, 12},
            {103, "FIXEDTEXT2", kind::FixedText, "may be transfered out", 245, 25, 80, 12},
            {104, "FIXEDTEXT4", kind::FixedText, "by Canceling here,", 245, 39, 80, 12},
            {105, "FIXEDTEXT5", kind::FixedText, "then choosing Transfer", 245, 54, 80, 13},
            {106, "FIXEDTEXT6", kind::FixedText, "Out from the Selected", 245, 68, 80, 13},
            {107, "FIXEDTEXT7", kind::FixedText, "metaphor / modes", 245, 83, 80, 13},
            {108, "FIXEDTEXT8", kind::FixedText, "window.", 245, 97, 80, 13},
        }};
    return t;
}

const Template& metaphorsFocusedTransfer()
{
    // Complete transfer starts Disabled, and no button is marked default here. The instruction
    // lines read in y order, FIXEDTEXT2 at 84 first and FIXEDTEXT1 at 97 second. The check box at
    // 111 sits below them, all under the pick list spanning y 11..79.
    static const Template t{
        "MetaphorsFocusedTransfer", "Transfer Out", 50, 7, 305, 130, kFont, style::None,
        {
            {100, "RADIOBUTTONGROUP2", kind::RadioButtonGroup, "Where ?", 211, 11, 85, 69},
            {101, "TOCLIPBOARD", kind::RadioButton, "To the clipboard", 220, 28, 68, 13},
            {102, "TOFILE", kind::RadioButton, "To a file", 220, 50, 60, 12},
            {103, "CANCELBUTTON", kind::PushButton, "&Cancel", 217, 108, 73, 12},
            {104, "TRANSFERBUTTONFOCUSED", kind::PushButton, "Complete &transfer", 216, 89, 73, 13, style::Disabled},
            {105, "FOC_META_TRANSLIST", kind::ListBox, "", 9, 11, 189, 68, kPickList},
            {106, "FIXEDTEXT1", kind::FixedText, "indicate the destination, then select Complete transfer.", 9, 97, 188, 13},
            {107, "FIXEDTEXT2", kind::FixedText, "Select one or more metaphors / modes from the above,", 9, 84, 180, 11},
            {108, "CHECKBOX1", kind::CheckBox, "Include Contextual Observations.", 9, 111, 129, 11},
        }};
    return t;
}

const Template& metaphorsFuzzyTransfer()
{
    // Close to the focused twin but not equal: it is placed at 58,8 and sized 306 by 131, Cancel
    // is marked default, and most right-hand controls are shifted by a unit or so. Compare
    // rectangles before copying a change from one twin to the other.
    static const Template t{
        "MetaphorsFuzzyTransfer", "Transfer Out", 58, 8, 306, 131, kFont, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 217, 107, 73, 12, style::DefaultButton},
            {101, "FUZ_META_TRANSLIST", kind::ListBox, "", 9, 9, 189, 67, kPickList},
            {102, "TRANSFERBUTTONFUZZY", kind::PushButton, "Complete &transfer", 217, 87, 73, 12, style::Disabled},
            {103, "TOFILE", kind::RadioButton, "To a file", 217, 49, 60, 13},
            {104, "TOCLIPBOARD", kind::RadioButton, "To the clipboard", 217, 28, 73, 13},
            {105, "RADIOBUTTONGROUP2", kind::RadioButtonGroup, "Where ?", 212, 8, 82, 68},
            {106, "FIXEDTEXT2", kind::FixedText, "Select one or more metaphors / modes from the above,", 9, 84, 180, 11},
            {107, "FIXEDTEXT1", kind::FixedText, "indicate the destination, then select Complete transfer.", 9, 97, 180, 13},
            {108, "CHECKBOX1", kind::CheckBox, "Include Contextual Observations.", 9, 111, 129, 11},
        }};
    return t;
}

void registerCompareDialogTemplates()
{
    // Takes the address of each accessor's static Template, which builds it on first use, and
    // passes them to templates::add in list order. All fourteen accessors of this file appear
    // here; a new template is registered only if it is added to this list.
    for (const Template* t : {&contextFlt(), &contextFltFuz(), &contextUrlMm(), &relata(), &transferFocused(),
                              &transferFuzzy(), &transferFocusedOptions(), &transferFuzzyOptions(),
                              &metaphorsFocused(), &metaphorsFuzzy(), &metaphorsFocusedSoWhat(),
                              &metaphorsFuzzySoWhat(), &metaphorsFocusedTransfer(), &metaphorsFuzzyTransfer()})
        templates::add(*t);
}

} // namespace resources
