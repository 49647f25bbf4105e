#pragma once
// The skip-to dialogs: every member of a page as a numbered line; the member chosen goes back to
// the page through nSkipToFocused (SKIPTOFOC) or nSkipToFuzzy (SKIPTOFUZZ), which the page takes
// on its next repaint.

#include "platform/gui/DialogWindow.h"

#include <string>
#include <vector>

namespace compare {

class SkipToDialog : public gui::DataDialog {
    Q_OBJECT

public:
    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

protected:
    SkipToDialog(gui::Window* view, bool focused);
    void construct();

private:
    void PUSHBUTTON1();
    void PROCEEDBUTTON();
    void handBack();

    bool focused_;
    std::vector<std::string> aMemberLines;
};

class SKIPTOFOC final : public SkipToDialog {
    Q_OBJECT

public:
    explicit SKIPTOFOC(gui::Window* view);
};

class SKIPTOFUZZ final : public SkipToDialog {
    Q_OBJECT

public:
    explicit SKIPTOFUZZ(gui::Window* view);
};

} // namespace compare
