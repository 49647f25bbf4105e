/*
 * Defines one sample data-window template and registers it by name with templates::add. The
 * accessor builds the template once as a static and returns a reference to it.
 */
#include "resources/SampleTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

const Template& sampleWindow()
{
    // FETCHBUTTON is the default button. The hidden GOSEEK, 10 by 10 at the origin, shows nothing.
    // The radio group spans x 136 to 232 and y 62 to 102, and its two radio buttons at y 72 and 86
    // lie inside it.
    static const Template sample{
        "SampleWindow", "Sample window", 20, 10, 240, 150, {"MS Sans Serif", 8}, style::None,
        {
            {100, "TERMLIST", kind::ListBox, "", 8, 8, 120, 90, style::VScroll},
            {101, "SEEKEDIT", kind::SingleLineEdit, "", 136, 8, 96, 12},
            {102, "FETCHBUTTON", kind::PushButton, "&Fetch", 136, 26, 96, 14, style::DefaultButton},
            {103, "CANCELBUTTON", kind::PushButton, "&Cancel", 136, 44, 96, 14},
            {104, "GOSEEK", kind::PushButton, "&T", 0, 0, 10, 10, style::Hidden},
            {105, "WHERE", kind::RadioButtonGroup, "Where ?", 136, 62, 96, 40},
            {106, "TOCLIPBOARD", kind::RadioButton, "To the clipboard", 140, 72, 88, 10},
            {107, "TOFILE", kind::RadioButton, "To a file", 140, 86, 88, 10},
            {108, "CHECKBOX1", kind::CheckBox, "Include observations", 8, 104, 120, 10},
            {109, "FIXEDTEXT1", kind::FixedText, "Select from among these terms", 8, 120, 224, 10},
            {110, "METAPHORS", kind::ComboBox, "", 136, 104, 96, 60, style::DropDownList | style::Sorted},
        }};
    return sample;
}

void registerSampleTemplates()
{
    templates::add(sampleWindow());
}

} // namespace resources
