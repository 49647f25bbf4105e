#pragma once
// The source viewer: the full reference of the journal article chosen in the affiliations
// tree (cSourceRtf), in a small read-only window that closes on the first key or mouse button
// press. While it is open it holds the mouse, so a press anywhere closes it and reaches no
// other window.

#include "platform/gui/DialogWindow.h"

namespace wizards {

class SOURCEONLY final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit SOURCEONLY(gui::Window* ownerWindow);
    ~SOURCEONLY() override;

    void show(gui::ShowState state = gui::ShowState::Placed) override;
    using gui::DataDialog::show;
    void POSTINIT() override;
    void CLOSE() override;
    void KEYDOWN(const gui::KeyEvent& event) override;
    void MOUSEBUTTONDOWN(const gui::MouseEvent& event) override;

    bool holdsMouse() const { return trapped_; }

private:
    void CANCELBUTTON();
    void releaseMouse();

    bool trapped_ = false;
};

} // namespace wizards
