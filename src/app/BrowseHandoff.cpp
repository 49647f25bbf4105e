#include "app/BrowseHandoff.h"

#include "app/MAINMENU.h"
#include "app/State.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace app {

namespace {

// The path of a file, with symbolic links resolved where the file exists.
QString resolvedPath(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : canonical;
}

bool isInsideLocalPages(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QString folder = resolvedPath(localPagesFolder());
    const QString file = resolvedPath(url.toLocalFile());
    return file.startsWith(folder + QLatin1Char('/'));
}

} // namespace

QString localPagesFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pages"));
}

bool isOpenableAddress(std::string_view address)
{
    const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())).trimmed();
    if (text.isEmpty())
        return true;
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("file"))
        return isInsideLocalPages(url);
    return false;
}

bool checkUrlToLoad()
{
    const State& s = state();
    if (isOpenableAddress(s.cUrlToLoad))
        return true;
    gui::messageBox(s.oMainShell.data(), QString::fromUtf8("Velmoran\u00AE"),
                    QStringLiteral("Velmoran cannot open this address:\n\n%1\n\nIt opens web pages (http and "
                                   "https) and its own pages.")
                        .arg(QString::fromStdString(s.cUrlToLoad)),
                    gui::BoxButtons::Ok, gui::BoxIcon::Stop);
    return false;
}

bool BROWSE_HANDOFF(HandoffRoad road)
{
    if (!checkUrlToLoad())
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
