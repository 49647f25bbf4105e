#pragma once
// The probe step of the next wizard: the focused and fuzzy probe pages on a tab control. While
// it is on screen "Open next wizard" stays grey (every repaint greys it again); a cancel closes
// it and enables the item, a probe destroys it without that close handling.

#include "platform/gui/DialogWindow.h"

namespace wizards {

class FOCUSEDPROBES;
class FUZZYPROBES;

class BEGINNING final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit BEGINNING(gui::Window* ownerWindow);

    void POSTINIT() override;
    void CLOSE() override;
    void EXPOSE() override;

private:
    void CANCELBUTTON();
    void ALTO();
    void ALTU();

    FOCUSEDPROBES* focusedPage_ = nullptr;
    FUZZYPROBES* fuzzyPage_ = nullptr;
};

} // namespace wizards
