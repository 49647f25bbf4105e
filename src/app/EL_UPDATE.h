#pragma once
// EL_UPDATE, the element-update dialog (modal): where updates of the knowledge base are found
// and when the reader last updated (settings records 10 and 14), how an update is installed,
// and the box "Download Now!". "&OK" with the box ticked tests that the Internet can be
// reached and then opens the update page through the browse hand-off; with the box clear it
// only closes the dialog. Opening it puts a new main menu on the frame.

#include "platform/gui/DialogWindow.h"

#include <string>

namespace app {

// The variable that replaces the update page's address.
inline constexpr const char* kUpdatePageVariable = "VELMORAN_UPDATE_URL";
// The update page: the program's own page FLUpdate.htm in its pages folder, unless the
// variable names another address.
std::string updatePageUrl();

class EL_UPDATE final : public gui::DialogWindow {
    Q_OBJECT

public:
    explicit EL_UPDATE(gui::Window* ownerWindow);

    void POSTINIT() override;

private:
    void PUSHBUTTON1();
};

} // namespace app
