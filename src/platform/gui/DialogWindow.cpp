#include "platform/gui/DialogWindow.h"

#include "platform/gui/ErrorDialog.h"
#include "platform/gui/Template.h"

#include <QDialog>
#include <QPointer>

#include <algorithm>

namespace gui {

namespace {

std::vector<DialogWindow*>& modalWindows()
{
    static std::vector<DialogWindow*> stack;
    return stack;
}

std::function<void(DialogWindow&)>& modalStartedHook()
{
    static std::function<void(DialogWindow&)> hook;
    return hook;
}

// The dialog widget: Escape and the close box end the window as the close box does.
class DialogSurface final : public QDialog {
public:
    DialogSurface(QWidget* parent, Qt::WindowFlags flags, DialogWindow& window)
        : QDialog(parent, flags), window_(&window)
    {
    }
    void reject() override
    {
        if (window_)
            window_->guarded(QStringLiteral("close box"), [this] { window_->endWindow(); });
    }

private:
    QPointer<DialogWindow> window_;
};

} // namespace

DialogWindow::DialogWindow(Window* owner, const Template& windowTemplate, Modality modality)
    : Window(Flavour::Dialog, owner, &windowTemplate), modality_(modality)
{
}

DialogWindow::DialogWindow(Window* owner, std::string_view templateName, Modality modality)
    : DialogWindow(owner, templates::get(templateName), modality)
{
}

std::vector<DialogWindow*> DialogWindow::modalStack()
{
    return modalWindows();
}

std::function<void(DialogWindow&)> DialogWindow::setModalStartedHook(std::function<void(DialogWindow&)> hook)
{
    std::swap(hook, modalStartedHook());
    return hook;
}

void DialogWindow::makeWidgets()
{
    const Template& t = *windowTemplate();
    const DialogUnits units(t.qfont());
    QWidget* parent = topLevelParent();
    // A dialog frame: a caption with the system menu and the close box (none when the template
    // says the dialog has no system menu), and no buttons to minimise or maximise (the window
    // manager offers only what the flags name).
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!(t.style & style::NoSystemMenu))
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (t.style & style::NoCaption)
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    auto* surface = new DialogSurface(parent, flags, *this);
    surface->setModal(false);
    surface->resize(units.size(t.width, t.height));
    const QPoint placed(units.x(t.x), units.y(t.y));
    surface->move(parent && owner() ? parent->pos() + placed : placed); // from the screen's origin for the application's
    setSurface(surface, surface);
}

void DialogWindow::show(ShowState state)
{
    if (isDestroyed())
        return;
    build();
    fitToText();
    // A dialog frame keeps the size its template and font give it: the window manager offers
    // no resizing and no maximising.
    if (!(windowTemplate()->style & style::Resizable))
        surface()->setFixedSize(surface()->size());
    if (!isModal()) {
        Window::show(state);
        return;
    }
    if (running_)
        return;
    auto* dialog = static_cast<QDialog*>(surface());
    running_ = true;
    modalWindows().push_back(this);
    QPointer<DialogWindow> self(this);
    enterBusy();
    if (modalStartedHook())
        modalStartedHook()(*this);
    {
        NestedLoopScope nested;
        if (!ended_) {
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->exec();
        }
    }
    auto& stack = modalWindows();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (self) {
        running_ = false;
        leaveBusy();
    }
}

void DialogWindow::endDialog(int result)
{
    if (ended_)
        return;
    ended_ = true;
    result_ = result;
    if (running_ && surface())
        static_cast<QDialog*>(surface())->done(result);
    destroy();
}

void DialogWindow::leaveLists()
{
    // A modal loop still waiting for the dialog returns.
    if (running_ && surface()) {
        ended_ = true;
        static_cast<QDialog*>(surface())->done(result_);
    }
    Window::leaveLists();
}

DataDialog::DataDialog(Window* owner, const Template& windowTemplate, Modality modality)
    : DialogWindow(owner, windowTemplate, modality)
{
}

DataDialog::DataDialog(Window* owner, std::string_view templateName, Modality modality)
    : DialogWindow(owner, templateName, modality)
{
}

} // namespace gui
