#pragma once
// DUALHISTORY: the trace wizard. Each opening reads the trace tables once and builds the trace
// lists of the state object (citation terms, visited articles, visited sites), newest first;
// then it makes its five pages, one per kind of trace, and opens on the next-wizard page.
// A page closes the wizard when it fetches or cancels. Hidden buttons give the tabs their
// keys.

#include "platform/gui/DialogWindow.h"

namespace trace {

class DUALHISTORY final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit DUALHISTORY(gui::Window* ownerWindow);

    void PREINIT() override;
    void POSTINIT() override;

    static void BUILDFLTDATA();
    static void BUILDJRLDATA();
    static void BUILDURLDATA();

private:
    void GONEXTTAB();
    void GOCITATIONSTAB();
    void GOJOURNALSTAB();
    void GOWEBTAB();
    void GOCLIPBOARD();
    void selectPage(gui::Window* page);

    gui::Window* tracenext_ = nullptr;
    gui::Window* tracecitations_ = nullptr;
    gui::Window* ejournaltrace_ = nullptr;
    gui::Window* tracewebsites_ = nullptr;
    gui::Window* traceclipboard_ = nullptr;
};

} // namespace trace
