#pragma once
// HISTORYBOX: the URL history box on a browser window's toolbar, a drop-down combo box with an
// editable text field. It shows the address of the page on view, takes a typed address
// (confirmed with Enter), and lists the history from the current entry back. The history is
// the program's one list (aUrlHistory, nUrlHistoryPos); every new box empties it.

#include "platform/gui/ComboBox.h"

#include <QString>

#include <memory>

class QObject;

namespace sources {

class BROWSER;

class HISTORYBOX final : public gui::ComboBox {
public:
    // Builds the box with PARENT (the browser's toolbar) for BROWSERWINDOW, and starts the
    // history afresh.
    HISTORYBOX(BROWSER& browserWindow, QWidget* parent);
    ~HISTORYBOX() override;

    // The text of the edit field; setText (the combo box's own) writes it.
    QString CURRENTTEXT() const { return text(); }
    // Enters the text into the history, then lists the entries from the current one back and
    // shows the current one.
    void UPDATEHISTORY();
    // One entry further back / towards the front, navigated to in the box's browser window;
    // nothing at the end of the history.
    void BACK();
    void FORWARD();

private:
    class Keys;
    void enterPressed();
    void stepLine(int delta);

    BROWSER& oBrowser_;
    std::unique_ptr<Keys> keys_;
};

} // namespace sources
