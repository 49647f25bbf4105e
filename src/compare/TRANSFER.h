#pragma once
// Transfer Out: TRANSFERFOCUSED and TRANSFERFUZZY copy the member on show, a selection of the
// view's members or all of them, at one of four detail levels, to the clipboard or a file. A
// selection is made in TRANSFERFOCUSEDOPTIONS / TRANSFERFUZZYOPTIONS, modal dialogs to which
// the dialog hands the level and the destination.

#include "platform/gui/DialogWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compare {

class TransferDialog : public gui::DataDialog {
    Q_OBJECT

public:
    void POSTINIT() override;

    const std::vector<std::int32_t>& elementNumbers() const { return aElementNumbers; }
    int member() const { return nMember; }

protected:
    TransferDialog(gui::Window* view, bool focused);
    void construct();

private:
    void NEXTBUTTON();
    void CANCELBUTTON();
    bool pressed(const char* button) const;

    bool focused_;
    std::vector<std::int32_t> aElementNumbers;
    int nMember = 0;
};

class TRANSFERFOCUSED final : public TransferDialog {
    Q_OBJECT

public:
    explicit TRANSFERFOCUSED(gui::Window* view);
};

class TRANSFERFUZZY final : public TransferDialog {
    Q_OBJECT

public:
    explicit TRANSFERFUZZY(gui::Window* view);
};

class TransferOptionsDialog : public gui::DataDialog {
    Q_OBJECT

public:
    void PREINIT() override;
    void EXPOSE() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;

    const std::vector<std::string>& listLines() const { return aListLines; }
    const std::vector<std::int32_t>& transferElements() const { return aTransferElements; }

protected:
    TransferOptionsDialog(gui::Window* view, bool focused);
    void construct();

private:
    void NEXTBUTTON();
    void CANCELBUTTON();
    const char* listName() const;

    bool focused_;
    std::vector<std::string> aExcerpts;
    std::vector<std::int32_t> aElementNumbers;
    std::vector<std::string> aListLines;
    std::vector<std::int32_t> aTransferElements;
    // The level and the destination this dialog was opened with.
    std::int32_t nTransferDetail = 0;
    bool lTransferToClipboard = false;
};

class TRANSFERFOCUSEDOPTIONS final : public TransferOptionsDialog {
    Q_OBJECT

public:
    explicit TRANSFERFOCUSEDOPTIONS(gui::Window* view);
};

class TRANSFERFUZZYOPTIONS final : public TransferOptionsDialog {
    Q_OBJECT

public:
    explicit TRANSFERFUZZYOPTIONS(gui::Window* view);
};

} // namespace compare
