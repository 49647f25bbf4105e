#include "platform/gui/FixedText.h"

#include "platform/gui/Template.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace gui {

QFont fittedFont(const QFont& font, const QRect& box, int flags, const QString& text)
{
    const auto fits = [&](const QFont& candidate) {
        const QRect needed = QFontMetrics(candidate).boundingRect(box, flags, text);
        return needed.height() <= box.height() && needed.width() <= box.width();
    };
    if (text.isEmpty() || box.isEmpty() || fits(font))
        return font;
    const bool inPoints = font.pointSizeF() > 0;
    const double full = inPoints ? font.pointSizeF() : font.pixelSize();
    QFont smaller = font;
    for (double size = full * 0.95; size >= full * 0.75; size -= full * 0.05) {
        if (inPoints)
            smaller.setPointSizeF(size);
        else
            smaller.setPixelSize(static_cast<int>(size));
        if (fits(smaller))
            return smaller;
    }
    return smaller;
}

namespace {

// A label that draws its text in the fitted font when the text does not fit at its own.
class FittingLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QRect box = contentsRect();
        const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        const QFont fitted = fittedFont(font(), box, flags, text());
        if (fitted == font()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setFont(fitted);
        style()->drawItemText(&painter, box, flags, palette(), isEnabled(), text(), foregroundRole());
    }
};

} // namespace

FixedText::FixedText(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new FittingLabel(parent))
{
    auto* label = static_cast<QLabel*>(widget());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment alignment = Qt::AlignTop;
    if (spec.style & style::Center)
        alignment |= Qt::AlignHCenter;
    else if (spec.style & style::Right)
        alignment |= Qt::AlignRight;
    else
        alignment |= Qt::AlignLeft;
    label->setAlignment(alignment);
}

QString FixedText::caption() const
{
    auto* label = static_cast<QLabel*>(widget());
    return label ? label->text() : Control::caption();
}

void FixedText::setCaption(const QString& caption)
{
    Control::setCaption(caption);
    if (auto* label = static_cast<QLabel*>(widget()))
        label->setText(caption);
}

} // namespace gui
