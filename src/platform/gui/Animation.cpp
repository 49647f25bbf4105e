/*
 * Wraps an AnimationWidget as a template control: the constructor makes the widget, applies the
 * two style flags and opens the caption's clip, and each method forwards to the widget.
 */
#include "platform/gui/Animation.h"

#include "platform/gui/AnimationWidget.h"
#include "platform/gui/DisplayControls.h"
#include "platform/gui/Names.h"
#include "platform/gui/Template.h"

namespace gui {

Animation::Animation(Window& window, const ControlSpec& spec, QWidget* parent)
    : Control(window, spec, new AnimationWidget(parent))
{
    animation()->setCentred(spec.style & style::Centred);
    animation()->setTransparent(spec.style & style::Transparent);
    // The answer of open() is not used here; a clip that is not found leaves the control blank.
    if (!spec.caption.empty())
        open(fromTable(spec.caption));
}

AnimationWidget* Animation::animation() const
{
    return static_cast<AnimationWidget*>(widget());
}

bool Animation::open(const QString& clipName)
{
    // Each forwarder checks widget() first and answers false or 0 when there is none.
    return animation() && animation()->open(clipName);
}

void Animation::play()
{
    if (animation())
        animation()->play();
}

void Animation::stop()
{
    if (animation())
        animation()->stop();
}

bool Animation::isPlaying() const
{
    return animation() && animation()->isPlaying();
}

int Animation::frameCount() const
{
    return animation() ? animation()->frameCount() : 0;
}

int Animation::currentFrame() const
{
    return animation() ? animation()->currentFrame() : 0;
}

} // namespace gui
