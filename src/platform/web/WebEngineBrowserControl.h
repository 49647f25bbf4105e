#pragma once
// The browser control on Qt WebEngine. Its pages share one off-the-record profile: cookies,
// cache and site data stay in memory and end with the run. The control reads and writes no
// settings or storage file, in the working folder or anywhere else.
//
// It keeps to the address gate (AddressGate.h) on every road: Navigate checks the address
// itself (the engine runs a javascript: address without asking the page), the page refuses
// every other navigation outside the gate (links, forms, redirects, scripts, new windows,
// the engine's own history), and a request interceptor blocks the parts of a page that the
// gate keeps out (local files, the program's resources). A link, form or refresh of the page's
// that the engine refuses by itself is reported as the gate's refusals are (EngineRefusalWatch.h).

#include "platform/web/BrowserControl.h"

class QWebEngineView;

namespace web {

class WebEngineBrowserControl final : public BrowserControl {
    Q_OBJECT

public:
    // Off leaves out the watch on the engine's own refusals, for the benchmark that measures what
    // the watch costs a page's loading (bench/browser_load.cpp).
    enum class RefusalWatch { On, Off };

    explicit WebEngineBrowserControl(QWidget* parent = nullptr, RefusalWatch watch = RefusalWatch::On);
    ~WebEngineBrowserControl() override;

    void Navigate(const QString& url) override;
    void Stop() override;
    void Refresh() override;
    void GoSearch() override;
    QString LocationURL() const override;
    QString LocationName() const override;

    // The engine's view inside the control (for tests that drive the page itself).
    QWebEngineView* view() const { return m_view; }

private:
    QWebEngineView* m_view;
};

// Makes TOPLEVEL, before it is first shown, a window that can hold the control's pages, so that
// no page makes its native window anew; until a page is shown it is drawn as any window. The
// first control made inside it (not moved into it) completes the preparation.
void prepareToHostPages(QWidget* topLevel);

} // namespace web
