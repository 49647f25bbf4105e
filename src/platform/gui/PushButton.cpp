#include "platform/gui/PushButton.h"

#include "platform/gui/Template.h"
#include "platform/gui/TextFit.h"
#include "platform/gui/Window.h"

#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>

namespace gui {

namespace {
QPushButton* button(QWidget* widget)
{
    return static_cast<QPushButton*>(widget);
}
} // namespace

PushButton::PushButton(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QPushButton(parent))
{
    QPushButton* b = button(widget());
    b->setAutoDefault(false);
    setDefault(spec.style & style::DefaultButton);
    QObject::connect(b, &QPushButton::clicked, b, [this] { runNamedHandler(); });
}

PushButton::~PushButton() = default;

QString PushButton::caption() const
{
    return widget() ? button(widget())->text() : Control::caption();
}

void PushButton::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    if (!widget())
        return;
    button(widget())->setText(caption);
    updateMnemonic();
}

void PushButton::updateMnemonic()
{
    // The mnemonic is served by a shortcut on the surface the button lies on (the button's own
    // would stop working while the button is hidden). It answers while the window the surface
    // shows in is the active one, wherever the focus is in it (on a tab bar above a page, say),
    // and only while the surface is on show: a page whose tab is not chosen keeps its keys to
    // itself. In a child window of the frame, the focus must be in that child.
    QPushButton* b = button(widget());
    b->setShortcut(QKeySequence());
    delete mnemonic_;
    mnemonic_ = nullptr;
    const QKeySequence key = QKeySequence::mnemonic(b->text());
    if (key.isEmpty())
        return;
    mnemonic_ = new QShortcut(key, b->parentWidget());
    mnemonic_->setContext(Qt::WindowShortcut);
    auto run = [this] {
        if (widget() && widget()->isEnabled())
            press();
    };
    QObject::connect(mnemonic_, &QShortcut::activated, b, run);
    QObject::connect(mnemonic_, &QShortcut::activatedAmbiguously, b, run);
}

void PushButton::press()
{
    runNamedHandler();
}

double PushButton::textCrowding() const
{
    QPushButton* b = button(widget());
    if (!b || templateCaption().isEmpty())
        return 0;
    // The caption stands inside the button's frame with the style's margin around it.
    QStyleOptionButton option;
    option.initFrom(b);
    const QSize text = b->fontMetrics().size(Qt::TextShowMnemonic, templateCaption());
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b);
    const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
    return crowding(QSize(text.width() + margin + 2 * frame, text.height() + 2 * frame), box().size());
}

void PushButton::setDefault(bool on)
{
    default_ = on;
    if (widget())
        button(widget())->setDefault(on);
}

} // namespace gui
