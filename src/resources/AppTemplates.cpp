/*
 * Defines two dialog templates as constant data and registers them. Each getter builds its
 * Template once, in a function-local static, and returns that same object on every call;
 * registerAppTemplates passes both to templates::add. Each control entry lists an id, a control
 * name, a kind, its text, four numbers and an optional style.
 */
#include "resources/AppTemplates.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Template.h"

namespace resources {

using namespace gui;

namespace {
// One font shared by both templates, given as a face name and a size of 8.
constexpr TemplateFont kFont{"MS Sans Serif", 8};
// The style given to the four single-line edits of the about box, which all start with empty text.
constexpr Style kHeader = style::ReadOnly;
} // namespace

// The about box; its control ids run from 100 to 115, each used once.
const Template& helpAbout()
{
    // The static is initialised on the first call, only once even when threads race, as the
    // language guarantees, and it lives until exit, so the returned reference stays valid.
    static const Template t{
        "_HelpAbout", "Velmoran\u00AE", 12, 11, 298, 209, kFont, style::None,
        {
            {100, "FRAMEONLY", kind::GroupBox, "", 20, 6, 46, 43, style::Hidden},
            {101, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 26, 12, 34, 24, style::RaisedEdge},
            {102, "PUSHBUTTON1", kind::PushButton, "&OK", 223, 189, 53, 12, style::DefaultButton},
            {103, "GROUPBOX2", kind::GroupBox, "", 20, 55, 260, 6},
            {104, "FIXEDTEXT4", kind::FixedText,
             "Velmoran\u00AE and its Fetchlet dataset were first conceived by its makers,", 20, 67, 273, 13},
            {105, "FIXEDTEXT5", kind::FixedText,
             "who designed the concept pointers and the probes that follow them;", 20, 78, 260, 13},
            {106, "FIXEDTEXT6", kind::FixedText, "Additional contributions by >>", 20, 104, 93, 14},
            {107, "FIXEDTEXT11", kind::FixedText,
             "The makers' own technology selects, specifies and cross-links the concept pointers;", 20, 160, 265,
             10},
            {108, "FIXEDTEXT12", kind::FixedText,
             "Velmoran\u00AE builds its interface on them without later human intervention.", 20, 172, 271, 10},
            {109, "ADDITIONALNAMES", kind::RichEdit, "", 113, 104, 167, 49,
             style::ReadOnly | style::Border | style::VScroll},
            {110, "SINGLELINEEDIT1", kind::SingleLineEdit, "", 93, 6, 187, 12, kHeader},
            {111, "SINGLELINEEDIT2", kind::SingleLineEdit, "", 93, 18, 187, 12, kHeader},
            {112, "FIXEDTEXT7", kind::FixedText, "the program and the knowledge base are their joint work.", 20, 91,
             273, 13},
            {113, "FIXEDTEXT8", kind::FixedText, "\u00A9 The Velmoran project. All rights reserved.", 20, 184, 189,
             13},
            {114, "SINGLELINEEDIT3", kind::SingleLineEdit, "", 93, 30, 191, 13, kHeader},
            {115, "SINGLELINEEDIT4", kind::SingleLineEdit, "", 93, 43, 169, 12, kHeader},
        }};
    return t;
}

// The element-update dialog; its ids run from 100 to 120, not every number is used, and only
// PUSHBUTTON1 carries style::DefaultButton.
const Template& elUpdate()
{
    static const Template t{
        "El_Update", "Velmoran\u00AE  Elements Update", 82, 60, 236, 215, kFont, style::None,
        {
            {100, "FRAMEONLY", kind::GroupBox, "", 13, 7, 47, 43, style::Hidden},
            {101, "FIXEDTEXT1", kind::FixedText, "The Fetchlets used by Velmoran\u00AE to retreive", 66, 7, 163, 12},
            {102, "FIXEDTEXT2", kind::FixedText, "citations undergo almost continual revision. You", 66, 18, 154, 12},
            {103, "FIXEDTEXT3", kind::FixedText, "will find updates on the makers' web site", 66, 30, 160, 13},
            {104, "FIXEDTEXT5", kind::FixedText, "New Fetchlets are released about the first of each month,", 13, 55,
             213, 12},
            {105, "FIXEDTEXT6", kind::FixedText, "so a monthly visit keeps your knowledge base current.", 13, 67, 213,
             12},
            {107, "PUSHBUTTON1", kind::PushButton, "&OK", 146, 196, 54, 13, style::DefaultButton},
            {108, "FIXEDBITMAP1", kind::FixedBitmap, "Faces", 20, 12, 24, 28, style::RaisedEdge},
            {109, "FIXEDTEXT9", kind::FixedText, "at: ", 66, 43, 13, 12},
            {111, "FIXEDTEXT11", kind::FixedText, "Your last update was ", 13, 106, 71, 12},
            {112, "LASTUPDATE", kind::SingleLineEdit, "", 86, 104, 95, 12,
             style::ReadOnly | style::Border | style::AutoHScroll},
            {113, "HTTPUPDATETEXT", kind::SingleLineEdit, "", 80, 43, 140, 12, style::ReadOnly | style::AutoHScroll},
            {114, "FIXEDTEXT12", kind::FixedText, "If your Internet service is connected right now, you may check the",
             13, 123, 213, 12},
            {115, "FIXEDTEXT13", kind::FixedText, "box below to go straight to the makers' Fetchlet download", 13, 135,
             213, 12},
            {116, "FIXEDTEXT14", kind::FixedText, "function.  Save the update file to the folder in which you have", 13,
             147, 213, 13},
            {117, "FIXEDTEXT15", kind::FixedText, "placed Velmoran\u00AE. Double-click on that file prior to your NEXT",
             13, 160, 213, 12},
            {118, "CHECKBOX1", kind::CheckBox, "Download Now!", 20, 196, 80, 12},
            {119, "FIXEDTEXT16", kind::FixedText, "start-up of Velmoran\u00AE.  When asked if you want to overwrite", 13,
             172, 213, 12},
            {120, "FIXEDTEXT17", kind::FixedText, "existing files, say YES.  Then restart Velmoran\u00AE.", 13, 184, 213,
             12},
        }};
    return t;
}

// Each call goes through helpAbout() and elUpdate(), so templates::add receives the same static
// objects every time.
void registerAppTemplates()
{
    templates::add(helpAbout());
    templates::add(elUpdate());
}

} // namespace resources
