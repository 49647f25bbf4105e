#pragma once
// What the trace windows share: the trace lists they build from the trace tables, the
// citation-title rule of the e-journal page, and the small steps every page takes alike
// (dressing its list, placing its picture, closing the trace wizard, the busy pointer).

#include "kb/ProbeLog.h"
#include "kb/VisitTrace.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gui {
class Window;
}
namespace xbase {
class Table;
}

namespace trace {

// The line a trace list shows when it has nothing to show.
inline constexpr std::string_view kCleared = "*** Cleared ***";

// The table when it is open, else nullptr (a trace table that is not open counts as empty).
xbase::Table* openTable(const std::unique_ptr<xbase::Table>& table);

// The probe-log rows of LEVEL: "Numble" as stored, newest first; the single line
// "*** Cleared ***" when there are none.
std::vector<std::string> probeLogLines(xbase::Table* log, kb::TermTraceLevel level);

// The lines and URLs of the visit-trace rows of LEVEL, newest first: line = title (trailing
// blanks removed) + " | " + date; URL without trailing blanks. No row: the lines are the
// single line "*** Cleared ***" and the URLs empty.
struct VisitLines {
    std::vector<std::string> lines;
    std::vector<std::string> urls;
};
VisitLines visitTraceLines(xbase::Table* trace, kb::UrlTraceLevel level);

// The title part of a trace line "title | date": the text before its last " | " (the whole
// line when it holds none).
std::string traceLineTitle(std::string_view line);

// Today's date on the program's clock.
std::chrono::year_month_day today();

// Text in colour 1 on a brush of colour 7, and the list's tool tip.
void dressTraceList(gui::Window& window, std::string_view listName, const char* toolTip);
// Gives the picture the origin and size of its frame.
void fitPicture(gui::Window& window, std::string_view pictureName, std::string_view frameName);
// The frame's pointer: busy or normal.
void setFramePointerBusy(bool busy);
// Greys an item of the frame's current menu.
void greyFrameMenuItem(int id);

} // namespace trace
