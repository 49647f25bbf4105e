#pragma once
// BROWSE_HANDOFF: the one way a window opens a web page. The caller puts the address in
// cUrlToLoad with setUrlToLoad() (and, as it needs, the other hand-off globals of the state
// object), does its own work (a trace row, a clipboard text) and calls BROWSE_HANDOFF. The full road puts a new
// BROWSERMENU on the frame, shows the frame maximised, brings it to the top and sends it
// CALLBROWSER; the short road (the trace wizard's web-site page) only sends CALLBROWSER. The
// hand-off starts no timer.
//
// The address is checked first: http and https pages, the program's own local pages and the
// empty address (a blank page) open; anything else gets a message and nothing opens.
// setUrlToLoad() checks before it sets, so a refused address never stays in cUrlToLoad for a
// later browser window (Search the web, Home) to open; a caller that writes a trace row sets
// the address first, so a refused address leaves no trace. Nothing else assigns cUrlToLoad.
//
// The program's own pages are the files in the folder "pages" next to the program
// (localPagesFolder()); a file: URL opens when it names a file inside that folder.

#include <QString>

#include <string>
#include <string_view>

namespace app {

enum class HandoffRoad { Full, Short };

// The folder of the program's own pages: "pages" in the program's folder.
QString localPagesFolder();

// Whether the hand-off opens ADDRESS (leading and trailing blanks aside).
bool isOpenableAddress(std::string_view address);

// Puts ADDRESS in cUrlToLoad when it may be opened and answers true; otherwise says so in a
// message box above the frame and in its status bar, leaves cUrlToLoad as it was and answers
// false.
bool setUrlToLoad(std::string address);

// The one message for an address that is not opened, whoever refused it (the hand-off, the
// browser control's gate or the engine): "Velmoran cannot open this address: ADDRESS".
QString refusedAddressText(const QString& address);
// Shows that message in the frame's status bar.
void showRefusedAddress(const QString& address);

// Checks cUrlToLoad, then takes the road's steps. Answers whether the frame was asked for a
// browser window (false when the address was refused or there is no frame).
bool BROWSE_HANDOFF(HandoffRoad road = HandoffRoad::Full);

} // namespace app
