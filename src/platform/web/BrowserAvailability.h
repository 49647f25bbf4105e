#pragma once
// "Is the browser control available here": the engine's files are looked for where the engine
// itself will look for them. Nothing is started or loaded to answer.

#include <QString>

namespace web {

struct EngineFiles {
    QString helperProgram; // the engine's helper process (QtWebEngineProcess)
    QString resourcePack;  // the engine's resource pack (qtwebengine_resources.pak)
};

// Where the engine will take its files from in this process: QTWEBENGINE_PROCESS_PATH and
// QTWEBENGINE_RESOURCES_PATH when set, else Qt's installation (then the program's folder).
EngineFiles installedEngineFiles();

// True when the helper is an executable file and the resource pack a readable file.
bool engineFilesPresent(const EngineFiles& files);

// The check the program makes at start-up.
bool isBrowserControlAvailable();

} // namespace web
