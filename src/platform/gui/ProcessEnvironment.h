#pragma once

namespace gui {

enum class ProcessKind { Program, Test };

// Sets the environment a Qt process of ours needs before the QApplication exists:
// the browser engine's sandbox is turned off only when running as root (the engine refuses
// to start as root otherwise), and test processes use the offscreen platform unless a
// platform was chosen for them (test discovery runs them without the test environment).
void prepareProcessEnvironment(ProcessKind kind);

} // namespace gui
