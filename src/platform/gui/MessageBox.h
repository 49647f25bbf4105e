#pragma once

#include <QString>

#include <functional>

namespace gui {

class Window;

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class BoxIcon { None, Stop, Question, Warning, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Ignore, Abort };

// A text box (message box): caption, text, buttons and icon, shown modally above its owner
// (nullptr: no owner). Tests answer it in advance (see setBoxResponder).
class TextBox {
public:
    TextBox(Window* owner, const QString& caption, const QString& text,
            BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None);

    void setButtons(BoxButtons buttons) { buttons_ = buttons; }
    void setIcon(BoxIcon icon) { icon_ = icon; }
    // Shows the box and answers the button the reader pressed.
    Answer show();

    Window* owner() const { return owner_; }
    const QString& caption() const { return caption_; }
    const QString& text() const { return text_; }
    BoxButtons buttons() const { return buttons_; }
    BoxIcon icon() const { return icon_; }

private:
    Window* owner_;
    QString caption_;
    QString text_;
    BoxButtons buttons_;
    BoxIcon icon_;
};

// Shows a text box and answers the button pressed.
Answer messageBox(Window* owner, const QString& caption, const QString& text,
                  BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None);

// Tests: answers every box in place of the reader; an empty function shows real boxes again.
using BoxResponder = std::function<Answer(const TextBox&)>;
BoxResponder setBoxResponder(BoxResponder responder);

} // namespace gui
