#pragma once
// The probe step of the next wizard: the focused and fuzzy probe pages on a tab control. While
// it is on screen "Open next wizard" stays grey (every repaint greys it again); once it is gone,
// closed by a cancel or destroyed by a probe, the item follows the next wizard's windows left.

#include "platform/gui/DialogWindow.h"

namespace wizards {

class FOCUSEDPROBES;
class FUZZYPROBES;

class BEGINNING final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit BEGINNING(gui::Window* ownerWindow);

    void POSTINIT() override;
    void EXPOSE() override;

protected:
    void leaveLists() override;

private:
    void CANCELBUTTON();
    void ALTO();
    void ALTU();

    FOCUSEDPROBES* focusedPage_ = nullptr;
    FUZZYPROBES* fuzzyPage_ = nullptr;
};

} // namespace wizards
