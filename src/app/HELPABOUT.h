#pragma once
// _HELPABOUT, the about box: the "Faces" picture, four header lines and the further
// contributors from the settings store (records 12, 13, 8, 7 and 1, as stored), fixed credit
// lines and the closing statement. Opening it puts a new main menu on the frame; "&OK"
// closes it and changes nothing else. (The class is registered and labelled under the name
// _HELPABOUT; in C++ a name that begins with an underscore and a capital is reserved.)

#include "platform/gui/DialogWindow.h"

namespace app {

class HELPABOUT final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit HELPABOUT(gui::Window* ownerWindow);

    void POSTINIT() override;

private:
    void PUSHBUTTON1();
};

} // namespace app
