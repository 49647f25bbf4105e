#pragma once
// Where browser windows get their control: the engine's control, unless a test has put a
// factory of its own in place (see FakeBrowserControls).

#include <functional>

class QWidget;

namespace web {

class BrowserControl;

using BrowserControlFactory = std::function<BrowserControl*(QWidget* parent)>;

// A new control with the given parent, made by the factory in place.
BrowserControl* createBrowserControl(QWidget* parent);

// Puts a factory in place and returns the one it replaces; an empty factory brings back the
// engine's control.
BrowserControlFactory setBrowserControlFactory(BrowserControlFactory factory);

} // namespace web
