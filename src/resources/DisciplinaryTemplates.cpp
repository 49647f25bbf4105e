/*
 * Builds the dialog templates of the disciplinary web-link window, its four tab pages, the
 * add-a-site dialog and the probe options, and registers them by name with templates::add. Each
 * accessor builds its Template once, on its first call, as a function-local static and returns a
 * reference to that single object, so the registry and every caller see the same data. A Template
 * holds a name, a caption, a position and size, a font, a window style and a list of controls.
 * Each control has an id, a name, a kind, a text, its own rectangle and a style.
 * registerDisciplinaryTemplates adds all seven templates in one pass.
 */
#include "resources/DisciplinaryTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

// --- the disciplinary web-link window ---------------------------------------------------------

const Template& disc3Views()
{
    static const Template t{
        "Disc3Views", "Discipline-centric web links. . .", 10, 10, 380, 214, {"MS Sans Serif", 8}, style::None,
        {
            {100, "TABCONTROLD3V", kind::TabControl, "", 4, 4, 372, 206},
            {101, "GOSEEK", kind::PushButton, "&E", 0, 0, 8, 8, style::Hidden},
            {102, "GOSCAN", kind::PushButton, "&N", 0, 0, 8, 8, style::Hidden},
            {103, "GOTOPICAL", kind::PushButton, "&T", 0, 0, 8, 8, style::Hidden},
            {104, "GOCATEGORY", kind::PushButton, "&I", 0, 0, 8, 8, style::Hidden},
        }};
    return t;
}

// The tree pages: the tree at the left; the picture (placed by the hidden frame) and the three
// buttons at the right.
const Template& tabControlD3VPage2()
{
    // This is a Child window of 364 by 188 units. The right column stacks Fetch, Add link and
    // Cancel at y 122, 143 and 164, each 16 high with 5 units between them, so Cancel ends at 180,
    // 8 units above the bottom. The tree runs from x 6 to 258, which leaves 12 units before the
    // buttons at 270. The bitmap and the hidden frame share the rectangle 278, 20, 64 by 64.
    static const Template t{
        "TabControlD3V_Page2", "", 0, 0, 364, 188, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 270, 164, 80, 16},
            {101, "FETCHBUTTON", kind::PushButton, "&Fetch", 270, 122, 80, 16, style::DefaultButton},
            {102, "ADDLINKBUTTON", kind::PushButton, "&Add link", 270, 143, 80, 16},
            {103, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 278, 20, 64, 64},
            {104, "FRAMEONLY", kind::GroupBox, "", 278, 20, 64, 64, style::Hidden},
            {105, "TREEVIEW1", kind::TreeView, "", 6, 6, 252, 176, style::Border},
        }};
    return t;
}

// This page matches page 2 control for control except for its name. Ids 100 to 105 and the control
// names therefore mean the same on both tree pages, and a layout change made to one page alone
// makes the two pages differ.
const Template& tabControlD3VPage3()
{
    static const Template t{
        "TabControlD3V_Page3", "", 0, 0, 364, 188, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 270, 164, 80, 16},
            {101, "FETCHBUTTON", kind::PushButton, "&Fetch", 270, 122, 80, 16, style::DefaultButton},
            {102, "ADDLINKBUTTON", kind::PushButton, "&Add link", 270, 143, 80, 16},
            {103, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 278, 20, 64, 64},
            {104, "FRAMEONLY", kind::GroupBox, "", 278, 20, 64, 64, style::Hidden},
            {105, "TREEVIEW1", kind::TreeView, "", 6, 6, 252, 176, style::Border},
        }};
    return t;
}

// This page differs from the tree pages in three ways that any lookup must follow. Fetch starts
// Disabled while it is still the default button. The add button keeps id 102 but is named
// ADDBUTTON rather than ADDLINKBUTTON. Id 105 is a scrolling list box, LISTBOX1, with no border,
// in place of the tree.
const Template& tabControlD3VPage4()
{
    static const Template t{
        "TabControlD3V_Page4", "", 0, 0, 364, 188, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 270, 164, 80, 16},
            {101, "FETCHBUTTON", kind::PushButton, "&Fetch", 270, 122, 80, 16,
             style::Disabled | style::DefaultButton},
            {102, "ADDBUTTON", kind::PushButton, "&Add link", 270, 143, 80, 16},
            {103, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 278, 20, 64, 64},
            {104, "FRAMEONLY", kind::GroupBox, "", 278, 20, 64, 64, style::Hidden},
            {105, "LISTBOX1", kind::ListBox, "", 6, 6, 252, 176, style::VScroll},
        }};
    return t;
}

// Controls are listed top to bottom, not by id. The edit is therefore id 100, and Fetch (103) and
// Cancel (104) do not carry the 101 and 100 they have on the other pages, so code that addresses
// this page by id cannot reuse the other pages' numbers. The left column stacks a label at y 6 to
// 16, the edit at 18 to 30, a label at 34 to 44 and the list at 46 to 182, 6 units above the 188
// bottom.
const Template& tabControlD3VPage5()
{
    static const Template t{
        "TabControlD3V_Page5", "", 0, 0, 364, 188, {"MS Sans Serif", 8}, style::Child,
        {
            {108, "FIXEDTEXT1", kind::FixedText, "1 Type or paste the word(s) you want to find.", 6, 6, 252, 10},
            {100, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 6, 18, 252, 12, style::AutoHScroll},
            {107, "FIXEDTEXT2", kind::FixedText, "2  Double click the closest match, or select and press Fetch", 6,
             34, 252, 10},
            {101, "SEEKLIST", kind::ListBox, "", 6, 46, 252, 136, style::VScroll},
            {102, "ADDBUTTON", kind::PushButton, "&Add link", 270, 143, 80, 16},
            {103, "FETCHBUTTON", kind::PushButton, "&Fetch", 270, 122, 80, 16,
             style::Disabled | style::DefaultButton},
            {104, "CANCELBUTTON", kind::PushButton, "&Cancel", 270, 164, 80, 16},
            {105, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 278, 20, 64, 64},
            {106, "FRAMEONLY", kind::GroupBox, "", 278, 20, 64, 64, style::Hidden},
        }};
    return t;
}

// --- the add-a-site dialog ---------------------------------------------------------------------

const Template& addAddition()
{
    // Both edits start at x 80 and are 332 wide, so they end at 412, 8 units in from the 420
    // width, matching the left margin of 8. Cancel also ends at 412 (356 + 56). The closing note
    // is split across FIXEDTEXT2 and FIXEDTEXT8 at y 92 and 101, one 9-unit line each. Neither
    // button carries DefaultButton.
    static const Template t{
        "Add_Addition", "Add a new web site reference", 40, 30, 420, 150, {"MS Sans Serif", 8}, style::None,
        {
            {100, "FIXEDTEXT1", kind::FixedText,
             "Add your own plain-language description in the open space immediately below.", 8, 6, 314, 9},
            {105, "FIXEDTEXT3", kind::FixedText,
             "Example  > > >   The Bodleian Libraries, University of Oxford", 8, 17, 314, 9},
            {106, "FIXEDTEXT4", kind::FixedText, "Plain language > > >", 8, 30, 70, 9},
            {101, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 80, 28, 332, 12, style::AutoHScroll},
            {107, "FIXEDTEXT5", kind::FixedText,
             "Now in the open space below, enter this site's universal resource locator code.", 8, 48, 314, 9},
            {108, "FIXEDTEXT6", kind::FixedText, "Example  > > >  https://www.bodleian.ox.ac.uk/", 8, 59, 314, 9},
            {109, "FIXEDTEXT7", kind::FixedText, "URL code > > >", 8, 72, 70, 9},
            {110, "SINGLELINEEDIT2", kind::SingleLineEdit, "", 80, 70, 332, 12, style::AutoHScroll},
            {104, "FIXEDTEXT2", kind::FixedText,
             "These will appear in the order you enter them.  In the alphabetical displays, they will apear at "
             "the beginning of the",
             8, 92, 404, 9},
            {111, "FIXEDTEXT8", kind::FixedText,
             "display.  In the categorical and topical displays, they will appear in a section called My "
             "Additions.",
             8, 101, 404, 9},
            {103, "ADDBUTTON", kind::PushButton, "&Add", 8, 126, 56, 15},
            {102, "CANCELBUTTON", kind::PushButton, "&Cancel", 356, 126, 56, 15},
        }};
    return t;
}

// --- the alternative probe options ----------------------------------------------------------------

const Template& browProbes()
{
    // Cancel, not Proceed, carries DefaultButton. The radio group spans y 4 to 166, and the
    // buttons sit at y 174, 15 high, ending at 189 of 196. Each option is a radio button (ids 103,
    // 104 and 105 from top to bottom) with two indented detail lines at x 24. The 3-unit-high
    // group boxes at y 52 and 98 act as dividing rules. Cancel's right edge, 188 + 56 = 244, lines
    // up with the group's 6 + 238.
    static const Template t{
        "BrowProbes", "Velmoran's alternative probe options. . .", 40, 30, 250, 196, {"MS Sans Serif", 8},
        style::None,
        {
            {102, "RADIOBUTTONGROUP1", kind::RadioButtonGroup, "Select a probe process", 6, 4, 238, 162},
            {103, "RADIOBUTTON1", kind::RadioButton, "Locate citations from the conventional wisdom", 14, 16, 224,
             11},
            {106, "FIXEDTEXT1", kind::FixedText, "Well established and traditional insights, their relationships",
             24, 29, 214, 9},
            {107, "FIXEDTEXT2", kind::FixedText, "to one another, and the grounding of their acceptance", 24, 38,
             214, 9},
            {108, "GROUPBOX1", kind::GroupBox, "", 14, 52, 224, 3},
            {104, "RADIOBUTTON2", kind::RadioButton, "Locate articles from e-Journals", 14, 62, 224, 11},
            {109, "FIXEDTEXT3", kind::FixedText, "Contemporary insights on topics of current interest,", 24, 75,
             214, 9},
            {110, "FIXEDTEXT4", kind::FixedText, "findable by names, terms and modal patterns", 24, 84, 214, 9},
            {111, "GROUPBOX2", kind::GroupBox, "", 14, 98, 224, 3},
            {105, "RADIOBUTTON3", kind::RadioButton, "Locate materials as organized by disciplines", 14, 108, 224,
             11},
            {112, "FIXEDTEXT5", kind::FixedText, "The broader range of intellectual materials as found in", 24,
             121, 214, 9},
            {113, "FIXEDTEXT6", kind::FixedText, "personal collections, associations and libraries", 24, 130, 214,
             9},
            {100, "PROCEEDBUTTON", kind::PushButton, "&Proceed", 6, 174, 56, 15},
            {101, "CANCELBUTTON", kind::PushButton, "&Cancel", 188, 174, 56, 15, style::DefaultButton},
        }};
    return t;
}

// Adds the seven templates in the order they are defined. Each accessor call here is also what
// first builds its static Template, if no earlier call has.
void registerDisciplinaryTemplates()
{
    templates::add(disc3Views());
    templates::add(tabControlD3VPage2());
    templates::add(tabControlD3VPage3());
    templates::add(tabControlD3VPage4());
    templates::add(tabControlD3VPage5());
    templates::add(addAddition());
    templates::add(browProbes());
}

} // namespace resources
