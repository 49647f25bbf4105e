/*
 * Hosts the browser control inside a vertical layout with no margins and no spacing, so the
 * control fills its container. It also registers the control kind under kWebBrowserKind.
 */
#include "sources/WebBrowserHost.h"

#include "platform/gui/ControlKinds.h"
#include "platform/gui/KeysAndActivation.h"
#include "platform/web/BrowserControl.h"
#include "platform/web/BrowserControlFactory.h"

#include <QVBoxLayout>

namespace sources {

namespace {

QWidget* makeContainer(QWidget* parent)
{
    auto* container = new QWidget(parent);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return container;
}

} // namespace

// makeContainer runs as the base is built, so widget() is already the laid-out container when
// browser_ is created as its child and added to the layout.
WebBrowserHost::WebBrowserHost(gui::Window& window, const gui::ControlSpec& spec, QWidget* parent)
    : gui::Control(window, spec, makeContainer(parent))
    , browser_(web::createBrowserControl(widget()))
{
    browser_->setObjectName(QStringLiteral("HTML"));
    widget()->layout()->addWidget(browser_);
    gui::keys::keepReturn(widget()); // Return on a page is the page's
}

void registerWebBrowserKind()
{
    // The check lets a repeated call pass without adding the kind a second time.
    if (!gui::controlkinds::has(kWebBrowserKind))
        gui::controlkinds::add<WebBrowserHost>(kWebBrowserKind);
}

} // namespace sources
