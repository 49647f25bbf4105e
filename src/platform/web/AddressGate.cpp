/*
 * Checks addresses for the browser control. File addresses are resolved and compared with the
 * pages folder by path prefix, and web pages are told by scheme and host. isAllowedPage and
 * isAllowedPart combine these checks per scheme.
 */
#include "platform/web/AddressGate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace web {

namespace {

// The path of a file, with symbolic links resolved where the file exists.
QString resolvedPath(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    // canonicalFilePath is empty for a file that does not exist, so the cleaned path stands in for
    // it.
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : canonical;
}

} // namespace

QString localPagesFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pages"));
}

bool isInsideLocalPages(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QString folder = resolvedPath(localPagesFolder());
    const QString file = resolvedPath(url.toLocalFile());
    // The appended slash keeps a sibling such as "pages2", and the folder itself, from matching.
    return file.startsWith(folder + QLatin1Char('/'));
}

bool isWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool isAllowedPage(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (isWebPage(url))
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return isInsideLocalPages(url);
    if (scheme == QLatin1String("about"))
        return url.path() == QLatin1String("blank");
    return false;
}

bool isAllowedPart(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return isInsideLocalPages(url);
    // Every scheme other than file and qrc passes, including data: and about:.
    return scheme != QLatin1String("qrc");
}

} // namespace web
