#pragma once
// Which window of the program a widget belongs to (inside the layer).

class QWidget;

namespace gui {

class Window;

// The window a widget belongs to: the nearest window whose surface or frame holds it, within the
// same top-level widget (a message box or a popup of its own belongs to none).
Window* windowOfWidget(const QWidget* widget);

// The window whose outermost widget (its frame) this is, or nullptr.
Window* windowOfFrame(const QWidget* widget);

} // namespace gui
