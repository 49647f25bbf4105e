#pragma once
// The first page of the e-journal probe window, "Scan activity patterns": the modal activity
// patterns by name. A selected pattern's description opens in DESCRIPTION when the knowledge
// base has one; Probe (or a double click) collects the articles of the pattern's chain and
// opens an article listing for them.

#include "platform/gui/DataWindow.h"

namespace sources {

class TABCONTROL1_PATTERNSCAN final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TABCONTROL1_PATTERNSCAN(gui::Window* probeWindow);

    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

private:
    void CANCELBUTTON();
    void GOARTICLELISTING();
    void DESCRIPTIONBUTTON();

    int selected_ = 0; // the line selected last, from 1
};

} // namespace sources
