#include "platform/gui/MessageBox.h"

#include "platform/gui/ErrorDialog.h"
#include "platform/gui/Window.h"

#include <QMessageBox>
#include <QWidget>

namespace gui {

namespace {

BoxResponder& responder()
{
    static BoxResponder function;
    return function;
}

QMessageBox::StandardButtons standardButtons(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok: return QMessageBox::Ok;
    case BoxButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case BoxButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BoxButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case BoxButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None: return QMessageBox::NoIcon;
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    case QMessageBox::Abort: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

} // namespace

TextBox::TextBox(Window* owner, const QString& caption, const QString& text, BoxButtons buttons, BoxIcon icon)
    : owner_(owner), caption_(caption), text_(text), buttons_(buttons), icon_(icon)
{
}

Answer TextBox::show()
{
    if (responder())
        return responder()(*this);
    QWidget* parent = owner_ && owner_->frameWidget() ? owner_->frameWidget()->window() : nullptr;
    QMessageBox box(standardIcon(icon_), caption_, text_, standardButtons(buttons_), parent);
    NestedLoopScope nested;
    return answerOf(box.exec());
}

Answer messageBox(Window* owner, const QString& caption, const QString& text, BoxButtons buttons, BoxIcon icon)
{
    return TextBox(owner, caption, text, buttons, icon).show();
}

BoxResponder setBoxResponder(BoxResponder function)
{
    std::swap(function, responder());
    return function;
}

} // namespace gui
