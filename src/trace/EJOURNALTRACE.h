#pragma once
// EJOURNALTRACE: the trace wizard's e-journal page. Lists the e-journal articles opened in the
// browser window (visit-trace rows of level 4), newest first, and opens the chosen one again:
// a re-fetch row goes to MIRVA.DBT, the article's plain citation (found by its title) becomes
// the browser window's title/source text, the trace wizard goes and the page opens through
// the full browse hand-off.

#include "platform/gui/DataWindow.h"

#include <string>
#include <vector>

namespace trace {

class EJOURNALTRACE final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit EJOURNALTRACE(gui::Window* traceWizard);

    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    // The plain citation of the first article (in the order of the open index of VARNOLT.DBF)
    // whose citation title equals TITLE exactly; empty when none does.
    static std::string findPlainCitation(const std::string& title);

private:
    void FETCHJRLBUTTON();
    void CANCELBUTTON();
    void revisit(bool withPointer);
    int fetchableLine() const;

    std::vector<std::string> lines_; // the lists as shown, from the trace wizard's lists
    std::vector<std::string> urls_;
};

} // namespace trace
