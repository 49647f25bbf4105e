#pragma once
// FREQUENTVISIT and FUTUREVISI: the twin visit wizards. Each lists the sites of one bookmark
// level of the visit and bookmark trace (frequent visits; tagged for a future visit), oldest
// first; fetching one appends a visit row for it and opens it in a new browser window through
// the full browse hand-off. The bookmark row stays.

#include "platform/gui/DialogWindow.h"

#include <string>
#include <vector>

namespace trace {

class VisitWizard : public gui::DialogWindow {
    Q_OBJECT

public:
    void PREINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    std::vector<std::string> aSiteTitles;
    std::vector<std::string> aSiteUrls;

protected:
    struct Twin {
        const gui::Template& windowTemplate;
        int level;
        int menuItem; // greyed when the trace table is empty
        const char* caption;
        const char* icon;
        const char* smallIcon;
        const char* listTip;
    };
    VisitWizard(gui::Window* ownerWindow, const Twin& twin);
    // Builds the dialog; the twins' constructors call it.
    void open();

private:
    void FETCHBUTTON();
    void CANCELBUTTON();

    Twin twin_;
};

class FREQUENTVISIT final : public VisitWizard {
    Q_OBJECT

public:
    explicit FREQUENTVISIT(gui::Window* ownerWindow);
};

class FUTUREVISI final : public VisitWizard {
    Q_OBJECT

public:
    explicit FUTUREVISI(gui::Window* ownerWindow);
};

} // namespace trace
