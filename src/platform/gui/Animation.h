#pragma once

#include "platform/gui/Control.h"

namespace gui {

class AnimationWidget;

// An animation control (see AnimationWidget for clips). The template's caption, when not
// empty, names the clip opened at once; style::Centred and style::Transparent as the widget's.
class Animation final : public Control {
public:
    Animation(Window& window, const ControlSpec& spec, QWidget* parent);

    bool open(const QString& clipName);
    void play();
    void stop();
    bool isPlaying() const;
    int frameCount() const;
    int currentFrame() const;

    AnimationWidget* animation() const;
};

} // namespace gui
