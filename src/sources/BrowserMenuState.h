#pragma once
// The enable states of a browser window's own menu, recomputed at every repaint of the window.
// Browse mode offers every browse command and greys the probe, wizard and view commands.
// Compare mode follows the trace tables, the clipboard trace, the frame's child windows and
// the single-instance flags, as the frame's own menu-state functions do for the frame's menu.
// The browser toolbar is left alone: its buttons follow the pages as they load.

#include <QStringList>

namespace gui {
class Menu;
}
namespace xbase {
class Table;
}

namespace sources {

// What compare mode reads.
struct CompareModeFacts {
    xbase::Table* ovrimDbt = nullptr;  // the visit and bookmark trace
    xbase::Table* mastenDbt = nullptr; // the probe log
    int clipboardTraceEntries = 0;
    QStringList childCaptions;         // the frame's child windows, the browser window among them
    QStringList probeWindowCaptions;   // the single-instance probe windows, matched as prefixes
    bool activeChildZoomed = false;
    bool activeChildIconic = false;
    bool probeViewOpen = false;
    bool discViewOpen = false;
    bool journalViewOpen = false;
};

// Browse mode: reads no table.
void setBrowseModeMenuState(gui::Menu& menu);
// Compare mode: scans the two tables (each scan stops at its first hit) and leaves both on
// their first row.
void setCompareModeMenuState(gui::Menu& menu, const CompareModeFacts& facts);

} // namespace sources
