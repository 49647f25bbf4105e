#pragma once
// TRACECLIPBOARD: the trace wizard's clipboard page. When the trace wizard opens it adds the
// clipboard's text to the clipboard trace (unless empty or already traced) and lists the
// trace newest first, long entries shortened; Place puts the chosen entry back on the
// clipboard, whole, and closes the trace wizard.

#include "platform/gui/DataWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trace {

class TRACECLIPBOARD final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TRACECLIPBOARD(gui::Window* traceWizard);

    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    // The line that shows ENTRY: the entry itself, or its first 80 characters and " . . ."
    // when it is longer.
    static std::string lineOfEntry(const std::string& entry);

private:
    void PLACECLIPBUTTON();
    void CANCELBUTTON();
    bool isMarkerLine(int n) const;

    std::vector<std::string> aClipLines;
    std::vector<std::size_t> aClipPositions; // position (from 1) in CLIPBOARD_TRACE of each line
    int nClipLine = 0;
};

} // namespace trace
