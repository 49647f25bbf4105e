#pragma once
// The e-journal probe window "Probe for e-Journal articles to examine": five tab pages, the
// activity patterns and the focused and fuzzy e-journal terms to scan or seek, from which the
// reader probes for articles. While it is built a progress bar in the frame's status bar shows
// the pages coming; while it is open lJournalViewOpen greys the command that opens it. Hidden
// buttons give the tabs' mnemonics (Alt+A, F, O, U, Z).

#include "platform/gui/DataWindow.h"

namespace sources {

class VIEWJOURNALS final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit VIEWJOURNALS(gui::Window* ownerWindow);

    void PREINIT() override;
    void POSTINIT() override;
    void EXPOSE() override;
    void CLOSE() override;

private:
    void KILL();
    void GOMODAL();
    void GOSCANFOCUSED();
    void GOSEARCHFOCUSED();
    void GOSCANFUZZY();
    void GOSEARCHFUZZY();
    void selectPage(gui::Window* page);

    gui::Window* patternScan_ = nullptr;
    gui::Window* scanFocused_ = nullptr;
    gui::Window* searchFocused_ = nullptr;
    gui::Window* scanFuzzy_ = nullptr;
    gui::Window* searchFuzzy_ = nullptr;
};

} // namespace sources
