/*
 * Thin wrappers over the shared application state. viewSlot maps a number counted from 1 onto
 * VIEW_SLOTS. renderRtf and plainText pass text through the shared buffers cRtfStuffText and
 * cTransferText around RTFSTUFF and RTFCLEAR. The rest act on the main shell's menu and status
 * bar, open a window class by name, or format today's date from the program clock.
 */
#include "compare/Commands.h"

#include "app/MenuIds.h"
#include "app/MenuState.h"
#include "app/State.h"
#include "app/TextHelpers.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WindowClasses.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"

namespace compare {

app::ViewSlot* viewSlot(int n)
{
    auto& store = app::state().VIEW_SLOTS;
    // Numbers count from 1, so n equal to the store's size is the last slot; 0, negatives and
    // anything larger give nullptr.
    if (n < 1 || n > static_cast<int>(store.size()))
        return nullptr;
    return &store[static_cast<std::size_t>(n - 1)];
}

std::string renderRtf(std::string_view markup)
{
    auto& g = app::state();
    // The buffer is shared, so its previous content is overwritten, and the call's result is read
    // back from the same buffer afterwards.
    g.cRtfStuffText = markup;
    app::RTFSTUFF();
    return g.cRtfStuffText;
}

std::string plainText(std::string_view rtf)
{
    auto& g = app::state();
    g.cTransferText = rtf;
    app::RTFCLEAR();
    return g.cTransferText;
}

void enableMenuItem(int id, bool on)
{
    if (gui::ShellWindow* frame = app::state().oMainShell; frame && frame->menu())
        frame->menu()->enableItem(id, on);
}

void setStatusText(const QString& text)
{
    if (gui::ShellWindow* frame = app::state().oMainShell; frame && frame->statusBar())
        frame->statusBar()->setMessage(text);
}

bool openByName(std::string_view className, gui::Window* owner, const QString& what)
{
    if (auto* window = gui::windowclasses::create(className, owner)) {
        window->show();
        return true;
    }
    gui::messageBox(owner, QString::fromUtf8("Velmoran\u00AE"),
                    what + QStringLiteral(" is not available in this version of Velmoran."),
                    gui::BoxButtons::Ok, gui::BoxIcon::Information);
    return false;
}

std::string todayText()
{
    return rtl::dateText(rtl::localDate(rtl::clock().now()));
}

} // namespace compare
