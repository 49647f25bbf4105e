#pragma once

#include "platform/gui/ControlEvent.h"
#include "platform/gui/HyperLabel.h"
#include "platform/gui/Style.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>

class QFont;
#include <QWidget>

namespace gui {

struct ControlSpec;
class Window;

// Base of every control: a widget on a window, created from one template line, with the
// line's id, name and kind, and a label (name, caption, description, help context) and tool
// tip. Control classes derive from it and register a factory under their kind
// (ControlKinds); a window creates every control of its template when it is built.
//
// What a derived control does:
//  - its constructor takes (Window&, const ControlSpec&, QWidget* parent) and hands the base
//    the widget it made as a child of `parent`;
//  - it reports the reader's actions to its window through notify() (selection, double
//    click, edit change, ...) or press() (a push button), and never for changes the program
//    makes itself;
//  - it overrides setCaption/caption when its caption is shown somewhere other than the
//    widget's window text.
class Control {
public:
    Control(Window& window, const ControlSpec& spec, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return window_; }
    int id() const { return id_; }
    const QString& name() const { return label_.name; } // upper case, as registered
    const QString& kind() const { return kind_; }
    QWidget* widget() const { return widget_; }

    const HyperLabel& label() const { return label_; }
    void setLabel(const HyperLabel& label); // name stays as the template gave it
    void setDescription(const QString& statusText);
    void setHelpContext(const QString& keyword);

    virtual QString caption() const;
    virtual void setCaption(const QString& caption);
    // The caption its template line gives it, whatever the program shows in it since.
    const QString& templateCaption() const { return templateCaption_; }

    QString toolTip() const;
    void setToolTip(const QString& tip);

    void enable(bool on = true);
    void disable() { enable(false); }
    bool isEnabled() const;
    void show(bool on = true);
    void hide() { show(false); }
    bool isVisible() const;        // has the visible style (whether or not its window is shown)
    void setFocus();
    bool hasFocus() const;

    void setFont(const QFont& font);
    void setTextColor(const QColor& color);
    void setBackground(const QColor& color);

    // Geometry in pixels within the window's client area (origin top left).
    QRect geometry() const;
    // Places the control in a box (pixels): the rectangle of its template line, or one the
    // program gives it. Most controls fill their box; a drop-down combo box takes one line at
    // its top (the box's height is that of its open list).
    void setGeometry(const QRect& box);
    // The box the control was last placed in.
    QRect box() const { return box_; }

    // How much the control's box must grow, across and down alike, for the text its template
    // gives it (a fixed text, the caption of a button, a check box, a radio button or a group)
    // to show whole in its current font: above 1 when it is cut now. 0 for a control that shows
    // data (lists, rich edits, edits, read-only or not): data scrolls, and never grows a window.
    // The window grows its dialog units until no control of it is cut.
    virtual double textCrowding() const { return 0; }

    // Runs the reader's default action, as a click would (push buttons, check boxes, radio
    // buttons). The base does nothing.
    virtual void press();

    // Called once every control of the window exists (a radio group gathers its buttons).
    virtual void windowBuilt() {}

protected:
    // Puts the widget in its box; the base makes it fill the box.
    virtual void placeWidget(const QRect& box);
    // Reports an action of the reader's to the window, which runs its event method.
    void notify(ControlEventKind kind);
    // Runs the window's handler named after this control, if it has one.
    void runNamedHandler();

private:
    Window& window_;
    int id_;
    QString kind_;
    HyperLabel label_;
    QString templateCaption_;
    QPointer<QWidget> widget_;
    QPointer<QObject> descriptionWatcher_; // goes with the control: the widget may outlive it
    QRect box_;
    bool visibleStyle_ = true;
};

} // namespace gui
