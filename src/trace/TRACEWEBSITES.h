#pragma once
// TRACEWEBSITES: the trace wizard's web-site page. Lists the web sites opened in the browser
// window (visit-trace rows of level 1), newest first. A trace line holds only a title and a
// date, so the site is found again by its title: first in the web-source catalogue
// (SELECTEDURL), then in the article catalogue (SELECTEDJRL), last in the page's own list
// (SELECTEXT); a line without a title matches nothing and takes the last route with its own
// URL. Each route sets the hand-off globals its own way, puts title and URL on the
// clipboard, closes the trace wizard and asks the frame for a browser window.

#include "platform/gui/DataWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trace {

class TRACEWEBSITES final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TRACEWEBSITES(gui::Window* traceWizard);

    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

private:
    void FETCHURLBUTTON();
    void CANCELBUTTON();
    void SELECTEDURL();
    void SELECTEDJRL();
    void SELECTEXT();
    void chooseRoute();
    void endTraceWizard();
    void callBrowser();

    std::vector<std::string> lines_; // the lists as shown, from the trace wizard's lists
    std::vector<std::string> urls_;

    std::string cSelectedLine;
    std::string cTraceTitle;
    std::size_t nSiteMatch = 0;
    std::size_t nArticleMatch = 0;
    std::size_t nTraceMatch = 0;
    std::int32_t nArticleKey = 0;
    std::string cVisitDate;
};

} // namespace trace
