/*
 * Shows a template caption as wrapped plain text in a QLabel, aligned according to the template
 * style, and reports how crowded the template caption is in the control's box.
 */
#include "platform/gui/FixedText.h"

#include "platform/gui/Template.h"
#include "platform/gui/TextFit.h"

#include <QLabel>

namespace gui {

FixedText::FixedText(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new QLabel(parent))
{
    auto* label = static_cast<QLabel*>(widget());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment alignment = Qt::AlignTop;
    // Center wins over Right when both style bits are set, and with neither the text sits left;
    // the text is always at the top.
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

double FixedText::textCrowding() const
{
    auto* label = static_cast<QLabel*>(widget());
    if (!label)
        return 0;
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Measures the template caption rather than the one shown, with the label's own alignment and
    // wrapping, so a caption set at run time leaves the result unchanged.
    return gui::textCrowding(label->fontMetrics(), box().size(), flags, templateCaption());
}

} // namespace gui
