#pragma once
// The modal dialog that shows the description of the activity pattern selected last on the
// pattern page (cSelPatternName, cSelPatternText), with its emphasis and paragraphs.

#include "platform/gui/DialogWindow.h"

#include <string>

namespace sources {

class DESCRIPTION final : public gui::DialogWindow {
    Q_OBJECT

public:
    explicit DESCRIPTION(gui::Window* ownerWindow);

    void PREINIT() override;
    void POSTINIT() override;

private:
    void CANCELBUTTON();

    std::string rtf_;
};

} // namespace sources
