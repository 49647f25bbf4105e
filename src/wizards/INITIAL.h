#pragma once
// The next wizard's search dialog: the reader types a word, the search looks it up in the term
// lists (AffiliationSearch), leaves the focused and fuzzy display lists in the shared state and
// hands over to the probe step window BEGINNING. While it is open, "Open next wizard" is grey.

#include "platform/gui/DialogWindow.h"

namespace wizards {

class INITIAL final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit INITIAL(gui::Window* ownerWindow);

    void POSTINIT() override;
    void EDITCHANGE(const gui::ControlEvent& event) override;

protected:
    void leaveLists() override;

private:
    void SEARCHBUTTON();
    void CANCELBUTTON();
};

} // namespace wizards
