#pragma once
// The enable states of a browser window's own menu, recomputed at every repaint of the window.
// Browse mode offers every browse command and greys the probe, wizard and view commands.
// Compare mode follows the trace tables, the clipboard trace, the frame's child windows and
// the single-instance flags, as the frame's own menu-state functions do for the frame's menu.
// Only the window's own menu changes: the browser toolbar's buttons follow the pages as they
// load, in either mode.

#include <string>
#include <vector>

namespace gui {
class Menu;
class ShellWindow;
} // namespace gui
namespace xbase {
class Table;
}

namespace sources {

// What compare mode reads.
struct CompareModeFacts {
    xbase::Table* ovrimDbt = nullptr;  // the visit and bookmark trace (null: not open)
    xbase::Table* mastenDbt = nullptr; // the probe log (null: not open)
    int clipboardTraceEntries = 0;
    std::vector<std::string> childCaptions; // the frame's child windows, the browser among them
    bool activeChildZoomed = false;
    bool activeChildIconic = false;
    bool probeViewOpen = false;
    bool discViewOpen = false;
    bool journalViewOpen = false;
    bool nextWizardOnScreen = false;
};

// The facts as the program's state and FRAME (may be null) give them now.
CompareModeFacts currentCompareModeFacts(const gui::ShellWindow* frame);

// Browse mode: reads no table.
void setBrowseModeMenuState(gui::Menu& menu);
// Compare mode: scans the two tables (each scan stops at its first hit) and leaves both on
// their first row.
void setCompareModeMenuState(gui::Menu& menu, const CompareModeFacts& facts);

} // namespace sources
