/*
 * Measures a caption in its widget's font and widens a left-aligned label whose box is too narrow
 * toward the page's right edge.
 */
#include "splash/OneLineText.h"

#include "platform/gui/FixedText.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace splash {

int textWidth(const gui::FixedText& text)
{
    const QWidget* widget = text.widget();
    if (!widget)
        return 0;
    return QFontMetrics(widget->font()).horizontalAdvance(text.caption());
}

void keepOnOneLine(gui::FixedText& text, int pageWidth)
{
    auto* label = qobject_cast<QLabel*>(text.widget());
    if (!label)
        return;
    label->setWordWrap(false);
    if (label->alignment() & (Qt::AlignRight | Qt::AlignHCenter))
        return;
    QRect box = text.geometry();
    const int needed = textWidth(text);
    // Example: box left 20, width 100, caption needing 150 on a 200-wide page gives max(100,
    // min(150, 180)) = 150. A caption needing 300 gives 180. The box never shrinks.
    if (needed > box.width() && box.left() + needed > box.right()) {
        box.setWidth(std::max(box.width(), std::min(needed, pageWidth - box.left())));
        text.setGeometry(box);
    }
}

} // namespace splash
