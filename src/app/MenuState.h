#pragma once
// The menu-state functions: each recomputes which of the frame's commands the reader may use,
// from the frame's child windows, the single-instance flags, the trace tables OVRIM.DBT and
// MASTEN.DBT and the clipboard trace, and greys or ungreys the commands on the frame's current
// menu (the toolbar button of the same id follows its item). They keep no state; the scans
// move the trace tables' shared record, as their comments say. A trace table that is not open
// counts as empty; without a frame or a menu they do nothing.

#include <array>
#include <string_view>

namespace gui {
class Window;
}

namespace app {

// The captions of the three single-instance probe windows. A frame child whose caption begins
// with one of them is a probe window; every other child is a data view.
inline constexpr std::array<std::string_view, 3> PROBE_WINDOW_CAPTIONS = {
    "Discipline-centric web links. . .",
    "Traditional topics to probe",
    "Probe for e-Journal articles to examine",
};
// Whether a caption is a probe window's (begins with one of the three, case-sensitive).
bool isProbeWindowCaption(std::string_view caption);
// The first child of the frame other than EXCEPT whose caption begins with CAPTION (one of
// PROBE_WINDOW_CAPTIONS): that probe window when it is open, else nullptr.
gui::Window* findProbeWindow(std::string_view caption, const gui::Window* except = nullptr);
// Whether that probe window is still open.
bool isProbeWindowOpen(std::string_view caption, const gui::Window* except = nullptr);

// The next wizard's windows: its search dialog INITIAL, its probe page BEGINNING and the
// navigator AFFILLSTART. Whether one of them is on screen (a destroyed one counts as gone);
// "Open next wizard" (30541) is grey exactly then, in every menu that carries it.
inline constexpr std::array<std::string_view, 3> NEXT_WIZARD_WINDOWS = {"INITIAL", "BEGINNING",
                                                                        "AFFILLSTART"};
bool isNextWizardOnScreen();
// Sets 30541 and its toolbar button in every menu that carries it by that rule: the frame's
// own menu, and a browser window's menu, which offers the command in the compare mode only.
// The next wizard's windows run it as they come and go.
void followNextWizardWindows();

// 30554, 30553, 32026 (and 30550, 30551 with no child at all) from the frame's children.
void CHECKVIEWS();
// 30542, 30544, 30543 from lProbeViewOpen, lDiscViewOpen, lJournalViewOpen.
void CHECKINSTANCES();
// 30537 from a FREQUENT_SITE row in OVRIM.DBT; leaves OVRIM.DBT at end of file.
void CHECKFREQUENT();
// 30539 from a FUTURE_SITE row in OVRIM.DBT; leaves OVRIM.DBT on its first record.
void CHECKFUTURE();
// 30538 (menu and toolbar) from visit rows in OVRIM.DBT, probe-log rows in MASTEN.DBT and the
// clipboard trace; leaves both tables on their first record.
void CHECKTRACE();
// 30547 from the record counts of OVRIM.DBT and MASTEN.DBT; moves neither.
void CHECKPURGE();

} // namespace app
