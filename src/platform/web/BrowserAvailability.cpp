/*
 * Answers whether the web engine's helper program and resource pack exist, without starting the
 * engine. Each file is taken from its environment variable when that is set. Otherwise it is the
 * first existing one of Qt's installed location and the program folder. engineFilesPresent then
 * checks the chosen paths on disk.
 */
#include "platform/web/BrowserAvailability.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace web {

namespace {

const char* const kHelperName = "QtWebEngineProcess";
const char* const kResourcePackName = "qtwebengine_resources.pak";

// The first candidate that exists, else the first one (so the answer names a place).
QString firstExisting(const QStringList& candidates)
{
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return path;
    // The list always holds at least Qt's location, so the first entry names a place even when
    // nothing exists.
    return candidates.value(0);
}

QString programFolder()
{
    // applicationDirPath needs an application object; without one, the program folder is left out
    // of the candidates.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString helperProgram()
{
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    // This variable names the helper itself and is taken as is, even when the file is missing.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QStringList candidates{QDir(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath))
                               .filePath(QString::fromLatin1(kHelperName))};
    if (const QString folder = programFolder(); !folder.isEmpty())
        candidates << QDir(folder).filePath(QString::fromLatin1(kHelperName));
    return firstExisting(candidates);
}

QString resourcePack()
{
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINE_RESOURCES_PATH");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).filePath(QString::fromLatin1(kResourcePackName));
    QStringList candidates{QDir(QLibraryInfo::path(QLibraryInfo::DataPath))
                               .filePath(QStringLiteral("resources/") + QString::fromLatin1(kResourcePackName))};
    if (const QString folder = programFolder(); !folder.isEmpty())
        candidates << QDir(folder).filePath(QString::fromLatin1(kResourcePackName));
    return firstExisting(candidates);
}

} // namespace

EngineFiles installedEngineFiles()
{
    return {helperProgram(), resourcePack()};
}

bool engineFilesPresent(const EngineFiles& files)
{
    const QFileInfo helper(files.helperProgram);
    const QFileInfo pack(files.resourcePack);
    return !files.helperProgram.isEmpty() && helper.isFile() && helper.isExecutable()
        && !files.resourcePack.isEmpty() && pack.isFile() && pack.isReadable();
}

bool isBrowserControlAvailable()
{
    return engineFilesPresent(installedEngineFiles());
}

} // namespace web
