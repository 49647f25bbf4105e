#pragma once
// The control of a window template that hosts the web-browser control (kind "WebBrowser"):
// a container whose one child, the browser control, always fills it. The browser control
// comes from web::createBrowserControl, so tests get a fake one.

#include "platform/gui/Control.h"

#include <string_view>

namespace web {
class BrowserControl;
}

namespace sources {

inline constexpr std::string_view kWebBrowserKind = "WebBrowser";

class WebBrowserHost final : public gui::Control {
public:
    WebBrowserHost(gui::Window& window, const gui::ControlSpec& spec, QWidget* parent);

    web::BrowserControl& browser() const { return *browser_; }

private:
    web::BrowserControl* browser_;
};

// Registers the kind (idempotent).
void registerWebBrowserKind();

} // namespace sources
