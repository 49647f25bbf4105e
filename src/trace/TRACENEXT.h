#pragma once
// TRACENEXT: the trace wizard's first page. Lists the terms taken further in the next wizard
// or the affiliations navigator (probe-log rows of level 1), newest first, and opens the
// navigator again for the fetched term, closing the trace wizard.

#include "platform/gui/DataWindow.h"

#include <string>
#include <vector>

namespace trace {

class TRACENEXT final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TRACENEXT(gui::Window* traceWizard);

    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    // The term a listed line hands to the navigator: the row's term (the text before its last
    // " | ", kb::probeLogRowTerm), without blanks at its ends, with every "." removed.
    static std::string termOfLine(const std::string& line);

private:
    void FETCHNEXTBUTTON();
    void CANCELBUTTON();
    int currentLine() const;

    std::vector<std::string> lines_;
};

} // namespace trace
