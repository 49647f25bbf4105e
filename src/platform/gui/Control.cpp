/*
 * Gives every control its shared behaviour. The constructor takes the id, kind and canonical name
 * from the template line and names the widget after the control. It also attaches a watcher that
 * shows the control's description in the frame's status bar while the widget has the focus. The
 * widget is held through a QPointer, so the setters that pass straight to it do nothing once it is
 * gone. setGeometry records the box before calling placeWidget, so box() answers even without a
 * widget. notify and runNamedHandler hand the reader's actions to the owning window.
 */
#include "platform/gui/Control.h"

#include "platform/gui/Names.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/Template.h"
#include "platform/gui/Window.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace gui {

namespace {

// Shows a control's description in the frame's status bar while it has the focus.
class DescriptionWatcher final : public QObject {
public:
    DescriptionWatcher(Control& control, QObject* parent) : QObject(parent), control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // FocusIn shows the description and FocusOut clears the transient text. A control with an
        // empty description leaves the status bar alone both ways.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            ShellWindow* frame = control_.window().shell();
            if (frame && frame->statusBar() && !control_.label().description.isEmpty())
                frame->statusBar()->setTransientText(
                    event->type() == QEvent::FocusIn ? control_.label().description : QString());
        }
        // The base filter returns false, so the event still reaches the widget and focus moves as
        // usual.
        return QObject::eventFilter(watched, event);
    }

private:
    Control& control_;
};

} // namespace

Control::Control(Window& window, const ControlSpec& spec, QWidget* widget)
    : window_(window), id_(spec.id), kind_(fromTable(spec.kind)), widget_(widget)
{
    label_.name = canonicalName(spec.name);
    label_.caption = fromTable(spec.caption);
    // Kept apart from label_.caption, so templateCaption() still answers the template's text after
    // setCaption or setLabel change what is shown.
    templateCaption_ = label_.caption;
    if (widget_) {
        widget_->setObjectName(label_.name);
        // The watcher is a child of the widget, so deleting the widget deletes the watcher too,
        // and descriptionWatcher_ then reads null.
        descriptionWatcher_ = new DescriptionWatcher(*this, widget_);
        widget_->installEventFilter(descriptionWatcher_);
    }
}

Control::~Control()
{
    // If the widget went first, the QPointer is null and delete does nothing. Otherwise this keeps
    // a watcher that refers to this control from outliving it on a surviving widget.
    delete descriptionWatcher_.data();
}

void Control::setLabel(const HyperLabel& label)
{
    // The name is saved and put back around the copy, so a label carrying another name cannot
    // change what the control is registered under.
    const QString name = label_.name;
    label_ = label;
    label_.name = name;
    // A null caption leaves the shown caption alone, while an empty non-null one clears it. The
    // call is virtual, so a derived control shows the caption wherever it keeps it.
    if (!label.caption.isNull())
        setCaption(label.caption);
}

void Control::setDescription(const QString& statusText)
{
    label_.description = statusText;
}

void Control::setHelpContext(const QString& keyword)
{
    label_.helpContext = keyword;
}

QString Control::caption() const
{
    return label_.caption;
}

void Control::setCaption(const QString& caption)
{
    label_.caption = caption;
}

QString Control::toolTip() const
{
    return widget_ ? widget_->toolTip() : QString();
}

void Control::setToolTip(const QString& tip)
{
    if (widget_)
        widget_->setToolTip(tip);
}

void Control::enable(bool on)
{
    if (widget_)
        widget_->setEnabled(on);
}

bool Control::isEnabled() const
{
    return widget_ && widget_->isEnabled();
}

void Control::show(bool on)
{
    // The style is kept apart from the widget, because the widget reports itself hidden whenever
    // its window is hidden.
    visibleStyle_ = on;
    if (widget_)
        widget_->setVisible(on);
}

bool Control::isVisible() const
{
    return visibleStyle_;
}

void Control::setFocus()
{
    window_.giveFocus(widget_);
}

bool Control::hasFocus() const
{
    return widget_ && widget_->hasFocus();
}

void Control::setFont(const QFont& font)
{
    if (widget_)
        widget_->setFont(font);
}

void Control::setTextColor(const QColor& color)
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    // All three text roles take the colour, so edits, labels and buttons alike show it.
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget_->setPalette(palette);
}

void Control::setBackground(const QColor& color)
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    widget_->setPalette(palette);
    // Without auto-fill, the widget does not paint its Window colour, and the new background would
    // not show.
    widget_->setAutoFillBackground(true);
}

QRect Control::geometry() const
{
    return widget_ ? widget_->geometry() : QRect();
}

void Control::setGeometry(const QRect& box)
{
    box_ = box;
    if (widget_)
        placeWidget(box);
}

void Control::placeWidget(const QRect& box)
{
    widget_->setGeometry(box);
}

void Control::press() {}

void Control::notify(ControlEventKind kind)
{
    window_.notify(ControlEvent{kind, *this});
}

void Control::runNamedHandler()
{
    Window& window = window_;
    const QString handler = label_.name;
    // The window and the handler name are copied out first, so the lambda touches no member of
    // this control.
    window.guarded(handler, [&window, handler] { window.send(handler.toStdString()); });
}

} // namespace gui
