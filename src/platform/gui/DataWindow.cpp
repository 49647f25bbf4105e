#include "platform/gui/DataWindow.h"

#include "platform/gui/KeysAndActivation.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/Template.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace gui {

namespace {

// A child window of the frame: Tab and Shift+Tab move among its controls and those of the
// frame's toolbar on show, round and round, and never into another child.
class ChildFrame final : public QMdiSubWindow {
public:
    explicit ChildFrame(ShellWindow& frame) : frame_(&frame) {}

protected:
    bool focusNextPrevChild(bool next) override
    {
        return frame_ ? keys::moveFocusInFrame(*frame_, next) : QMdiSubWindow::focusNextPrevChild(next);
    }

private:
    QPointer<ShellWindow> frame_;
};

} // namespace

DataWindow::DataWindow(Window* owner, const Template& windowTemplate)
    : Window(Flavour::Data, owner, &windowTemplate)
{
}

DataWindow::DataWindow(Window* owner, std::string_view templateName)
    : DataWindow(owner, templates::get(templateName))
{
}

void DataWindow::makeWidgets()
{
    const Template& t = *windowTemplate();
    const DialogUnits units(t.qfont());
    const QSize clientSize = units.size(t.width, t.height);
    const QPoint placed(units.x(t.x), units.y(t.y));

    if (auto* frame = dynamic_cast<ShellWindow*>(owner())) {
        frame->build();
        auto* surface = new QWidget;
        surface->resize(clientSize);
        auto* sub = new ChildFrame(*frame);
        sub->setWidget(surface);
        frame->mdiArea()->addSubWindow(sub);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowIcon(QIcon());
        const QMargins margins = sub->contentsMargins();
        sub->resize(clientSize.grownBy(margins));
        if (!placed.isNull())
            sub->move(placed);
        sub->hide();
        setSurface(surface, sub);
        frame->addChild(*this);
        return;
    }
    if ((t.style & style::Child) && owner()) {
        owner()->build();
        auto* surface = new QWidget(owner()->surface());
        surface->resize(clientSize);
        surface->move(placed);
        surface->hide();
        setSurface(surface, surface);
        return;
    }
    QWidget* parent = topLevelParent();
    Qt::WindowFlags flags = Qt::Window;
    if (t.style & style::NoCaption)
        flags |= Qt::FramelessWindowHint;
    else if (t.style & style::NoSystemMenu) // a caption without the system menu and its buttons
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    auto* surface = new QWidget(parent, flags);
    surface->resize(clientSize);
    // Placed from its owner's origin, or from the screen's for a window the application owns.
    if (parent && owner())
        surface->move(parent->pos() + placed);
    else
        surface->move(placed);
    setSurface(surface, surface);
}

} // namespace gui
