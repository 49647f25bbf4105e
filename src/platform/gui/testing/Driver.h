#pragma once

#include "platform/gui/ErrorDialog.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Window.h"
#include "platform/rtl/Clock.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gui {
class ShellWindow;
}

namespace gui::testing {

// A text box the program showed, and the answer it got.
struct ShownBox {
    Window* owner = nullptr;
    QString caption;
    QString text;
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    Answer answer = Answer::Ok;
    bool answered = false; // false: no answer was set, the box got its cancel answer
};

struct ShownSaveAs {
    QString caption;
    QString initialName;
    QString answer; // "" for a cancel
};

// Drives the program's windows as a reader would, in-process, on Qt's offscreen platform,
// without sleeping and without hanging on a modal window.
//
// While a Driver lives: the clock is a manual clock (advance() moves it and runs the timers
// that come due), the quit function records the stop instead of ending the process, the error
// dialog records the report and answers Ignore (or the answer set), message boxes and Save As
// dialogs get the answers set in advance, modal windows are driven by the functions given to
// whenModal(), and tones are recorded. The error log is off (a test that looks at it turns it
// on with gui::setErrorLogging). Its destructor destroys every window left.
class Driver {
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // --- time and the event loop -------------------------------------------------------
    rtl::ManualClock& clock() { return *clock_; }
    // Moves the clock on, runs the timers that come due and settles.
    void advance(std::int64_t ms);
    // Handles every pending event: queued EXPOSEs, timers due, deferred frees.
    void settle();
    // Puts a window over the whole of the window and takes it away again, as when something
    // that covered it moves away, then settles. Whatever the window runs on a repaint follows
    // from that exposure alone, as in the program.
    void uncover(Window& window);

    // --- finding ------------------------------------------------------------------------
    // The newest window alive of that name (class name, without regard to case).
    Window* findWindow(std::string_view name) const;
    Window& window(std::string_view name) const; // throws gui::Error when there is none
    std::vector<Window*> windows(std::string_view name) const;
    // The newest window alive whose caption begins with the text.
    Window* findWindowByCaption(const QString& caption) const;

    // --- acting as the reader -----------------------------------------------------------
    // Clicks a push button, check box or radio button (a disabled control ignores it).
    void click(Window& window, std::string_view controlName);
    // Selects a line of a list box or combo box (from 1), as a click would: LISTBOXSELECT.
    // On a multiple-selection list the click toggles the line.
    void select(Window& window, std::string_view controlName, int itemNo);
    void select(Window& window, std::string_view controlName, const QString& line);
    // Double-clicks a line of a list box: LISTBOXCLICK.
    void doubleClick(Window& window, std::string_view controlName, int itemNo);
    // Selects the first item of a tree view with that text, opening the branches above it as
    // a reader would: TREEVIEWSELECTIONCHANGED when the selection moves.
    void selectTreeItem(Window& window, std::string_view controlName, const QString& text);
    // Double-clicks that item with the mouse: the tree expands or collapses it, then
    // TREEVIEWMOUSEBUTTONDOUBLECLICK.
    void doubleClickTreeItem(Window& window, std::string_view controlName, const QString& text);
    // Moves a slider's thumb to a position: VERTICALSLIDE or HORIZONTALSLIDE.
    void slide(Window& window, std::string_view controlName, int position);
    // Replaces an edit's (or editable combo's) text by typing it: EDITCHANGE.
    void type(Window& window, std::string_view controlName, const QString& text);
    // Chooses a tab of a tab control (from 0): TABSELECT.
    void chooseTab(Window& window, std::string_view controlName, int index);
    // Makes the window the active one, with the focus inside it.
    void focus(Window& window);
    // Presses a key (with modifiers, "Alt+Z") with the focus in the window.
    void pressKey(Window& window, const QKeySequence& key);
    // The window's close box.
    void closeBox(Window& window);
    // Picks an item of the menu the frame shows; false when the item is greyed or missing.
    bool chooseMenuItem(ShellWindow& frame, int id);
    // Presses a button of the toolbar the frame shows; false when it is greyed or missing.
    bool pressToolButton(ShellWindow& frame, int id);
    // Highlights an item (or popup title) of the menu the frame shows; answers the status
    // bar's text then.
    QString highlightMenuItem(ShellWindow& frame, int id);

    // --- reading ------------------------------------------------------------------------
    // What a control shows: the text of a fixed text, button, edit or group; the current
    // line of a list or combo box; the plain text of a rich edit; the selected item of a tree.
    QString shown(Window& window, std::string_view controlName) const;
    // The lines of a list or combo box; the item texts of a tree view, in the tree's order.
    QStringList lines(Window& window, std::string_view controlName) const;

    // --- modal windows, boxes and file names ------------------------------------------
    void answerNextBox(Answer answer);
    const std::vector<ShownBox>& boxes() const { return boxes_; }
    void answerNextSaveAs(const QString& fileName);
    const std::vector<ShownSaveAs>& saveAsDialogs() const { return saveAs_; }
    // The next modal dialog that opens is handed to `drive` from a zero-delay timer of its
    // own loop; a dialog still open after `drive` returns is ended (and counted).
    void whenModal(std::function<void(Window&)> drive);
    // Modal dialogs that opened with no drive function waiting, or that the drive left open.
    int unexpectedModals() const { return unexpectedModals_; }

    // --- program end, errors, tones ---------------------------------------------------
    bool quitCalled() const { return quitCode_.has_value(); }
    int quitCode() const { return quitCode_.value_or(-1); }
    void answerNextError(ErrorChoice choice);
    const std::vector<ErrorReport>& errors() const { return errors_; }
    const std::vector<std::pair<int, int>>& tones() const { return tones_; }

private:
    void modalStarted(Window& dialog);

    std::unique_ptr<rtl::ManualClock> clock_;
    std::unique_ptr<rtl::ScopedClock> clockScope_;
    std::deque<Answer> boxAnswers_;
    std::vector<ShownBox> boxes_;
    std::deque<QString> saveAsAnswers_;
    std::vector<ShownSaveAs> saveAs_;
    std::deque<std::function<void(Window&)>> modalDrives_;
    int unexpectedModals_ = 0;
    std::optional<int> quitCode_;
    bool errorLogging_ = true; // as the Driver found it
    std::deque<ErrorChoice> errorAnswers_;
    std::vector<ErrorReport> errors_;
    std::vector<std::pair<int, int>> tones_;
};

} // namespace gui::testing
