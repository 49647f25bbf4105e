#pragma once
// What a menu bar shows on a real display: which of its titles the screen shows highlighted
// (drawn in the highlight's colour, as the title of an open popup is), read from a grab of the
// screen, not from the bar's own state.

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

namespace testsupport {

// The share of the pixels of RECT in PICTURE that have the colour WANTED, give or take a little.
inline double shareOfColour(const QImage& picture, const QRect& rect, const QColor& wanted)
{
    int matching = 0;
    int all = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            ++all;
            if (std::abs(colour.red() - wanted.red()) + std::abs(colour.green() - wanted.green())
                    + std::abs(colour.blue() - wanted.blue()) < 24)
                ++matching;
        }
    return all ? static_cast<double>(matching) / all : 0;
}

// The bar as the screen shows it.
inline QImage menuBarOnScreen(const QMenuBar& bar)
{
    const QPoint at = bar.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), bar.width(), bar.height()).toImage();
}

// Whether the screen shows TITLE highlighted (most of its box in the highlight's colour) and no
// other title of the bar (none of theirs in it); with no title, whether it shows none.
inline bool showsHighlightedOnly(const QMenuBar& bar, const QAction* title)
{
    const QImage shot = menuBarOnScreen(bar);
    const QColor highlight = bar.palette().color(QPalette::Active, QPalette::Highlight);
    for (QAction* each : bar.actions()) {
        const double share = shareOfColour(shot, bar.actionGeometry(each).adjusted(2, 2, -2, -2), highlight);
        if (each == title ? share < 0.5 : share > 0.05)
            return false;
    }
    return true;
}

// The bar's title with that text (its mnemonic marked), or nullptr.
inline QAction* titleOf(const QMenuBar& bar, const QString& text)
{
    for (QAction* action : bar.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Notes whether a widget has painted since the pointer last left it: what the screen shows of the
// widget after the pointer left is what it shows once that paint is done.
class PaintedSinceLeave final : public QObject {
public:
    explicit PaintedSinceLeave(QWidget& widget) { widget.installEventFilter(this); }
    bool painted() const { return painted_; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Leave)
            painted_ = false;
        else if (event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    bool painted_ = false;
};

// Whether the bar holds the keys on the title with that text, with no popup open, and the screen
// shows it so.
inline bool holdsOnScreen(const QMenuBar& bar, const QString& text)
{
    QAction* held = titleOf(bar, text);
    return held && !QApplication::activePopupWidget() && bar.hasFocus() && bar.activeAction() == held
        && showsHighlightedOnly(bar, held);
}

} // namespace testsupport
