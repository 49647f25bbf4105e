#pragma once

#include "splash/SplashPage.h"

namespace gui {
class FixedBitmap;
class FixedText;
class GroupBox;
} // namespace gui

namespace splash {

// The welcome page of the first run: a greeting in 12 and 10 points, five lines on what the
// program does, a pointer to the help and a plea for patience, in the template's 8-point
// font and the default dialog colours, and the "Faces" picture in the place of the hidden
// frame FRAMEONLY. Shown and ended as every start-up page.
class FIRST final : public SplashPage {
    Q_OBJECT

public:
    explicit FIRST(gui::Window* ownerWindow);

    // Fits the picture, edge included, to the frame's place and size.
    void POSTINIT() override;

private:
    gui::FixedBitmap* picture_ = nullptr;
    gui::GroupBox* frame_ = nullptr;
};

} // namespace splash
