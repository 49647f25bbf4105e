#pragma once
// TRACECITATIONS: the trace wizard's citation page. Lists the probe terms whose compare view
// was opened (the trace wizard's citation list), newest first, and opens a compare view again
// for the fetched term, closing the trace wizard.

#include "platform/gui/DataWindow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trace {

class TRACECITATIONS final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TRACECITATIONS(gui::Window* traceWizard);

    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    // The search text of a line: the row's term (the text before its last " | ",
    // kb::probeLogRowTerm) and the blank that stands before the bar.
    static std::string searchTextOfLine(const std::string& line);
    // The position (from 0) in PROBE_TERM_TABLE of the topic for SEARCHTEXT: the first topic
    // whose stored text begins with it; failing that, the first whose probe-log cut equals the
    // search text's (a topic cut short in the log). Nothing when neither finds one.
    static std::optional<std::size_t> findTopic(const std::string& searchText);

private:
    void FETCHFLTBUTTON();
    void CANCELBUTTON();
    bool isFetchable(int n) const;

    std::vector<std::string> lines_; // the list as shown, from the trace wizard's list
    int nSelected_ = 0;
};

} // namespace trace
