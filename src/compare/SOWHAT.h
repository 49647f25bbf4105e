#pragma once
// The "So What!" dialogs: the observations on the member that the focused (SOWHATFOCUSED) or
// fuzzy (SOWHATFUZZY) page of a view recorded last in VIEW_SLOTS, under the member's excerpt.

#include "platform/gui/DialogWindow.h"

namespace compare {

class SoWhatDialog : public gui::DataDialog {
    Q_OBJECT

public:
    void POSTINIT() override;
    void EXPOSE() override;

protected:
    SoWhatDialog(gui::Window* view, bool focused);
    void construct();

private:
    void CANCELBUTTON();
    const char* excerptName() const;
    const char* textName() const;

    bool focused_;
};

class SOWHATFOCUSED final : public SoWhatDialog {
    Q_OBJECT

public:
    explicit SOWHATFOCUSED(gui::Window* view);
};

class SOWHATFUZZY final : public SoWhatDialog {
    Q_OBJECT

public:
    explicit SOWHATFUZZY(gui::Window* view);
};

} // namespace compare
