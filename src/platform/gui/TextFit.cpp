/*
 * Works out how much a box must grow, by one factor across and down alike, to hold a rectangle, a
 * laid-out text or a check box's or radio button's caption. crowding takes the larger of the two
 * size ratios. textCrowding searches for the least growth at which the text's bounding rectangle
 * fits the grown box. indicatorButtonCrowding adds up the style's indicator and spacing metrics
 * and the caption's size, then hands the total to crowding.
 */
#include "platform/gui/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace gui {

double crowding(const QSize& needed, const QSize& box)
{
    if (box.width() <= 0 || box.height() <= 0)
        return 0;
    // The worse of the two directions decides: needing 120x20 in a 100x25 box gives max(1.2, 0.8)
    // = 1.2.
    return std::max(static_cast<double>(needed.width()) / box.width(),
                    static_cast<double>(needed.height()) / box.height());
}

double textCrowding(const QFontMetrics& metrics, const QSize& box, int flags, const QString& text)
{
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0)
        return 0;
    // The grown box is rounded down to whole pixels. It fits when the text laid out in it with the
    // same flags needs no more than that either way.
    const auto fits = [&](double growth) {
        const QSize grown(static_cast<int>(std::floor(box.width() * growth)),
                          static_cast<int>(std::floor(box.height() * growth)));
        const QRect needed = metrics.boundingRect(QRect(QPoint(), grown), flags, text);
        return needed.width() <= grown.width() && needed.height() <= grown.height();
    };
    if (fits(1.0))
        return 1.0;
    // Wrapping makes the need a step function of the width: search for the least growth.
    constexpr double kMost = 8.0;
    double low = 1.0;
    double high = 1.25;
    // The upper bound grows by quarters (1.25, 1.5625, 1.95 and so on) until it fits or reaches
    // kMost; low keeps the last growth that failed.
    while (!fits(high) && high < kMost) {
        low = high;
        high *= 1.25;
    }
    // Past kMost the loop stops at about 9.31, and text that still does not fit gets that bound
    // without a search.
    if (!fits(high))
        return high;
    // Fourteen halvings keep low failing and high fitting, narrowing the gap to a 16384th of its
    // start; high is returned, so the answer is a growth that was seen to fit.
    for (int step = 0; step < 14; ++step) {
        const double middle = (low + high) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle;
    }
    return high;
}

double indicatorButtonCrowding(const QAbstractButton& button, bool radio, const QString& caption, const QSize& box)
{
    if (caption.isEmpty())
        return 0;
    // The caption stands right of the indicator and the spacing; a line of text or the
    // indicator, whichever is taller, must fit down.
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    const int indicatorWidth =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, &button);
    const int indicatorHeight =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option, &button);
    const int spacing =
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &option, &button);
    // With TextShowMnemonic an ampersand marking a mnemonic is drawn as an underline, not measured
    // as a character.
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, caption);
    return crowding(QSize(indicatorWidth + spacing + text.width(), std::max(indicatorHeight, text.height())), box);
}

} // namespace gui
