#pragma once
// Small helpers the compare windows share: texts through the frame's buffers, the frame's menu
// items, and opening a window class by name.

#include <QString>

#include <string>
#include <string_view>

namespace gui {
class Window;
}

namespace compare {

// Command ids of the frame's menu and toolbar that the compare windows set.
namespace menuid {
inline constexpr int TraceWizard = 30538;
inline constexpr int ProbePicker = 30542;
inline constexpr int PurgeTrace = 30547;
inline constexpr int FullScreen = 30550;
inline constexpr int IconOnly = 30551;
inline constexpr int Cascade = 32026;
inline constexpr int CloseActive = 30553;
inline constexpr int CloseAll = 30554;
inline constexpr int ReturnToMain = 30556;
inline constexpr int GoHome = 30557;
inline constexpr int Forward = 30558;
inline constexpr int Back = 30559;
inline constexpr int Refresh = 30561;
inline constexpr int Cancel = 30562;
inline constexpr int ProbeOptions = 30563;
inline constexpr int AddBookmark = 30564;
inline constexpr int BrowseSearch = 30565;
inline constexpr int BrowserTransfer = 30594;
inline constexpr int PickerButton = 27159; // toolbar
} // namespace menuid

// The tag markup rendered into RTF through cRtfStuffText and RTFSTUFF.
std::string renderRtf(std::string_view markup);
// RTF made plain through cTransferText and RTFCLEAR.
std::string plainText(std::string_view rtf);

// Enables or disables an item of the frame's menu (nothing when the frame has no menu).
void enableMenuItem(int id, bool on = true);
// Enables or disables a button of the frame's toolbar.
void enableToolItem(int id, bool on = true);
// The frame's status-bar message.
void setStatusText(const QString& text);

// Creates the window class CLASSNAME with OWNER and shows it. A class this build does not have
// yet is not opened: a message box says that WHAT is not available, and the answer is false.
bool openByName(std::string_view className, gui::Window* owner, const QString& what);

// Date text of today, from the program's clock.
std::string todayText();

} // namespace compare
