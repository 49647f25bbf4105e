/*
 * Builds, each as a function-local static, the dialog templates of the trace-history windows, and
 * registerTraceTemplates hands every one of them to templates::add. Each accessor builds its
 * Template on the first call and returns that same object afterwards, so a caller may keep the
 * reference for the life of the program. DualHistory is a top-level dialog holding a tab control.
 * Five child templates of 404 by 180 fit inside its 412 by 202 tab area. The rest are top-level
 * dialogs: a purge checklist, two multi-select removal lists and two single-list visit wizards.
 * Each control row gives an id, a name, a kind, a text, four layout numbers and an optional style.
 */
#include "resources/TraceTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

namespace {
// Single-selection list with a vertical scroll bar, shared by every list in this file that takes
// one pick at a time.
constexpr Style kTraceList = style::VScroll;
// Adds MultiSelect so several rows can be chosen at once; only SelectFreq and SelectURLs use it.
constexpr Style kPickList = style::MultiSelect | style::VScroll;
} // namespace

// The tab control fills the 420 by 210 dialog less a 4-unit margin on each side (4 + 412 + 4 =
// 420, 4 + 202 + 4 = 210). The five hidden 8 by 8 buttons in the corner are never seen. Each
// carries only a mnemonic letter, and their names follow the five page templates below.
const Template& dualHistory()
{
    // Built on the first call only. C++ runs this initialisation once even when calls race, and
    // later calls return the same object.
    static const Template t{
        "DualHistory", "Select from these tracings of your user-history to view again", 20, 20, 420, 210,
        {"MS Sans Serif", 8}, style::None,
        {
            {100, "TRACEWEB", kind::TabControl, "", 4, 4, 412, 202},
            {101, "GOWEBTAB", kind::PushButton, "&W", 0, 0, 8, 8, style::Hidden},
            {102, "GONEXTTAB", kind::PushButton, "&N", 0, 0, 8, 8, style::Hidden},
            {103, "GOCITATIONSTAB", kind::PushButton, "&T", 0, 0, 8, 8, style::Hidden},
            {104, "GOJOURNALSTAB", kind::PushButton, "&J", 0, 0, 8, 8, style::Hidden},
            {105, "GOCLIPBOARD", kind::PushButton, "&B", 0, 0, 8, 8, style::Hidden},
        }};
    return t;
}

// Child page on the grid the other four pages share. The list runs from 6 to 296 across and from 6
// to 172 down. The button column at x 306 ends at 396, 8 short of the 404 width, with Fetch 20
// units above Cancel. Fetch starts disabled and Cancel is the default button. Its hidden frame and
// bitmap sit at y 60, four units higher than on the other pages.
const Template& traceNext()
{
    static const Template t{
        "TraceNext", "", 0, 0, 404, 180, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 306, 156, 90, 16, style::DefaultButton},
            {101, "FETCHNEXTBUTTON", kind::PushButton, "&Fetch", 306, 136, 90, 16, style::Disabled},
            {102, "NEXTLISTBOX", kind::ListBox, "Next History", 6, 6, 290, 166, kTraceList},
            {103, "FIXEDTEXT1", kind::FixedText, "< Terms from", 306, 8, 90, 10},
            {104, "FIXEDTEXT3", kind::FixedText, "< Next wizard", 306, 18, 90, 10},
            {105, "FIXEDTEXT5", kind::FixedText, "< options.", 306, 28, 90, 10},
            {106, "FRAMEONLY", kind::GroupBox, "", 330, 60, 40, 40, style::Hidden},
            {107, "NEXT32BM", kind::FixedBitmap, "Next32BM", 330, 60, 40, 40},
        }};
    return t;
}

// Same grid as TraceNext, with a fourth text line at y 38. It is the only page that repeats a
// hidden GOWEBTAB button with the &W letter that DualHistory also holds.
const Template& traceCitations()
{
    static const Template t{
        "TraceCitations", "", 0, 0, 404, 180, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 306, 156, 90, 16, style::DefaultButton},
            {101, "FETCHFLTBUTTON", kind::PushButton, "&Fetch", 306, 136, 90, 16, style::Disabled},
            {102, "FLTLISTBOX", kind::ListBox, "", 6, 6, 290, 166, kTraceList},
            {103, "FIXEDTEXT1", kind::FixedText, "< Terms for", 306, 8, 90, 10},
            {104, "FIXEDTEXT3", kind::FixedText, "< citations", 306, 18, 90, 10},
            {105, "FIXEDTEXT4", kind::FixedText, "< previously", 306, 28, 90, 10},
            {106, "FIXEDTEXT5", kind::FixedText, "< examined.", 306, 38, 90, 10},
            {107, "GOWEBTAB", kind::PushButton, "&W", 0, 0, 8, 8, style::Hidden},
            {108, "FRAMEONLY", kind::GroupBox, "", 330, 64, 40, 40, style::Hidden},
            {109, "FLT32BM", kind::FixedBitmap, "FLT32BM", 330, 64, 40, 40},
        }};
    return t;
}

// The list comes first here, yet the ids still run 100 to 108 without gaps. This template and
// TraceClipboard are the only pages that set a caption.
const Template& eJournalTrace()
{
    static const Template t{
        "EJournalTrace", "View contents of tracing of e-journal activities", 0, 0, 404, 180,
        {"MS Sans Serif", 8}, style::Child,
        {
            {100, "JRLLISTBOX", kind::ListBox, "Journal History", 6, 6, 290, 166, kTraceList},
            {101, "FETCHJRLBUTTON", kind::PushButton, "&Fetch", 306, 136, 90, 16, style::Disabled},
            {102, "CANCELBUTTON", kind::PushButton, "&Cancel", 306, 156, 90, 16, style::DefaultButton},
            {103, "FIXEDTEXT1", kind::FixedText, "< e-Journal", 306, 8, 90, 10},
            {104, "FIXEDTEXT2", kind::FixedText, "< selections", 306, 18, 90, 10},
            {105, "FIXEDTEXT3", kind::FixedText, "< previously", 306, 28, 90, 10},
            {106, "FIXEDTEXT4", kind::FixedText, "< visited.", 306, 38, 90, 10},
            {107, "FRAMEONLY", kind::GroupBox, "", 330, 64, 40, 40, style::Hidden},
            {108, "JRL32BM", kind::FixedBitmap, "JRL32BM", 330, 64, 40, 40},
        }};
    return t;
}

// Same layout as EJournalTrace; only the names, texts and the URL32BM bitmap differ, and here
// Cancel takes id 100 where the list did there.
const Template& traceWebSites()
{
    static const Template t{
        "TraceWebSites", "", 0, 0, 404, 180, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 306, 156, 90, 16, style::DefaultButton},
            {101, "FETCHURLBUTTON", kind::PushButton, "&Fetch", 306, 136, 90, 16, style::Disabled},
            {102, "WEBLISTBOX", kind::ListBox, "Web History", 6, 6, 290, 166, kTraceList},
            {103, "FIXEDTEXT1", kind::FixedText, "< Web sites", 306, 8, 90, 10},
            {104, "FIXEDTEXT2", kind::FixedText, "< previously", 306, 18, 90, 10},
            {105, "FIXEDTEXT3", kind::FixedText, "< selected", 306, 28, 90, 10},
            {106, "FIXEDTEXT4", kind::FixedText, "< for a visit.", 306, 38, 90, 10},
            {107, "FRAMEONLY", kind::GroupBox, "", 330, 64, 40, 40, style::Hidden},
            {108, "URL32BM", kind::FixedBitmap, "URL32BM", 330, 64, 40, 40},
        }};
    return t;
}

// The action button reads Place rather than Fetch, and the frame is named CLIPFRAME where the
// other pages say FRAMEONLY. The ids do not follow row order: the four text lines take 105 down to
// 102 from top to bottom, and the list takes 106. Code that finds controls by id must use these
// numbers, not their places in the list.
const Template& traceClipboard()
{
    static const Template t{
        "TraceClipboard", "Trace of Clipboard", 0, 0, 404, 180, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 306, 156, 90, 16, style::DefaultButton},
            {101, "PLACECLIPBUTTON", kind::PushButton, "&Place", 306, 136, 90, 16, style::Disabled},
            {105, "FIXEDTEXT1", kind::FixedText, "< Extracts of", 306, 8, 90, 10},
            {104, "FIXEDTEXT2", kind::FixedText, "< Velmoran's", 306, 18, 90, 10},
            {103, "FIXEDTEXT3", kind::FixedText, "< clipboard", 306, 28, 90, 10},
            {102, "FIXEDTEXT4", kind::FixedText, "< text.", 306, 38, 90, 10},
            {106, "CLIPLISTBOX", kind::ListBox, "", 6, 6, 290, 166, kTraceList},
            {107, "CLIPFRAME", kind::GroupBox, "", 330, 64, 40, 40, style::Hidden},
            {108, "CLIP32BM", kind::FixedBitmap, "Clip32BM", 330, 64, 40, 40},
        }};
    return t;
}

// Seven check boxes start at y 46 and step 24 down. Six of them have a hidden frame and a bitmap
// drawn over the same 22 by 20 square, 4 units above the box. The last box, for the reader's
// additions, has neither. Ids 100 to 123 each occur once but out of row order. Continue sits at
// the left; Cancel sits at the right (232 + 60 = 292, 8 inside 300) and is the default.
const Template& zapHistory()
{
    static const Template t{
        "ZapHistory", "Purge the trace wizards, and/or edit your additions ", 30, 20, 300, 236,
        {"MS Sans Serif", 8}, style::None,
        {
            {101, "FIXEDTEXT1", kind::FixedText, "Are you sure ? ? ?", 8, 6, 200, 10},
            {102, "FIXEDTEXT2", kind::FixedText, "Place one or more check marks below to indicate which", 8,
             18, 284, 10},
            {103, "FIXEDTEXT3", kind::FixedText, "functions you wish to alter, or give a fresh start.  ", 8,
             28, 284, 10},
            {105, "FREQCHECKBOX", kind::CheckBox, "Clear/change the Frequent-visit wizard (selective)", 40,
             46, 250, 12},
            {106, "NEXTCHECKBOX", kind::CheckBox, "Clear the Next wizard history of use (total)", 40, 70, 250,
             12},
            {107, "FLTCHECKBOX", kind::CheckBox, "Clear the probe-citations history of use (total)", 40, 94,
             250, 12},
            {108, "EJOURNALCHECKBOX", kind::CheckBox, "Clear the e-journal history of use (total)", 40, 118,
             250, 12},
            {109, "URLCHECKBOX", kind::CheckBox, "Clear web-site history of use (total)", 40, 142, 250, 12},
            {110, "FUTURECHECKBOX", kind::CheckBox, "Clear Future-visit wizard entries (total)", 40, 166, 250,
             12},
            {111, "ADDITIONSCHECKBOX", kind::CheckBox, "Clear/change your additions to web sites (selective)",
             40, 190, 250, 12},
            {120, "FREQFRAME", kind::GroupBox, "", 8, 42, 22, 20, style::Hidden},
            {112, "NEXTFRAME", kind::GroupBox, "", 8, 66, 22, 20, style::Hidden},
            {113, "FLTFRAME", kind::GroupBox, "", 8, 90, 22, 20, style::Hidden},
            {116, "JRLFRAME", kind::GroupBox, "", 8, 114, 22, 20, style::Hidden},
            {118, "URLFRAME", kind::GroupBox, "", 8, 138, 22, 20, style::Hidden},
            {122, "FUTUREFRAME", kind::GroupBox, "", 8, 162, 22, 20, style::Hidden},
            {121, "FREQ24BM", kind::FixedBitmap, "Freq24BM", 8, 42, 22, 20},
            {114, "NEXT32BM", kind::FixedBitmap, "Next32BM", 8, 66, 22, 20},
            {115, "FLT32BM", kind::FixedBitmap, "FLT32BM", 8, 90, 22, 20},
            {117, "JRL32BM", kind::FixedBitmap, "JRL32BM", 8, 114, 22, 20},
            {119, "URL32BM", kind::FixedBitmap, "URL32BM", 8, 138, 22, 20},
            {123, "FUTURE24BM", kind::FixedBitmap, "Future24BM", 8, 162, 22, 20},
            {100, "CONTINUEBUTTON", kind::PushButton, "Co&ntinue", 8, 212, 60, 16},
            {104, "CANCELBUTTON", kind::PushButton, "&Cancel", 232, 212, 60, 16, style::DefaultButton},
        }};
    return t;
}

// The multi-select list of 200 by 148 sits on the left. The three buttons step 20 down from y 100,
// so Cancel ends at 156, 4 units inside the 160 height. Remove selections starts disabled while
// Clear all does not, and Cancel is the default button.
const Template& selectFreq()
{
    static const Template t{
        "SelectFreq", "Select any combination of web sites to remove . . .", 40, 30, 300, 160,
        {"MS Sans Serif", 8}, style::None,
        {
            {109, "LISTBOX1", kind::ListBox, "", 6, 6, 200, 148, kPickList},
            {108, "REMOVESELECTIONSBUTTON", kind::PushButton, "Remove &selections", 214, 100, 80, 16,
             style::Disabled},
            {107, "CLEARALLBUTTON", kind::PushButton, "Clear &all", 214, 120, 80, 16},
            {106, "CANCELBUTTON", kind::PushButton, "&Cancel", 214, 140, 80, 16, style::DefaultButton},
            {102, "FIXEDTEXT2", kind::FixedText, "Select from these,", 214, 8, 84, 10},
            {103, "FIXEDTEXT3", kind::FixedText, "remove a selection,", 214, 18, 84, 10},
            {104, "FIXEDTEXT4", kind::FixedText, "clear all items, or", 214, 28, 84, 10},
            {105, "FIXEDTEXT5", kind::FixedText, "just cancel.", 214, 38, 84, 10},
            {101, "FRAMEONLY", kind::GroupBox, "", 234, 52, 40, 40, style::Hidden},
            {100, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 234, 52, 40, 40},
        }};
    return t;
}

// Same layout and control texts as SelectFreq. Only the caption and every control id differ, so
// the two dialogs cannot share id numbers.
const Template& selectUrls()
{
    static const Template t{
        "SelectURLs", "Selectively remove these user-added web sites. . .", 40, 30, 300, 160,
        {"MS Sans Serif", 8}, style::None,
        {
            {105, "LISTBOX1", kind::ListBox, "", 6, 6, 200, 148, kPickList},
            {106, "REMOVESELECTIONSBUTTON", kind::PushButton, "Remove &selections", 214, 100, 80, 16,
             style::Disabled},
            {107, "CLEARALLBUTTON", kind::PushButton, "Clear &all", 214, 120, 80, 16},
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 214, 140, 80, 16, style::DefaultButton},
            {102, "FIXEDTEXT2", kind::FixedText, "Select from these,", 214, 8, 84, 10},
            {101, "FIXEDTEXT3", kind::FixedText, "remove a selection,", 214, 18, 84, 10},
            {108, "FIXEDTEXT4", kind::FixedText, "clear all items, or", 214, 28, 84, 10},
            {109, "FIXEDTEXT5", kind::FixedText, "just cancel.", 214, 38, 84, 10},
            {103, "FRAMEONLY", kind::GroupBox, "", 234, 52, 40, 40, style::Hidden},
            {104, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 234, 52, 40, 40},
        }};
    return t;
}

// The prompt sits above the list (6 + 10 = 16, list at 18). Fetch ends at 190, 6 short of Cancel,
// which ends at 252, 8 inside the 260 width. Fetch starts disabled and Cancel is the default.
const Template& frequentVisit()
{
    static const Template t{
        "FrequentVisit", "Frequent visit wizard . . .", 40, 30, 260, 160, {"MS Sans Serif", 8}, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 196, 138, 56, 16, style::DefaultButton},
            {101, "LISTBOX1", kind::ListBox, "", 6, 18, 248, 114, kTraceList},
            {102, "FIXEDTEXT1", kind::FixedText, "Select a site to visit.", 6, 6, 200, 10},
            {103, "FETCHBUTTON", kind::PushButton, "&Fetch", 134, 138, 56, 16, style::Disabled},
        }};
    return t;
}

// Twin of FrequentVisit in layout and texts. Only the ids of Fetch, the list and the prompt
// differ: 101, 102 and 103 here, against 103, 101 and 102 there.
const Template& futureVisi()
{
    static const Template t{
        "FutureVisi", "Previously tagged sites to visit now . . .", 40, 30, 260, 160, {"MS Sans Serif", 8},
        style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 196, 138, 56, 16, style::DefaultButton},
            {101, "FETCHBUTTON", kind::PushButton, "&Fetch", 134, 138, 56, 16, style::Disabled},
            {102, "LISTBOX1", kind::ListBox, "", 6, 18, 248, 114, kTraceList},
            {103, "FIXEDTEXT1", kind::FixedText, "Select a site to visit.", 6, 6, 200, 10},
        }};
    return t;
}

// Each accessor builds its template on this call if no earlier caller has, and each is passed to
// templates::add once, in the order the header declares them.
void registerTraceTemplates()
{
    templates::add(dualHistory());
    templates::add(traceNext());
    templates::add(traceCitations());
    templates::add(eJournalTrace());
    templates::add(traceWebSites());
    templates::add(traceClipboard());
    templates::add(zapHistory());
    templates::add(selectFreq());
    templates::add(selectUrls());
    templates::add(frequentVisit());
    templates::add(futureVisi());
}

} // namespace resources
