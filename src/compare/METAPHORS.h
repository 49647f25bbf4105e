#pragma once
// The metaphor and mode dialogs of the element pages: METAPHORSFOCUSED / METAPHORSFUZZY
// describe the metaphor or mode picked in a page's list and lead on to its observations
// (METAPHORSFOCUSEDSOWHAT / METAPHORSFUZZYSOWHAT), its web context (CONTEXTURL_MM) and the
// transfer of any of the member's metaphors and modes (METAPHORSFOCUSEDTRANSFER /
// METAPHORSFUZZYTRANSFER).

#include "kb/Metaphors.h"
#include "platform/gui/DialogWindow.h"

#include <cstdint>
#include <vector>

namespace compare {

class MetaphorDialog : public gui::DataDialog {
    Q_OBJECT

public:
    void POSTINIT() override;
    void EXPOSE() override;

protected:
    MetaphorDialog(gui::Window* view, bool focused);
    void construct();

private:
    void CLOSEBUTTON();
    void CLIPBOARDBUTTON();
    void TRANSFERBUTTON();
    void WWWBUTTON();
    void SOWHATBUTTON();
    const char* mainName() const;
    const char* sourceName() const;

    bool focused_;
};

class METAPHORSFOCUSED final : public MetaphorDialog {
    Q_OBJECT

public:
    explicit METAPHORSFOCUSED(gui::Window* view);
};

class METAPHORSFUZZY final : public MetaphorDialog {
    Q_OBJECT

public:
    explicit METAPHORSFUZZY(gui::Window* view);
};

class MetaphorSoWhatDialog : public gui::DataDialog {
    Q_OBJECT

public:
    void POSTINIT() override;

protected:
    MetaphorSoWhatDialog(gui::Window* owner, bool focused);
    void construct();

private:
    void CANCELBUTTON();
    const char* textName() const;

    bool focused_;
};

class METAPHORSFOCUSEDSOWHAT final : public MetaphorSoWhatDialog {
    Q_OBJECT

public:
    explicit METAPHORSFOCUSEDSOWHAT(gui::Window* owner);
};

class METAPHORSFUZZYSOWHAT final : public MetaphorSoWhatDialog {
    Q_OBJECT

public:
    explicit METAPHORSFUZZYSOWHAT(gui::Window* owner);
};

class MetaphorTransferDialog : public gui::DataDialog {
    Q_OBJECT

public:
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    // Shown, the list has the focus, also when the opener gave the dialog the focus first.
    void show(gui::ShowState state = gui::ShowState::Placed) override;
    using gui::DataDialog::show;

    // The numbers of the selected lines in list order; {0} when none is; empty before the
    // first change.
    const std::vector<std::int32_t>& transferMetaphors() const { return aTransferMetaphors; }

protected:
    MetaphorTransferDialog(gui::Window* view, bool focused);
    void construct();

private:
    void TRANSFERBUTTON();
    void CANCELBUTTON();
    const char* listName() const;
    const char* buttonName() const;

    bool focused_;
    std::vector<kb::Metaphor> aMetaphorLines; // what the lines stand for, kept for the dialog's life
    std::vector<std::int32_t> aTransferMetaphors;
};

class METAPHORSFOCUSEDTRANSFER final : public MetaphorTransferDialog {
    Q_OBJECT

public:
    explicit METAPHORSFOCUSEDTRANSFER(gui::Window* view);
};

class METAPHORSFUZZYTRANSFER final : public MetaphorTransferDialog {
    Q_OBJECT

public:
    explicit METAPHORSFUZZYTRANSFER(gui::Window* view);
};

} // namespace compare
