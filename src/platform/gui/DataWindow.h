#pragma once

#include "platform/gui/Window.h"

namespace gui {

// A data window built from a template. Where it lives follows its owner and template:
// owned by the frame it is an MDI child of the frame; built from a page template
// (style::Child) it lives inside its owner (a tab page, appended to a tab control); else it is
// a top-level window above its owner (or on its own when the application owns it).
class DataWindow : public Window {
    Q_OBJECT

public:
    DataWindow(Window* owner, const Template& windowTemplate);
    DataWindow(Window* owner, std::string_view templateName);

protected:
    void makeWidgets() override;
};

} // namespace gui
