/*
 * Cuts a clip image into square frames and steps through them on a Timer. open() loads the image
 * and its rate, and rebuildFrames() slices it, clearing the background colour when the control is
 * transparent. play() makes a timer whose callback calls advance(). Any rebuild goes back to frame
 * 0.
 */
#include "platform/gui/AnimationWidget.h"

#include "platform/gui/Resources.h"
#include "platform/gui/Timer.h"

#include <QPainter>

#include <algorithm>

namespace gui {

namespace {

constexpr int kDefaultFramesPerSecond = 10;
constexpr int kMaxFramesPerSecond = 100;

} // namespace

AnimationWidget::AnimationWidget(QWidget* parent)
    : QWidget(parent)
{
}

AnimationWidget::~AnimationWidget() = default;

void AnimationWidget::setCentred(bool centred)
{
    m_centred = centred;
    update();
}

void AnimationWidget::setTransparent(bool transparent)
{
    m_transparent = transparent;
    rebuildFrames();
}

bool AnimationWidget::open(const QString& clipName)
{
    stop();
    // The old clip is dropped first, so a name with no path leaves an empty image and therefore no
    // frames.
    m_clip = QImage();
    const QString path = Resources::path(Resources::Kind::Clip, clipName);
    if (!path.isEmpty())
        m_clip = QImage(path);
    bool ok = false;
    const int rate = m_clip.text(QStringLiteral("FramesPerSecond")).toInt(&ok);
    // A stated rate is capped at 100: "25" gives 25, "500" gives 100, and a missing, zero or
    // unreadable rate gives 10.
    m_framesPerSecond = ok && rate > 0 ? std::min(rate, kMaxFramesPerSecond)
                                       : kDefaultFramesPerSecond;
    rebuildFrames();
    if (m_frames.isEmpty()) {
        Resources::reportMissing(Resources::Kind::Clip, clipName);
        return false;
    }
    return true;
}

void AnimationWidget::play()
{
    // A single frame has nothing to cycle through, so no timer is made for it.
    if (m_frames.size() < 2 || isPlaying())
        return;
    m_timer = std::make_unique<Timer>(frameInterval(), false, [this] { advance(); });
    m_timer->start();
}

void AnimationWidget::stop()
{
    m_timer.reset();
}

bool AnimationWidget::isPlaying() const
{
    return m_timer && m_timer->isActive();
}

int AnimationWidget::frameInterval() const
{
    // The rate lies between 1 and 100, so the interval lies between 10 and 1000 ms; 25 frames per
    // second give 40 ms.
    return 1000 / m_framesPerSecond;
}

void AnimationWidget::advance()
{
    if (m_frames.isEmpty())
        return;
    m_current = (m_current + 1) % m_frames.size();
    update();
}

QSize AnimationWidget::sizeHint() const
{
    return m_frames.isEmpty() ? QSize(32, 32) : m_frames.front().size();
}

void AnimationWidget::paintEvent(QPaintEvent*)
{
    if (m_frames.isEmpty())
        return;
    const QPixmap& frame = m_frames.at(m_current);
    QPoint at(0, 0);
    if (m_centred)
        at = QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2);
    QPainter(this).drawPixmap(at, frame);
}

void AnimationWidget::rebuildFrames()
{
    m_frames.clear();
    m_current = 0;
    const int side = m_clip.height();
    if (side > 0) {
        QImage clip = m_clip.convertToFormat(QImage::Format_ARGB32);
        if (m_transparent) {
            const QRgb background = clip.pixel(0, 0);
            for (int y = 0; y < clip.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(clip.scanLine(y));
                for (int x = 0; x < clip.width(); ++x)
                    if (line[x] == background)
                        line[x] = qRgba(0, 0, 0, 0);
            }
        }
        // Frames are squares of the image's height: a 96x32 clip gives frames at x 0, 32 and 64,
        // and a 100-wide one drops its last 4 columns.
        for (int x = 0; x + side <= clip.width(); x += side)
            m_frames.append(QPixmap::fromImage(clip.copy(x, 0, side, side)));
    }
    update();
}

} // namespace gui
