#pragma once

// How long a test on a real display waits for what the window system or the browser engine has
// to bring about. The ceilings are generous: a wait ends as soon as its state holds, so only a
// failing test waits this long, while a loaded two-core machine can take many seconds to hand
// over activation or to start an engine process for a page.
namespace onscreen {

constexpr int kWindow = 20000; // a window shown, placed, sized or activated; the focus given
constexpr int kPage = 60000;   // a page loaded by the browser engine

} // namespace onscreen
