#include "platform/gui/Resources.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>

namespace gui {

namespace {

Q_LOGGING_CATEGORY(lcResources, "velmoran.resources")

bool gMissingIsError = false;

QString folder(Resources::Kind kind)
{
    switch (kind) {
    case Resources::Kind::Icon:
        return QStringLiteral(":/velmoran/icons");
    case Resources::Kind::Bitmap:
        return QStringLiteral(":/velmoran/bitmaps");
    case Resources::Kind::Clip:
        return QStringLiteral(":/velmoran/clips");
    }
    return {};
}

QString kindName(Resources::Kind kind)
{
    switch (kind) {
    case Resources::Kind::Icon:
        return QStringLiteral("icon");
    case Resources::Kind::Bitmap:
        return QStringLiteral("bitmap");
    case Resources::Kind::Clip:
        return QStringLiteral("animation clip");
    }
    return {};
}

// Upper-case name to resource path, per kind. Built on first use and again after a miss, so
// resources registered later are found too.
QHash<QString, QString> buildIndex(Resources::Kind kind)
{
    QHash<QString, QString> index;
    const QDir dir(folder(kind));
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name))
        index.insert(info.completeBaseName().toUpper(), info.filePath());
    return index;
}

QString lookUp(Resources::Kind kind, const QString& name)
{
    static QHash<QString, QString> indexes[3];
    static bool built[3] = {false, false, false};
    const QString key = name.trimmed().toUpper();
    if (key.isEmpty())
        return {};
    const int k = static_cast<int>(kind);
    if (!built[k] || !indexes[k].contains(key)) {
        indexes[k] = buildIndex(kind);
        built[k] = true;
    }
    return indexes[k].value(key);
}

} // namespace

QString Resources::path(Kind kind, const QString& name)
{
    return lookUp(kind, name);
}

void Resources::reportMissing(Kind kind, const QString& name)
{
    const QString message =
        QStringLiteral("No %1 resource named \"%2\"").arg(kindName(kind), name);
    if (gMissingIsError)
        throw ResourceError(message.toStdString());
    qCWarning(lcResources).noquote() << message;
}

QIcon Resources::icon(const QString& name)
{
    const QString file = path(Kind::Icon, name);
    if (!file.isEmpty()) {
        QIcon icon(file);
        if (!icon.isNull() && icon.availableSizes().isEmpty()) {
            // A scalable picture (SVG) names no size of its own: it is taken at the size it is
            // drawn for, so it behaves like an icon of fixed pixels in image lists and windows.
            const QPixmap drawn(file);
            icon = drawn.isNull() ? QIcon() : QIcon(drawn);
        }
        if (!icon.availableSizes().isEmpty())
            return icon;
    }
    reportMissing(Kind::Icon, name);
    return {};
}

QPixmap Resources::bitmap(const QString& name)
{
    const QString file = path(Kind::Bitmap, name);
    if (!file.isEmpty()) {
        QPixmap pixmap(file);
        if (!pixmap.isNull())
            return pixmap;
    }
    reportMissing(Kind::Bitmap, name);
    return {};
}

void Resources::setMissingIsError(bool error)
{
    gMissingIsError = error;
}

bool Resources::missingIsError()
{
    return gMissingIsError;
}

} // namespace gui
