/*
 * Defines three dialog templates, a browser window, an add-to-wizard dialog and a transfer-options
 * dialog, as function-local statics, and registers all three with templates::add. The browser
 * window's single control takes its kind from a string constant instead of the kind:: names the
 * other controls use.
 */
#include "resources/BrowserTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

// The control kind that hosts the web-browser control (registered by the sources subsystem).
inline constexpr std::string_view kWebBrowserKind = "WebBrowser";

// The window and its one control carry the same four numbers, 0, 0, 400 and 250, and only the
// window has style::Resizable.
const Template& browserWindow()
{
    static const Template t{
        "Browser", "", 0, 0, 400, 250, {"MS Sans Serif", 8}, style::Resizable,
        {
            {100, "HTML", kWebBrowserKind, "", 0, 0, 400, 250},
        }};
    return t;
}

// Controls are listed out of id order (101, 105, 102 ...). Ids 100 to 108 are each used once, and
// CONTINUEBUTTON at 100 is the default button.
const Template& wizardAdd()
{
    static const Template t{
        "WizardAdd", "Add wizard . . .", 40, 30, 236, 136, {"MS Sans Serif", 8}, style::None,
        {
            {101, "FIXEDTEXT1", kind::FixedText,
             "You may add this website to a wizard, and/or have it appear in", 8, 6, 224, 9},
            {105, "FIXEDTEXT2", kind::FixedText,
             "the My Additions section of the disciplinary display options.", 8, 15, 224, 9},
            {102, "CHECKBOX1", kind::CheckBox, "Add to the frequent visit wizard.", 16, 32, 200, 11},
            {103, "CHECKBOX2", kind::CheckBox, "Add to the future visit wizard.", 16, 46, 200, 11},
            {104, "CHECKBOX3", kind::CheckBox, "Add to the disciplinary My Additions category.", 16, 60,
             200, 11},
            {108, "GROUPBOX1", kind::GroupBox, "", 16, 75, 204, 3},
            {107, "CHECKBOX4", kind::CheckBox, "Type in your own description and URL.", 16, 84, 200, 11},
            {106, "FIXEDTEXT3", kind::FixedText, "Check one or more options, or none.", 8, 114, 150, 9},
            {100, "CONTINUEBUTTON", kind::PushButton, "C&ontinue", 170, 110, 56, 15,
             style::DefaultButton},
        }};
    return t;
}

// Ids 100 to 108 are each used once. The two radio buttons follow the RADIOBUTTONGROUP1 entry,
// neither push button is the default, and the window takes style::NoSystemMenu.
const Template& printOptions()
{
    static const Template t{
        "PrintOptions", "Clipboard, printer and other transfer options", 40, 30, 220, 132,
        {"MS Sans Serif", 8}, style::NoSystemMenu,
        {
            {103, "RADIOBUTTONGROUP1", kind::RadioButtonGroup, "", 8, 4, 204, 40},
            {104, "ART2CLIP", kind::RadioButton, "Send title/source/description to the clipboard", 16, 13,
             190, 11},
            {105, "URL2CLIP", kind::RadioButton, "Send this URL to the clipboard", 16, 27, 190, 11},
            {102, "FIXEDTEXT1", kind::FixedText, "Click the right mouse button to control your printer and",
             8, 52, 206, 9},
            {106, "FIXEDTEXT2", kind::FixedText, "gain access to other transfer features. You can ALSO", 8,
             61, 206, 9},
            {107, "FIXEDTEXT3", kind::FixedText, "copy the actual URL address to your clipboard from the",
             8, 70, 206, 9},
            {108, "FIXEDTEXT4", kind::FixedText, "Properties option found there.", 8, 79, 206, 9},
            {101, "PROCEEDBUTTON", kind::PushButton, "&Proceed", 8, 108, 56, 15},
            {100, "CANCELBUTTON", kind::PushButton, "&Cancel", 156, 108, 56, 15},
        }};
    return t;
}

// Registers in the order browser, wizard, print options; each call passes templates::add the same
// static objects.
void registerBrowserTemplates()
{
    templates::add(browserWindow());
    templates::add(wizardAdd());
    templates::add(printOptions());
}

} // namespace resources
