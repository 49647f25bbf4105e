#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace gui {

class Timer;

// The widget of an animation: plays a clip of equal frames over and over on the program's
// clock (gui::Timer), or stands on a frame. The Animation control shows one; a window may also
// put one where no template reaches (a toolbar).
//
// A clip is a resource of kind Clip (see Resources): one image holding its frames side by side,
// each as wide as the image is high; its rate is the PNG text "FramesPerSecond" (10 when the
// clip does not say). A transparent control leaves out the colour of the first frame's top
// left pixel, so the clip's plain background takes the colour behind the control; a centred
// control draws its frames in the middle of the control, else in its top left corner.
class AnimationWidget : public QWidget {
    Q_OBJECT

public:
    explicit AnimationWidget(QWidget* parent = nullptr);
    ~AnimationWidget() override;

    void setCentred(bool centred);
    void setTransparent(bool transparent);

    // Loads a clip by name (or number); a missing clip is reported as Resources says and
    // leaves the control blank. Stops any playing and shows the first frame.
    bool open(const QString& clipName);

    void play();
    void stop();
    bool isPlaying() const;

    int frameCount() const { return static_cast<int>(m_frames.size()); }
    int currentFrame() const { return m_current; } // from 0
    int frameInterval() const; // milliseconds

    // Shows the next frame, after the last the first; the timer does this while playing.
    void advance();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildFrames();

    QImage m_clip;
    int m_framesPerSecond = 10;
    QList<QPixmap> m_frames;
    int m_current = 0;
    bool m_centred = false;
    bool m_transparent = false;
    std::unique_ptr<Timer> m_timer;
};

} // namespace gui
