/*
 * Registers the display control kinds. Both slider kinds make a Slider, and each control keeps its
 * template line's kind.
 */
#include "platform/gui/DisplayControls.h"

#include "platform/gui/Animation.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/FixedBitmap.h"
#include "platform/gui/ProgressBarControl.h"
#include "platform/gui/RichEdit.h"
#include "platform/gui/Slider.h"
#include "platform/gui/TreeView.h"

namespace gui::controlkinds {

// Each add replaces any factory already under that kind, so a second call registers nothing new.
void registerDisplayControls()
{
    add<RichEdit>(kind::RichEdit);
    add<TreeView>(kind::TreeView);
    add<FixedBitmap>(kind::FixedBitmap);
    add<FixedIcon>(kind::FixedIcon);
    add<Animation>(kind::Animation);
    add<Slider>(kind::VerticalSlider);
    add<Slider>(kind::HorizontalSlider);
    add<ProgressBarControl>(kind::ProgressBar);
}

} // namespace gui::controlkinds
