#pragma once

#include <QString>

#include <functional>

namespace gui {

class Window;

// The Save As file dialog: caption and initial file name ("*.TXT"); show() answers true with
// the chosen name, false when the reader cancelled (or chose no name). Tests answer it in
// advance (see setSaveAsResponder).
class SaveAsDialog {
public:
    SaveAsDialog(Window* owner, const QString& caption, const QString& initialName);

    bool show();
    const QString& fileName() const { return fileName_; }

    Window* owner() const { return owner_; }
    const QString& caption() const { return caption_; }
    const QString& initialName() const { return initialName_; }

private:
    Window* owner_;
    QString caption_;
    QString initialName_;
    QString fileName_;
};

// Tests: answers every Save As dialog with a name ("" for a cancel); an empty function shows
// real dialogs again.
using SaveAsResponder = std::function<QString(const SaveAsDialog&)>;
SaveAsResponder setSaveAsResponder(SaveAsResponder responder);

} // namespace gui
