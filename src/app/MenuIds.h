#pragma once

// The command ids of the main menu, its toolbars and accelerators, and of the browser menu.
// Every menu item, toolbar button and accelerator entry issues one of them; the menu's label
// for the id names the command.
namespace app::menuid {

// "F&ile"
inline constexpr int File = 30536;
inline constexpr int FrequentVisit = 30537;
inline constexpr int TraceWizard = 30538;
inline constexpr int FutureVisit = 30539;
inline constexpr int NextWizard = 30541;
inline constexpr int ProbePicker = 30542;
inline constexpr int JournalProbe = 30543;
inline constexpr int DisciplineProbe = 30544;
inline constexpr int SearchWeb = 30545;
inline constexpr int PurgeTrace = 30547;
inline constexpr int Exit = 30548;
// "Co&mpare": the five window items and the popup that carries the window list.
inline constexpr int Compare = 30549;
inline constexpr int FullScreen = 30550;
inline constexpr int IconOnly = 30551;
inline constexpr int Cascade = 32026;
inline constexpr int CloseActive = 30553;
inline constexpr int CloseAll = 30554;
// "Br&owse"
inline constexpr int Browse = 30555;
inline constexpr int ReturnToMain = 30556;
inline constexpr int GoHome = 30557;
inline constexpr int Forward = 30558;
inline constexpr int Back = 30559;
inline constexpr int Transfer = 30560;
inline constexpr int Refresh = 30561;
inline constexpr int Cancel = 30562;
inline constexpr int ProbeOptions = 30563;
inline constexpr int AddBookmark = 30564;
inline constexpr int BrowseSearch = 30565;
// "&Help"
inline constexpr int Help = 30566;
inline constexpr int HelpIndex = 30567;
inline constexpr int UsingHelp = 30568;
inline constexpr int ElementsUpdate = 30571;
inline constexpr int About = 30572;

// The browser menu's own labels: its first popup once more, and the ten commands that only
// the browser toolbar issues.
inline constexpr int BrowserFile = 30589;
inline constexpr int BrowserCompare = 30590;
inline constexpr int BrowserHome = 30591;
inline constexpr int BrowserForward = 30592;
inline constexpr int BrowserBack = 30593;
inline constexpr int BrowserTransfer = 30594;
inline constexpr int BrowserRefresh = 30595;
inline constexpr int BrowserCancel = 30596;
inline constexpr int BrowserProbes = 30597;
inline constexpr int BrowserAdd = 30598;
inline constexpr int BrowserSearch = 30599;

} // namespace app::menuid
