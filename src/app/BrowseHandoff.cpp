/*
 * Decides which addresses may be handed to the browser window, and carries out the hand-off.
 * isOpenableAddress() is the single test, and checkAddress() adds the refusal in the status bar
 * and the message box. Both setUrlToLoad() and BROWSE_HANDOFF() go through checkAddress(), so an
 * address is checked when it is stored and again when it is opened. The frame is read from the
 * state object on each call and may be null.
 */
#include "app/BrowseHandoff.h"

#include "app/MAINMENU.h"
#include "app/State.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/web/AddressGate.h"

#include <QUrl>

namespace app {

QString localPagesFolder()
{
    return web::localPagesFolder();
}

bool isOpenableAddress(std::string_view address)
{
    // Trimmed first, so an address made only of blanks counts as empty and opens as a blank page.
    const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())).trimmed();
    if (text.isEmpty())
        return true;
    // The control's own blank page is not an address a window hands off.
    const QUrl url(text, QUrl::TolerantMode);
    // TolerantMode accepts loosely written addresses; an about: scheme is refused whatever
    // web::isAllowedPage() answers.
    return web::isAllowedPage(url) && url.scheme().compare(QLatin1String("about"), Qt::CaseInsensitive) != 0;
}

QString refusedAddressText(const QString& address)
{
    return QStringLiteral("Velmoran cannot open this address: %1").arg(address);
}

void showRefusedAddress(const QString& address)
{
    gui::ShellWindow* frame = state().oMainShell.data();
    if (frame && frame->statusBar())
        frame->statusBar()->setMessage(refusedAddressText(address));
}

namespace {

bool checkAddress(const std::string& address)
{
    if (isOpenableAddress(address))
        return true;
    showRefusedAddress(QString::fromStdString(address));
    gui::messageBox(state().oMainShell.data(), QString::fromUtf8("Velmoran\u00AE"),
                    QStringLiteral("Velmoran cannot open this address:\n\n%1\n\nIt opens web pages (http and "
                                   "https) and its own pages.")
                        .arg(QString::fromStdString(address)),
                    gui::BoxButtons::Ok, gui::BoxIcon::Stop);
    return false;
}

} // namespace

bool setUrlToLoad(std::string address)
{
    if (!checkAddress(address))
        return false;
    state().cUrlToLoad = std::move(address);
    return true;
}

bool BROWSE_HANDOFF(HandoffRoad road)
{
    // Checked again at hand-off time; a refusal here also shows the message box and the status-bar
    // text.
    if (!checkAddress(state().cUrlToLoad))
        return false;
    gui::ShellWindow* frame = state().oMainShell.data();
    if (!frame)
        return false;
    if (road == HandoffRoad::Full) {
        frame->setMenu(std::make_unique<BROWSERMENU>(frame));
        frame->show(gui::ShowState::Zoomed);
        frame->toTop();
    }
    frame->send("CALLBROWSER");
    return true;
}

} // namespace app
