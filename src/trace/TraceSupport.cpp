/*
 * Builds the lines the trace windows show from the probe-log and visit-trace tables, and holds
 * small GUI steps the pages share. A visit line is "title | date", and walking the scanned rows
 * from the end puts the last row first. Both list builders turn an empty result, or a table that
 * is not open, into the single line kCleared. traceLineTitle undoes the join by cutting at the
 * last separator. The frame helpers do nothing when there is no main shell.
 */
#include "trace/TraceSupport.h"

#include "app/State.h"
#include "kb/ProbeLog.h"
#include "platform/gui/Color.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/Window.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/xbase/Table.h"

#include <algorithm>

namespace trace {

namespace {
// visitTraceLines joins title and date with this, and traceLineTitle splits on its last
// occurrence, so both must use the same text.
constexpr std::string_view kSeparator = " | ";
} // namespace

xbase::Table* openTable(const std::unique_ptr<xbase::Table>& table)
{
    return table && table->isOpen() ? table.get() : nullptr;
}

std::vector<std::string> probeLogLines(xbase::Table* log, kb::TermTraceLevel level)
{
    std::vector<std::string> lines;
    if (log)
        lines = kb::listProbeLog(*log, level);
    // A closed log (null) and a log with no rows of LEVEL both end here, so callers cannot tell
    // the two apart.
    if (lines.empty())
        lines.emplace_back(kCleared);
    return lines;
}

VisitLines visitTraceLines(xbase::Table* trace, kb::UrlTraceLevel level)
{
    VisitLines result;
    if (trace) {
        const auto rows = kb::scanUrlTrace(*trace, {level});
        // Title and URL are pushed together, so lines[i] and urls[i] stay paired for every row.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            result.lines.push_back(rtl::rtrim(row->title) + std::string(kSeparator) + rtl::alltrim(row->when));
            result.urls.push_back(rtl::rtrim(row->url));
        }
    }
    // Only lines gets the placeholder: with no rows the result has one line and zero URLs, so a
    // caller must check the size of urls before indexing it by list position.
    if (result.lines.empty())
        result.lines.emplace_back(kCleared);
    return result;
}

std::string traceLineTitle(std::string_view line)
{
    // Searching from the end keeps a title that holds the separator whole: "Tea | Milk | d" gives
    // "Tea | Milk".
    const auto separator = line.rfind(kSeparator);
    return std::string(separator == std::string_view::npos ? line : line.substr(0, separator));
}

std::chrono::year_month_day today()
{
    return rtl::localDate(rtl::clock().now());
}

void dressTraceList(gui::Window& window, std::string_view listName, const char* toolTip)
{
    auto& list = window.control<gui::ListBox>(listName);
    list.setToolTip(QString::fromUtf8(toolTip));
    list.setTextColor(gui::predefinedColor(1));
    list.setBackground(gui::predefinedColor(7));
}

void fitPicture(gui::Window& window, std::string_view pictureName, std::string_view frameName)
{
    // A window without the picture is left alone; the frame itself is looked up without a check.
    if (auto* picture = window.findControl<gui::FixedBitmap>(pictureName))
        picture->fitTo(window.control<gui::GroupBox>(frameName));
}

void setFramePointerBusy(bool busy)
{
    // When oMainShell holds no window, data() gives null and the pointer is left as it is.
    if (gui::ShellWindow* frame = app::state().oMainShell.data())
        frame->setPointer(busy ? gui::Pointer::Busy : gui::Pointer::Arrow);
}

void greyFrameMenuItem(int id)
{
    // Nothing happens when there is no frame or the frame has no menu.
    if (gui::ShellWindow* frame = app::state().oMainShell.data())
        if (gui::Menu* menu = frame->menu())
            menu->disableItem(id);
}

} // namespace trace
