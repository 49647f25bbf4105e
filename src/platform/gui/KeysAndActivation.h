#pragma once
// Keys and activation: the keyboard always has a window of the program, and
// keys stay in the window the reader works in.
//
// - Activation: when a window of the program that has the activation closes, hides or ends (a
//   dialog, a message box, a text box, the Save As dialog, a child of the frame), the activation
//   goes at once to its owner, or to the program's window beneath it; the window system is never
//   left to choose. A child of the frame leaves it to the child the reader activated last.
// - Tab and Shift+Tab in the frame move among the controls of the active child and of the
//   frame's toolbar on show; they never give the focus to, or activate, another child.
// - Return and Enter press the enabled default push button of the window or page on show, in
//   data windows as in dialogs; a focused push button is pressed itself; a multi-line edit, an
//   open popup list and a control that gives Return a meaning of its own keep the key.
// - A key or mouse button that closes a window is used up there: its repeats and its release, and
//   the releases of the modifiers held with it, never reach the window beneath.
// - A child of the frame shown as an icon only may stay the active child, but its hidden controls
//   take no key: the frame's menu keys answer, and shown again the child has its keys back.

class QMdiSubWindow;
class QWidget;

namespace gui {
class ShellWindow;
class Window;
}

namespace gui::keys {

// Whether KEY is a modifier (Shift, Ctrl, Alt, AltGr, Super, Meta, Hyper): pressed alone it is no
// key of its own, only part of the key that follows.
bool isModifierKey(int key);

// Installs the application-wide watch, once.
void watch();

// A child of the frame is about to leave the frame (the frame calls this before it takes a child
// out): when it has the activation, the child the reader activated last among the others takes it
// now, in one step, maximised if the one leaving was (MAXIMISED: when it began to end, which its
// CLOSE may have undone); with none left, the canvas takes the keyboard.
void childLeaving(QMdiSubWindow* child, bool maximised);

// Moves the focus in the frame to the next (or previous) control of the active child and of the
// frame's toolbar on show, round and round. False when there is none to move to.
bool moveFocusInFrame(ShellWindow& frame, bool next);

// Return or Enter reached the surface of WINDOW (the control with the focus did not take it):
// presses the focused push button or the default button of the window or of a page on show in it.
// True when the key is dealt with here (also when it is the focused control's own, and nothing is
// pressed); false leaves it to the window the surface lies in.
bool returnPressed(Window& window);

// Marks a control's widget as one that gives Return and Enter a meaning of its own: they never
// press a default button while the focus is in it.
void keepReturn(QWidget* widget);

} // namespace gui::keys
