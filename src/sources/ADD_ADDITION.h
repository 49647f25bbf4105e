#pragma once
// The modeless dialog "Add a new web site reference": a plain-language description and a URL of
// the reader's own. "&Add" stores them as one ADDED_SITE row of OVRIM.DBT and closes an open
// disciplinary web-link window, which lists the link first when it opens again. Only an http or
// https address that names a site is kept, in its encoded form, and only when the description
// and the address fit the row together; otherwise a message says what to mend, nothing is
// stored, and the dialog stays open with the texts.

#include "platform/gui/DialogWindow.h"

namespace sources {

class ADD_ADDITION final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit ADD_ADDITION(gui::Window* ownerWindow);

private:
    void ADDBUTTON();
    void CANCELBUTTON();
    void closeDialog();
};

} // namespace sources
