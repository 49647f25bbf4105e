#pragma once
// Small helpers the compare windows share: texts through the frame's buffers, the frame's menu
// items, and opening a window class by name.

#include <QString>

#include <string>
#include <string_view>

namespace app {
struct ViewSlot;
}

namespace gui {
class Window;
}

namespace compare {

// The tag markup rendered into RTF through cRtfStuffText and RTFSTUFF.
std::string renderRtf(std::string_view markup);
// RTF made plain through cTransferText and RTFCLEAR.
std::string plainText(std::string_view rtf);

// The twenty-fifth view of a series stops the program.
inline constexpr int kViewsInSeries = 24;

// Slot N (from 1) of VIEW_SLOTS, or nullptr for a number the store does not have.
app::ViewSlot* viewSlot(int n);

// Enables or disables an item of the frame's menu (nothing when the frame has no menu).
void enableMenuItem(int id, bool on = true);
// The frame's status-bar message.
void setStatusText(const QString& text);

// Creates the window class CLASSNAME with OWNER and shows it. A class this build does not have
// yet is not opened: a message box says that WHAT is not available, and the answer is false.
bool openByName(std::string_view className, gui::Window* owner, const QString& what);

// Date text of today, from the program's clock.
std::string todayText();

} // namespace compare
