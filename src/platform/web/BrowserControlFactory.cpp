/*
 * Keeps the factory in a function-local static built on first use. An empty factory tests false,
 * which makes the engine's control.
 */
#include "platform/web/BrowserControlFactory.h"

#include "platform/web/WebEngineBrowserControl.h"

#include <utility>

namespace web {

namespace {

BrowserControlFactory& factoryInPlace()
{
    static BrowserControlFactory factory;
    return factory;
}

} // namespace

BrowserControl* createBrowserControl(QWidget* parent)
{
    if (const auto& factory = factoryInPlace())
        return factory(parent);
    return new WebEngineBrowserControl(parent);
}

BrowserControlFactory setBrowserControlFactory(BrowserControlFactory factory)
{
    // std::exchange stores the new factory and hands back the old one, so the caller can restore
    // it.
    return std::exchange(factoryInPlace(), std::move(factory));
}

} // namespace web
