#pragma once
// The two pages of the probe step: FOCUSEDPROBES shows the focused affiliation list and
// FUZZYPROBES the fuzzy one. Lines 1 and 2 are headers; a term from line 3 on is probed by
// &Probe or a double click: it becomes cAffiliationTerm, the probe step is destroyed, the
// frame opens the affiliations tree (ADVANCE) and the term is written to the probe log.
//
// A page keeps the list and the no-result flag as they stood when it was built, so a new
// search (which empties the shared lists) cannot change what a line stands for.

#include "platform/gui/DataWindow.h"

#include <string>
#include <vector>

namespace wizards {

class ProbePage : public gui::DataWindow {
    Q_OBJECT

public:
    void POSTINIT() override;
    void EXPOSE() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

protected:
    enum class Side { Focused, Fuzzy };
    ProbePage(gui::Window* beginning, Side side);
    void construct();

private:
    void PROBEBUTTON();
    void CANCELBUTTON();
    const char* listName() const;
    bool focused() const { return side_ == Side::Focused; }

    Side side_;
    std::vector<std::string> lines_;
    bool noResult_ = false;
};

class FOCUSEDPROBES final : public ProbePage {
    Q_OBJECT

public:
    explicit FOCUSEDPROBES(gui::Window* beginning);
};

class FUZZYPROBES final : public ProbePage {
    Q_OBJECT

public:
    explicit FUZZYPROBES(gui::Window* beginning);
};

} // namespace wizards
