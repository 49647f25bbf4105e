/*
 * Builds the ten templates of the compare windows and registers them through
 * registerCompareTemplates: the topic-probe picker with its two tab pages, the view window with
 * its focused and fuzzy element pages, and the So What and Skip-to dialogs. Each accessor keeps
 * its Template in a function-local static built on the first call, so the returned reference stays
 * valid for the rest of the run. Page templates use style::Child and sit at 0,0. The two
 * tab-holding windows each pair a tab control with two hidden 8-by-8 buttons. The font literal is
 * written out in every template, so changing it means editing all ten.
 */
#include "resources/CompareTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

namespace {

// Used by all six RichEdit controls here, the four on the element pages and one in each So What
// dialog, making each of them a read-only, scrolling display.
constexpr Style kRichText = style::ReadOnly | style::MultiLine | style::Border | style::VScroll;
// Shared by COMBOBOXFOCUSED and COMBOBOXFUZZY, the only combo boxes here, so both metaphor boxes
// get the same three flags.
constexpr Style kMetaphorBox = style::DropDownList | style::VScroll | style::Sorted;

} // namespace

// --- the topic-probe picker ------------------------------------------------------------------

const Template& ptDataWindow()
{
    // The tab control leaves a 4-unit margin on every side (4 + 372 + 4 = 380, 4 + 196 + 4 = 204).
    // GOSEEK and GOPROBE are hidden corner buttons that carry only an id and the access keys &T
    // and &P.
    static const Template t{
        "PTDataWindow", "Traditional topics to probe", 10, 10, 380, 204, {"MS Sans Serif", 8}, style::None,
        {
            {100, "TABCONTROL1", kind::TabControl, "", 4, 4, 372, 196},
            {101, "GOSEEK", kind::PushButton, "&T", 0, 0, 8, 8, style::Hidden},
            {102, "GOPROBE", kind::PushButton, "&P", 0, 0, 8, 8, style::Hidden},
        }};
    return t;
}

// The picker's pages: the term list at the left; the heading, the picture (placed by the hidden
// frame) and the two buttons at the right.
const Template& tabControl1Page1()
{
    // The heading (186..356), the picture (240..304) and both buttons (216..328) share a centre
    // near x 272, which keeps the right column aligned. The instruction lines read in y order,
    // FIXEDTEXT3 at 6 above FIXEDTEXT4 at 17. Probe starts Disabled and Cancel is the default.
    static const Template t{
        "TabControl1_Page1", "Scan for a probe term", 0, 0, 364, 178, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "SCANLIST", kind::ListBox, "", 6, 30, 170, 142, style::VScroll},
            {101, "PROBESYSTEMBUTTON", kind::PushButton, "Probe the Fetchlet s&ystem ", 216, 130, 112, 16, style::Disabled},
            {102, "CANCELBUTTON", kind::PushButton, "&Cancel", 216, 152, 112, 16, style::DefaultButton},
            {103, "FRAMEONLY", kind::GroupBox, "", 240, 40, 64, 64, style::Hidden},
            {104, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 240, 40, 64, 64},
            {105, "FIXEDTEXT1", kind::FixedText, "Traditional Sources", 186, 12, 170, 16, style::Center},
            {106, "FIXEDTEXT4", kind::FixedText, "to move to a corresponding citation.", 6, 17, 170, 10},
            {107, "FIXEDTEXT3", kind::FixedText, "Select from among these terms and names", 6, 6, 170, 10},
        }};
    return t;
}

const Template& tabControl1Page2()
{
    // The picture is 40 units square here against 64 on the first page, but its centre stays at x
    // 252 + 20 = 272. The numbered step lines span 350 units across the page, while the three
    // right-hand lines are centred over 186..356.
    static const Template t{
        "TabControl1_Page2", "Seek a particular term", 0, 0, 364, 178, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 6, 18, 170, 12, style::AutoHScroll},
            {101, "SEEKLIST", kind::ListBox, "", 6, 46, 170, 126, style::VScroll},
            {102, "FIXEDTEXT2", kind::FixedText, "2  Double click the closest match, or select and launch probe", 6, 34, 350, 10},
            {103, "FIXEDTEXT1", kind::FixedText, "1 Type or paste the word(s) you want to find, ( case sensitive ).", 6, 6, 350, 10},
            {104, "PROBESYSTEMBUTTON", kind::PushButton, "Probe the Fetchlet s&ystem", 216, 130, 112, 16, style::Disabled},
            {105, "CANCELBUTTON", kind::PushButton, "&Cancel", 216, 152, 112, 16, style::DefaultButton},
            {106, "FRAMEONLY", kind::GroupBox, "", 252, 76, 40, 40, style::Hidden},
            {107, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 252, 76, 40, 40},
            {108, "FIXEDTEXT5", kind::FixedText, "Traditional Sources", 186, 16, 170, 16, style::Center},
            {109, "FIXEDTEXT3", kind::FixedText, "Select from among these terms and names", 186, 50, 170, 10, style::Center},
            {110, "FIXEDTEXT4", kind::FixedText, "to move to a corresponding citation.", 186, 61, 170, 10, style::Center},
        }};
    return t;
}

// --- the compare view and its element pages --------------------------------------------------

const Template& probeYieldAlt()
{
    // The only template in this file marked Resizable, and its title is empty. The tab control
    // fills all but a 2-unit border (2 + 432 + 2 = 436, 2 + 272 + 2 = 276). The hidden GOFUZZY and
    // GOFOCUSED buttons repeat the corner pattern of ptDataWindow with &Z and &O.
    static const Template t{
        "ProbeYieldAlt", "", 8, 8, 436, 276, {"MS Sans Serif", 8}, style::Resizable,
        {
            {100, "ALTTABCONTROL1", kind::TabControl, "", 2, 2, 432, 272},
            {101, "GOFUZZY", kind::PushButton, "&Z", 0, 0, 8, 8, style::Hidden},
            {102, "GOFOCUSED", kind::PushButton, "&O", 0, 0, 8, 8, style::Hidden},
        }};
    return t;
}

// Both pages hold the same eighteen items with their own ids: the position field and the
// selection label on top, the metaphor box with its button under them, the main text and the
// source text, the command column in its frame at the right and the moves along the bottom.
const Template& altTabControl1Page1()
{
    // The command buttons step 22 down from y 12 (12, 34, 56, 78, 100, 122) inside GROUPBOX1,
    // which spans y 2..164. The four moves, Skip to and the metaphor button start Disabled, while
    // the command column starts enabled. The moves sit 4 units apart: 4..68, 72..144, 148..212,
    // 216..280.
    static const Template t{
        "AltTabControl1_Page1", "", 0, 0, 424, 254, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "SOWHATBUTTON", kind::PushButton, "&So What!", 344, 12, 72, 16},
            {101, "COMBOBOXFOCUSED", kind::ComboBox, "", 4, 21, 212, 90, kMetaphorBox},
            {102, "RTFSOURCE", kind::RichEdit, "", 4, 190, 330, 40, kRichText},
            {103, "RTFCITATION", kind::RichEdit, "", 4, 38, 330, 148, kRichText},
            {104, "SINGLELINEEDIT2", kind::SingleLineEdit, "", 4, 4, 84, 12, style::ReadOnly},
            {105, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 92, 4, 242, 12, style::ReadOnly},
            {106, "CLIPBOARDBUTTON", kind::PushButton, "&To ClipBoard", 344, 34, 72, 16},
            {107, "TRANSFERBUTTON", kind::PushButton, "Transfer O&ut", 344, 56, 72, 16},
            {108, "METAPHORBUTTON", kind::PushButton, "Affiliating metaphors/mo&des", 220, 20, 114, 14, style::Disabled},
            {109, "GROUPBOX1", kind::GroupBox, "", 338, 2, 84, 162},
            {110, "BUTTON_FIRST", kind::PushButton, "&First element", 4, 236, 64, 14, style::Disabled},
            {111, "BUTTON_PREVIOUS", kind::PushButton, "&Previous element", 72, 236, 72, 14, style::Disabled},
            {112, "BUTTON_NEXT", kind::PushButton, "&Next element", 148, 236, 64, 14, style::Disabled},
            {113, "BUTTON_LAST", kind::PushButton, "&Last element", 216, 236, 64, 14, style::Disabled},
            {114, "SKIPTOBUTTON", kind::PushButton, "S&kip to . . .", 344, 236, 72, 14, style::Disabled},
            {115, "BROWSERBUTTON", kind::PushButton, "&www", 344, 78, 72, 16},
            {116, "WHATELSEBUTTON", kind::PushButton, "N&ext Wizard", 344, 100, 72, 16},
            {117, "RELATABUTTON", kind::PushButton, "&Relata", 344, 122, 72, 16},
        }};
    return t;
}

const Template& altTabControl1Page2()
{
    // Same rectangles and captions as the first page, but the combo and rich edits carry fuzzy
    // names and the ids are shuffled. For example, RELATABUTTON is 110 here and 117 there, and
    // SINGLELINEEDIT2 is 115 against 104.
    static const Template t{
        "AltTabControl1_Page2", "", 0, 0, 424, 254, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "SOWHATBUTTON", kind::PushButton, "&So What!", 344, 12, 72, 16},
            {101, "COMBOBOXFUZZY", kind::ComboBox, "", 4, 21, 212, 90, kMetaphorBox},
            {102, "RTF_FUZZYSOURCE", kind::RichEdit, "", 4, 190, 330, 40, kRichText},
            {103, "RTF_FUZZYCITATION", kind::RichEdit, "", 4, 38, 330, 148, kRichText},
            {104, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 92, 4, 242, 12, style::ReadOnly},
            {105, "BUTTON_FIRST", kind::PushButton, "&First element", 4, 236, 64, 14, style::Disabled},
            {106, "BUTTON_PREVIOUS", kind::PushButton, "&Previous element", 72, 236, 72, 14, style::Disabled},
            {107, "BUTTON_NEXT", kind::PushButton, "&Next element", 148, 236, 64, 14, style::Disabled},
            {108, "BUTTON_LAST", kind::PushButton, "&Last element", 216, 236, 64, 14, style::Disabled},
            {109, "WHATELSEBUTTON", kind::PushButton, "N&ext Wizard", 344, 100, 72, 16},
            {110, "RELATABUTTON", kind::PushButton, "&Relata", 344, 122, 72, 16},
            {111, "TRANSFERBUTTON", kind::PushButton, "Transfer O&ut", 344, 56, 72, 16},
            {112, "CLIPBOARDBUTTON", kind::PushButton, "&To ClipBoard", 344, 34, 72, 16},
            {113, "GROUPBOX1", kind::GroupBox, "", 338, 2, 84, 162},
            {114, "METAPHORBUTTON", kind::PushButton, "Affiliating metaphors/mo&des", 220, 20, 114, 14, style::Disabled},
            {115, "SINGLELINEEDIT2", kind::SingleLineEdit, "", 4, 4, 84, 12, style::ReadOnly},
            {116, "SKIPTOBUTTON", kind::PushButton, "S&kip to . . .", 344, 236, 72, 14, style::Disabled},
            {117, "BROWSERBUTTON", kind::PushButton, "&www", 344, 78, 72, 16},
        }};
    return t;
}

// --- dialogs of the element pages --------------------------------------------------------------

const Template& soWhatFocused()
{
    // The two FIXEDTEXT lines are one sentence split across y 172 and 184, beside Cancel
    // (174..190). The line at the top is read-only, like the text under it.
    static const Template t{
        "SoWhatFocused", "So What !", 30, 30, 300, 204, {"MS Sans Serif", 8}, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 236, 174, 58, 16, style::DefaultButton},
            {101, "RTFSOWHATFOCUSED", kind::RichEdit, "", 6, 22, 288, 144, kRichText},
            {102, "FIXEDTEXT4", kind::FixedText, "The contents of this So What! can be transferred out by cancelling here, then", 6, 172, 226, 10},
            {103, "FIXEDTEXT5", kind::FixedText, "selecting Transfer Out from the previous window.", 6, 184, 226, 10},
            {104, "SLESOWHATFOCUSED", kind::SingleLineEdit, "", 6, 6, 288, 12, style::ReadOnly},
        }};
    return t;
}

const Template& soWhatFuzzy()
{
    // Same rectangles and captions as soWhatFocused; only the control names and the ids of the top
    // line and the two text lines differ.
    static const Template t{
        "SoWhatFuzzy", "So What !", 30, 30, 300, 204, {"MS Sans Serif", 8}, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 236, 174, 58, 16, style::DefaultButton},
            {101, "RTFSOWHATFUZZY", kind::RichEdit, "", 6, 22, 288, 144, kRichText},
            {102, "SLESOWHATFUZZY", kind::SingleLineEdit, "", 6, 6, 288, 12, style::ReadOnly},
            {103, "FIXEDTEXT4", kind::FixedText, "The contents of this So What! can be transferred out by cancelling here, then", 6, 172, 226, 10},
            {104, "FIXEDTEXT5", kind::FixedText, "selecting Transfer Out from the previous window.", 6, 184, 226, 10},
        }};
    return t;
}

const Template& skipToFoc()
{
    // Proceed starts Disabled and Cancel, named PUSHBUTTON1, is the default; the title is empty.
    static const Template t{
        "SkipToFoc", "", 40, 40, 300, 184, {"MS Sans Serif", 8}, style::None,
        {
            {100, "LISTBOX1", kind::ListBox, "", 6, 20, 288, 134, style::VScroll},
            {101, "FIXEDTEXT1", kind::FixedText, "Select any member of this view to jump immediately to it", 6, 6, 288, 10},
            {102, "PUSHBUTTON1", kind::PushButton, "&Cancel", 174, 162, 56, 16, style::DefaultButton},
            {103, "PROCEEDBUTTON", kind::PushButton, "&Proceed", 238, 162, 56, 16, style::Disabled},
        }};
    return t;
}

const Template& skipToFuzz()
{
    // Identical to skipToFoc except for the template name, so a layout change has to be made in
    // both.
    static const Template t{
        "SkipToFuzz", "", 40, 40, 300, 184, {"MS Sans Serif", 8}, style::None,
        {
            {100, "LISTBOX1", kind::ListBox, "", 6, 20, 288, 134, style::VScroll},
            {101, "FIXEDTEXT1", kind::FixedText, "Select any member of this view to jump immediately to it", 6, 6, 288, 10},
            {102, "PUSHBUTTON1", kind::PushButton, "&Cancel", 174, 162, 56, 16, style::DefaultButton},
            {103, "PROCEEDBUTTON", kind::PushButton, "&Proceed", 238, 162, 56, 16, style::Disabled},
        }};
    return t;
}

void registerCompareTemplates()
{
    // Registers the ten templates in this order; each accessor call builds its static Template if
    // no earlier call has. A template left out of these calls is not added.
    templates::add(ptDataWindow());
    templates::add(tabControl1Page1());
    templates::add(tabControl1Page2());
    templates::add(probeYieldAlt());
    templates::add(altTabControl1Page1());
    templates::add(altTabControl1Page2());
    templates::add(soWhatFocused());
    templates::add(soWhatFuzzy());
    templates::add(skipToFoc());
    templates::add(skipToFuzz());
}

} // namespace resources
