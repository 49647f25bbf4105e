#pragma once
// ZAPHISTORY: the purge dialog. Seven categories of the two trace tables as check boxes: five
// are deleted whole on "Co&ntinue"; the frequent-visit list and the reader's own additions go
// on to the selective-removal dialogs (SELECTFREQ, SELECTURLS). Afterwards the frame's
// commands follow the new contents of the tables.

#include "platform/gui/DialogWindow.h"

namespace trace {

class ZAPHISTORY final : public gui::DialogWindow {
    Q_OBJECT

public:
    explicit ZAPHISTORY(gui::Window* ownerWindow);

    void POSTINIT() override;

private:
    void CONTINUEBUTTON();
    void CANCELBUTTON();
    bool ticked(const char* box) const;
};

} // namespace trace
