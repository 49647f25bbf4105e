#pragma once

#include "platform/gui/Window.h"

#include <functional>

namespace gui {

enum class Modality { Modal, Modeless };

// A dialog built from a template: a top-level window above its owner. A modal dialog's show()
// returns when the dialog has ended (endDialog, ENDWINDOW, the close box or Escape); a
// modeless one returns at once. Either way the dialog is destroyed when it ends.
class DialogWindow : public Window {
    Q_OBJECT

public:
    DialogWindow(Window* owner, const Template& windowTemplate, Modality modality = Modality::Modal);
    DialogWindow(Window* owner, std::string_view templateName, Modality modality = Modality::Modal);

    void show(ShowState state = ShowState::Placed) override;
    using Window::show;
    // ENDDIALOG: ends the dialog with a result (a modal show() returns); runs no CLOSE.
    void endDialog(int result = 0);
    int result() const { return result_; }
    bool isModal() const { return modality_ == Modality::Modal; }
    // True while a modal show() is waiting for this dialog.
    bool isRunningModal() const { return running_; }

    // Every modal dialog now waiting, innermost last.
    static std::vector<DialogWindow*> modalStack();
    // Called when a modal dialog starts waiting (the test driver drives it from there);
    // answers the hook it replaces.
    static std::function<void(DialogWindow&)> setModalStartedHook(std::function<void(DialogWindow&)> hook);

protected:
    void makeWidgets() override;
    void leaveLists() override;

private:
    Modality modality_;
    int result_ = 0;
    bool running_ = false;
    bool ended_ = false;
};

// A modeless data dialog (the GUI library's data dialog).
class DataDialog : public DialogWindow {
    Q_OBJECT

public:
    DataDialog(Window* owner, const Template& windowTemplate, Modality modality = Modality::Modeless);
    DataDialog(Window* owner, std::string_view templateName, Modality modality = Modality::Modeless);
};

} // namespace gui
