#pragma once
// The next-options dialog: after a compare view or a visit to a web page the reader may start
// over with a clean frame, narrow the probe to one of the current item's three topics (which
// opens the affiliations tree for that topic), or do neither; and may keep the page the browser
// window showed last as a frequent visit or a possible future visit.

#include "platform/gui/DialogWindow.h"

#include <array>
#include <string>

namespace wizards {

class NEXTOPTIONS final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit NEXTOPTIONS(gui::Window* ownerWindow);

    void PREINIT() override;
    void POSTINIT() override;

private:
    void OKBUTTON();
    void SETTOOLBAR();
    void CANCELBUTTON();

    // The option RADIOBUTTONn that is on the dialog and chosen.
    bool isChosen(int n) const;

    std::string cTopicName1;
    std::string cTopicName2;
    std::string cTopicName3;
    std::array<bool, 5> removed_{}; // RADIOBUTTON1 .. RADIOBUTTON5 taken off the dialog
};

} // namespace wizards
