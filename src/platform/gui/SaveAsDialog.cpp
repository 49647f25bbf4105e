/*
 * Shows the Save As file dialog, or, once a responder function is set, asks that function for the
 * name and shows nothing. show() keeps the answer in fileName_ and returns whether it is
 * non-empty, so an empty answer counts as a cancel.
 */
#include "platform/gui/SaveAsDialog.h"

#include "platform/gui/ErrorDialog.h"
#include "platform/gui/Window.h"

#include <QFileDialog>
#include <QWidget>

namespace gui {

namespace {
SaveAsResponder& responder()
{
    // Created on first use and empty until setSaveAsResponder stores a function.
    static SaveAsResponder function;
    return function;
}
} // namespace

SaveAsDialog::SaveAsDialog(Window* owner, const QString& caption, const QString& initialName)
    : owner_(owner), caption_(caption), initialName_(initialName)
{
}

bool SaveAsDialog::show()
{
    if (responder()) {
        fileName_ = responder()(*this);
        return !fileName_.isEmpty();
    }
    QWidget* parent = owner_ && owner_->frameWidget() ? owner_->frameWidget()->window() : nullptr;
    QFileDialog dialog(parent, caption_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A pattern ("*.TXT") filters the folder's files; a name is offered as the file name.
    if (initialName_.contains(QLatin1Char('*')) || initialName_.contains(QLatin1Char('?')))
        dialog.setNameFilters({initialName_, QStringLiteral("*")});
    else if (!initialName_.isEmpty())
        dialog.selectFile(initialName_);
    NestedLoopScope nested;
    // A cancel clears fileName_, so fileName() never returns the name from an earlier show().
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        fileName_.clear();
        return false;
    }
    fileName_ = dialog.selectedFiles().constFirst();
    return !fileName_.isEmpty();
}

SaveAsResponder setSaveAsResponder(SaveAsResponder function)
{
    // The swap hands back the previous responder, so a caller can restore it by passing it back
    // in.
    std::swap(function, responder());
    return function;
}

} // namespace gui
