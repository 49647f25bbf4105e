#include "platform/gui/MessageBox.h"

#include "platform/gui/ErrorDialog.h"
#include "platform/gui/Window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

// The width a window needs for CAPTION to show whole in its title bar, the window's text being in
// FONT.
int captionBarWidth(const QString& caption, const QFont& font)
{
    // The caption in bold, a little larger than the text of the window, with the room of five
    // square buttons of the title bar's height (the icon, minimise, maximise, close and a spare)
    // and the bar's margins.
    QFont bold = font;
    bold.setBold(true);
    if (bold.pointSizeF() > 0)
        bold.setPointSizeF(bold.pointSizeF() * 1.1);
    const QFontMetrics metrics(bold);
    constexpr int kButtons = 5;
    constexpr int kMargins = 24;
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + kButtons * button + kMargins;
}

// A message box as wide as its caption needs: the window manager writes the caption in the title
// bar in a bold face, between the window's icon and its buttons, and cuts what does not fit.
//
// The box sizes itself for its text when it is shown and whenever its layout changes. The room for
// the caption goes into that size (as the least width of its row of buttons), so the box has its
// final size once, before the window manager maps it. A box that took one size and then another
// gets the window system's notes of the first after it is mapped; growing again from that stale
// size sends a stale position too, which left the box at the screen's top left corner.
class TitledMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::WindowTitleChange:
            roomForCaption();
            break;
        default:
            break;
        }
        const bool result = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show: // placed over its owner for the narrower size: keep it centred there
            widenForCaption(true);
            break;
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::WindowTitleChange:
            widenForCaption(false);
            break;
        default:
            break;
        }
        return result;
    }

private:
    // The width the caption needs, within the screen.
    int captionWidth() const
    {
        // The window manager's border takes a few pixels on each side.
        return std::min(captionBarWidth(windowTitle(), font()), availableArea().width() - kBorders);
    }

    // Makes the box's own sizing come out wide enough for the caption.
    void roomForCaption()
    {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (!buttons || !layout())
            return;
        const QMargins margins = layout()->contentsMargins();
        buttons->setMinimumWidth(std::max(0, captionWidth() - margins.left() - margins.right()));
    }

    // Grows the box to the caption's width where its own sizing stopped short of it (it stops at a
    // share of the screen).
    void widenForCaption(bool recentre)
    {
        if (!isVisible() || !layout())
            return;
        const QRect area = availableArea();
        const int wanted = captionWidth();
        const int growth = wanted - width();
        if (growth <= 0)
            return;
        layout()->activate();
        const int height = std::max(this->height(), layout()->hasHeightForWidth()
                                                        ? layout()->totalHeightForWidth(wanted)
                                                        : layout()->totalMinimumSize().height());
        setFixedSize(wanted, height);
        if (recentre && !area.isEmpty()) {
            const int left = std::clamp(x() - growth / 2, area.left(), std::max(area.left(), area.right() + 1 - wanted - kBorders));
            move(left, y());
        }
    }

    QRect availableArea() const
    {
        const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
        return target ? target->availableGeometry() : QRect(QPoint(), size());
    }

    static constexpr int kBorders = 16;
};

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
    TitledMessageBox box(standardIcon(icon_), caption_, text_, standardButtons(buttons_), parent);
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
