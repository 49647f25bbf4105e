/*
 * Builds the modal description dialog. PREINIT makes the RTF before the controls exist, build
 * creates them, and POSTINIT, which needs RICHEDIT1, puts the trimmed pattern name in the caption
 * and the RTF into the read-only editor.
 */
#include "sources/DESCRIPTION.h"

#include "app/Images.h"
#include "app/State.h"
#include "platform/gui/Color.h"
#include "platform/gui/RichEdit.h"
#include "platform/rtl/Text.h"
#include "resources/JournalTemplates.h"
#include "sources/CitationText.h"

namespace sources {

DESCRIPTION::DESCRIPTION(gui::Window* ownerWindow)
    : gui::DialogWindow(ownerWindow, resources::description())
{
    on("CANCELBUTTON", &DESCRIPTION::CANCELBUTTON);
    PREINIT();
    build();
    control("CANCELBUTTON").setToolTip(QStringLiteral("Return to the listing of modal activity patterns"));
    auto& text = control<gui::RichEdit>("RICHEDIT1");
    text.setToolTip(QStringLiteral("Brief description of the selected modal activity pattern"));
    text.setTextColor(gui::predefinedColor(gui::color::Black));
    text.setBackground(gui::predefinedColor(gui::color::White));
    // The empty caption lasts only until POSTINIT replaces it with the pattern name.
    setCaption(QString());
    setLabel({QStringLiteral("DESCRIPTION"), QString(), {}, {}});
    setIcon(app::JRL16());
    setSmallIcon(app::JRL16());
    POSTINIT();
}

// The description's RTF is made from the text anew each time, so a second opening shows the
// same as the first.
void DESCRIPTION::PREINIT() { rtf_ = citation::descriptionRtf(app::state().cSelPatternText); }

void DESCRIPTION::POSTINIT()
{
    setCaption(QString::fromStdString(rtl::rtrim(app::state().cSelPatternName)));
    auto& text = control<gui::RichEdit>("RICHEDIT1");
    text.setParagraphAlignment(gui::RichEdit::Alignment::Left);
    text.addOptions(gui::RichEdit::AutoVScroll | gui::RichEdit::ReadOnly);
    // The value is an RTF document, so the editor shows italics, underlining and paragraphs in
    // place of the tags.
    text.setValue(QString::fromStdString(rtf_));
}

void DESCRIPTION::CANCELBUTTON() { endDialog(); }

} // namespace sources
