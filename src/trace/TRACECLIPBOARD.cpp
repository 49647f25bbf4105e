/*
 * The trace wizard's clipboard page. PREINIT first adds the clipboard's current text to the
 * state's clipboard trace, then builds the shown lines newest first with a parallel list of their
 * positions (from 1) in that trace; an empty trace gives one marker line and no positions. Placing
 * maps the chosen line back through its position, so the whole entry goes on the clipboard rather
 * than the shortened line, and then the wizard closes.
 */
#include "trace/TRACECLIPBOARD.h"

#include "app/State.h"
#include "app/TextHelpers.h"
#include "platform/gui/ListBox.h"
#include "platform/rtl/Text.h"
#include "resources/TraceTemplates.h"
#include "trace/TraceSupport.h"

namespace trace {

namespace {
constexpr std::string_view kEmptyMarker = "*** Currently empty ***";
constexpr long long kLineWidth = 80;
} // namespace

TRACECLIPBOARD::TRACECLIPBOARD(gui::Window* traceWizard) : gui::DataWindow(traceWizard, resources::traceClipboard())
{
    on("PLACECLIPBUTTON", &TRACECLIPBOARD::PLACECLIPBUTTON);
    on("CANCELBUTTON", &TRACECLIPBOARD::CANCELBUTTON);
    PREINIT();
    build();
    control("CANCELBUTTON").setToolTip(QStringLiteral("Close the trace wizard"));
    control("PLACECLIPBUTTON").setToolTip(QStringLiteral("Place this item on the active clipboard"));
    control<gui::ListBox>("CLIPLISTBOX").fill(toLines(aClipLines));
    control("CLIPLISTBOX").setToolTip(QStringLiteral("Select an item to place again on the active clipboard"));
    const QString caption = QStringLiteral("Trace of Clipboard");
    setCaption(caption);
    setLabel({QStringLiteral("TRACECLIPBOARD"), caption, {}, {}});
    POSTINIT();
}

std::string TRACECLIPBOARD::lineOfEntry(const std::string& entry)
{
    // Example: a 100-character entry shows as its first 80 characters and " . . .", 86 in all; one
    // of exactly 80 is shown unchanged.
    if (static_cast<long long>(rtl::length(entry)) > kLineWidth)
        return rtl::left(entry, kLineWidth) + " . . .";
    return entry;
}

void TRACECLIPBOARD::PREINIT()
{
    aClipLines.clear();
    aClipPositions.clear();
    app::State& s = app::state();
    const std::string current = s.oAppClipboard.retrieveString().toStdString();
    // An empty clipboard adds nothing to the trace.
    if (!current.empty())
        app::addToClipboardTrace(current);
    const auto& trace = s.aClipboardTrace;
    if (trace.empty()) {
        aClipLines.emplace_back(kEmptyMarker);
        return;
    }
    // Counting down gives newest first: a trace of 3 entries yields positions 3, 2, 1, and the
    // loop stops when p reaches 0.
    for (std::size_t p = trace.size(); p >= 1; --p) {
        aClipLines.push_back(lineOfEntry(trace[p - 1]));
        aClipPositions.push_back(p);
    }
}

void TRACECLIPBOARD::POSTINIT()
{
    fitPicture(*this, "CLIP32BM", "CLIPFRAME");
}

// The marker line stands alone in a list without positions.
bool TRACECLIPBOARD::isMarkerLine(int n) const
{
    return n >= 1 && static_cast<std::size_t>(n) > aClipPositions.size();
}

void TRACECLIPBOARD::LISTBOXSELECT(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXSELECT(event);
    const int n = control<gui::ListBox>("CLIPLISTBOX").currentItemNo();
    if (n > 0)
        control("PLACECLIPBUTTON").enable(!isMarkerLine(n));
}

void TRACECLIPBOARD::LISTBOXCLICK(const gui::ControlEvent& event)
{
    gui::DataWindow::LISTBOXCLICK(event);
    // A click places the entry at once; on the marker line it only closes the wizard.
    PLACECLIPBUTTON();
}

void TRACECLIPBOARD::PLACECLIPBUTTON()
{
    nClipLine = control<gui::ListBox>("CLIPLISTBOX").currentItemNo();
    app::State& s = app::state();
    if (nClipLine > 0 && !isMarkerLine(nClipLine)) {
        const std::size_t position = aClipPositions[static_cast<std::size_t>(nClipLine - 1)];
        // The clipboard is cleared before the position is checked, so a position outside the trace
        // leaves it empty.
        s.oAppClipboard.clear();
        if (position >= 1 && position <= s.aClipboardTrace.size())
            s.oAppClipboard.insert(QString::fromStdString(s.aClipboardTrace[position - 1]));
    }
    // Placing or not, the wizard closes.
    CANCELBUTTON();
}

void TRACECLIPBOARD::CANCELBUTTON()
{
    if (gui::Window* wizard = owner())
        wizard->endWindow();
}

} // namespace trace
