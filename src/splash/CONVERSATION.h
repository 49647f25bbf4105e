#pragma once

#include "splash/SplashPage.h"

namespace gui {
class FixedBitmap;
}

namespace splash {

// The page of the 31st: the "Faces" picture in a small frameless window, no text, the
// default dialog colours. The picture's control takes the picture's own size, edge
// included, from the page's top left corner. Shown and ended as every start-up page.
class CONVERSATION final : public SplashPage {
    Q_OBJECT

public:
    explicit CONVERSATION(gui::Window* ownerWindow);

    gui::FixedBitmap& picture() const { return *picture_; }

private:
    gui::FixedBitmap* picture_ = nullptr;
};

} // namespace splash
