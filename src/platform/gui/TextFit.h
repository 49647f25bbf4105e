#pragma once

class QAbstractButton;
class QFontMetrics;
class QSize;
class QString;

namespace gui {

// Measures for Control::textCrowding: how much a box must grow, across and down alike, to
// hold what a control shows. 1 or less: it holds it now.

// For a rectangle of the size NEEDED. A box without area holds nothing worth growing for: 0.
double crowding(const QSize& needed, const QSize& box);

// For TEXT drawn with FLAGS (alignment, word wrap): the least growth at which the text, wrapped
// at the grown width where it wraps, fits the grown box.
double textCrowding(const QFontMetrics& metrics, const QSize& box, int flags, const QString& text);

// For a check box or a radio button (RADIO) with CAPTION: its indicator, the spacing and the
// caption.
double indicatorButtonCrowding(const QAbstractButton& button, bool radio, const QString& caption, const QSize& box);

} // namespace gui
