/*
 * Defines the e-journal probe window's templates: the tabbed outer window, five pages and two
 * further dialogs. Each is built once into a function-local static and returned by reference. The
 * scan pages and the search pages come from two builders in the anonymous namespace. Each builder
 * is called twice, differing only in the name and the affiliation label, so the direct and
 * indirect variants keep one layout. registerJournalTemplates passes all eight templates to
 * templates::add.
 */
#include "resources/JournalTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

namespace {

// Shared style for the two rich edit controls, RICHEDIT1 in Description and RTFSOURCE in
// ArticleListing: read-only, multiline and bordered, with a vertical scroll bar.
constexpr Style kRichText = style::ReadOnly | style::MultiLine | style::Border | style::VScroll;

// The term pages share their look: the list at the left, the heading, the affiliation label,
// the picture (placed by the hidden frame) and the two buttons at the right.
Template scanPage(std::string_view name, std::string_view affiliation)
{
    // Returns the Template by value, and each caller copies the result into its own static. Cancel
    // is the default button and the probe button starts Disabled. The list covers x 6 to 176 and y
    // 30 to 172, below the two heading lines at y 6 and 17. The right column runs from x 186 to
    // 356, with the affiliation label at y 34 under the e-Journal Sources heading and the picture
    // at 240, 56.
    return Template{
        name, "", 0, 0, 364, 178, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 216, 152, 112, 16, style::DefaultButton},
            {101, "PROBEBUTTON", kind::PushButton, "Probe the Fetchlet s&ystem", 216, 130, 112, 16, style::Disabled},
            {102, "FIXEDTEXT2", kind::FixedText, "to move to a corresponding article.", 6, 17, 170, 10},
            {103, "FIXEDTEXT1", kind::FixedText, "Select from among these terms and names", 6, 6, 170, 10},
            {104, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 240, 56, 64, 64},
            {105, "FRAMEONLY", kind::GroupBox, "", 240, 56, 64, 64, style::Hidden},
            {106, "FIXEDTEXT5", kind::FixedText, "e-Journal Sources", 186, 12, 170, 16, style::Center},
            {107, "LISTBOX1", kind::ListBox, "", 6, 30, 170, 142, style::VScroll},
            {108, "FIXEDTEXT3", kind::FixedText, affiliation, 186, 34, 170, 12, style::Center},
        }};
}

// Ids 100 to 108 keep the roles they have in scanPage, with two changes: id 101 is named
// FETCHBUTTON rather than PROBEBUTTON, and the two heading lines move into the right column at y
// 60 and 70. To make room, the page adds edit 109 and two numbered instruction lines, 350 wide,
// across the top. It also shortens the list to y 44 to 172 and shrinks the picture to 40 by 40 at
// 252, 84.
Template searchPage(std::string_view name, std::string_view affiliation)
{
    return Template{
        name, "", 0, 0, 364, 178, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 216, 152, 112, 16, style::DefaultButton},
            {101, "FETCHBUTTON", kind::PushButton, "Probe the Fetchlet s&ystem", 216, 130, 112, 16, style::Disabled},
            {102, "FIXEDTEXT4", kind::FixedText, "to move to a corresponding article.", 186, 70, 170, 10, style::Center},
            {103, "FIXEDTEXT3", kind::FixedText, "Select from among these terms and names", 186, 60, 170, 10, style::Center},
            {104, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 252, 84, 40, 40},
            {105, "FRAMEONLY", kind::GroupBox, "", 252, 84, 40, 40, style::Hidden},
            {106, "FIXEDTEXT5", kind::FixedText, "e-Journal Sources", 186, 15, 170, 15, style::Center},
            {107, "LISTBOX1", kind::ListBox, "", 6, 44, 170, 128, style::VScroll},
            {108, "FIXEDTEXT2", kind::FixedText, "2  Double click the closest match, or select and launch probe", 6, 32, 350, 10},
            {109, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 6, 16, 170, 12, style::AutoHScroll},
            {110, "FIXEDTEXT1", kind::FixedText, "1  Type or paste the word(s) you want to find, ( case sensitive ).", 6, 4, 350, 10},
            {111, "FIXEDTEXT6", kind::FixedText, affiliation, 186, 46, 170, 12, style::Center},
        }};
}

} // namespace

const Template& viewJournals()
{
    // The tab control leaves a 4-unit margin on every side: 4 + 436 = 440 of 444, and 4 + 196 =
    // 200 of 204. The five hidden 8 by 8 buttons at the origin carry &O, &F, &A, &U and &Z, in id
    // order 101 to 105.
    static const Template t{
        "ViewJournals", "Probe for e-Journal articles to examine", 10, 10, 444, 204, {"MS Sans Serif", 8}, style::None,
        {
            {100, "TABCONTROL1_GRAB", kind::TabControl, "", 4, 4, 436, 196},
            {101, "GOSEARCHFOCUSED", kind::PushButton, "&O", 0, 0, 8, 8, style::Hidden},
            {102, "GOSCANFOCUSED", kind::PushButton, "&F", 0, 0, 8, 8, style::Hidden},
            {103, "GOMODAL", kind::PushButton, "&A", 0, 0, 8, 8, style::Hidden},
            {104, "GOSCANFUZZY", kind::PushButton, "&U", 0, 0, 8, 8, style::Hidden},
            {105, "GOSEARCHFUZZY", kind::PushButton, "&Z", 0, 0, 8, 8, style::Hidden},
        }};
    return t;
}

// The pattern names are long: the list takes most of the page, the heading, the picture and
// the three buttons stand at the right.
const Template& tabControl1PatternScan()
{
    // Probe starts Disabled and Cancel is the default button. The Description button is Hidden at
    // y 112, just above Probe. The heading is split into two centered labels, e-Journal at y 8 and
    // Sources at y 24, each 104 wide over the button column from x 248 to 352. The list runs from
    // x 6 to 238 and from y 28 to 172.
    static const Template t{
        "TabControl1_PatternScan", "", 0, 0, 364, 178, {"MS Sans Serif", 8}, style::Child,
        {
            {100, "GOARTICLELISTING", kind::PushButton, "&Probe", 248, 132, 104, 16, style::Disabled},
            {101, "CANCELBUTTON", kind::PushButton, "&Cancel", 248, 152, 104, 16, style::DefaultButton},
            {102, "LISTBOX1", kind::ListBox, "", 6, 28, 232, 144, style::VScroll},
            {103, "DESCRIPTIONBUTTON", kind::PushButton, "&Description", 248, 112, 104, 16, style::Hidden},
            {104, "FIXEDTEXT5", kind::FixedText, "e-Journal", 248, 8, 104, 16, style::Center},
            {105, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 268, 44, 64, 64},
            {106, "FRAMEONLY", kind::GroupBox, "", 268, 44, 64, 64, style::Hidden},
            {107, "FIXEDTEXT6", kind::FixedText, "Sources", 248, 24, 104, 16, style::Center},
            {108, "FIXEDTEXT2", kind::FixedText,
             "Select from among these modal pattern descriptions to move to a corresponding article.", 6, 6, 232, 18},
        }};
    return t;
}

const Template& tabControl1ScanFocused()
{
    // Built from scanPage on the first call only, and later calls return the same object.
    // Initialization of a function-local static is thread-safe from C++11 on.
    static const Template t = scanPage("TabControl1_ScanFocused", "direct affiliations");
    return t;
}

const Template& tabControl1ScanFuzzy()
{
    // Uses the same builder as ScanFocused; only the name and the affiliation label differ.
    static const Template t = scanPage("TabControl1_ScanFuzzy", "indirect affiliations");
    return t;
}

const Template& tabControl1SearchFocused()
{
    // Built once from searchPage with the direct-affiliation label.
    static const Template t = searchPage("TabControl1_SearchFocused", "direct affiliations");
    return t;
}

const Template& tabControl1SearchFuzzy()
{
    // The indirect counterpart of SearchFocused, built once from the same builder.
    static const Template t = searchPage("TabControl1_SearchFuzzy", "indirect affiliations");
    return t;
}

const Template& description()
{
    // The rich edit keeps a 6-unit margin on each side (6 + 288 = 294 of 300) and ends at y 172,
    // above Cancel at 178. Cancel is the only button and is the default.
    static const Template t{
        "Description", "", 30, 30, 300, 200, {"MS Sans Serif", 8}, style::None,
        {
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 238, 178, 56, 16, style::DefaultButton},
            {101, "RICHEDIT1", kind::RichEdit, "", 6, 6, 288, 166, kRichText},
        }};
    return t;
}

const Template& articleListing()
{
    // Fetch is the default button but starts Disabled. The list (y 6 to 110) and the RTFSOURCE
    // rich edit (y 114 to 192) stack within the left 308 units. Both buttons sit at y 198 and end
    // at 214 of the 220-unit height.
    static const Template t{
        "ArticleListing", "Article selection listing", 30, 30, 320, 220, {"MS Sans Serif", 8}, style::None,
        {
            {100, "FETCHBUTTON", kind::PushButton, "&Fetch", 194, 198, 56, 16, style::DefaultButton | style::Disabled},
            {101, "CANCELBUTTON", kind::PushButton, "&Cancel", 258, 198, 56, 16},
            {102, "LISTBOX1", kind::ListBox, "", 6, 6, 308, 104, style::VScroll},
            {103, "RTFSOURCE", kind::RichEdit, "", 6, 114, 308, 78, kRichText},
        }};
    return t;
}

void registerJournalTemplates()
{
    // Adds the outer window first, then the pages and the two dialogs, in definition order.
    templates::add(viewJournals());
    templates::add(tabControl1PatternScan());
    templates::add(tabControl1ScanFocused());
    templates::add(tabControl1ScanFuzzy());
    templates::add(tabControl1SearchFocused());
    templates::add(tabControl1SearchFuzzy());
    templates::add(description());
    templates::add(articleListing());
}

} // namespace resources
