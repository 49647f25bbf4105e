#pragma once
// The picker's pages: TABCONTROL1_PAGE1 lists every probe term, TABCONTROL1_PAGE2 shows the
// first term that begins with the typed text and the fifty after it. A pick stores the term's
// index in nProbeTermIndex and asks the picker to open the view (PASSTHROUGH).

#include "platform/gui/DataWindow.h"

namespace compare {

class TABCONTROL1_PAGE1 final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TABCONTROL1_PAGE1(gui::Window* picker);

    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

private:
    void PROBESYSTEMBUTTON();
    void CANCELBUTTON();
};

class TABCONTROL1_PAGE2 final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TABCONTROL1_PAGE2(gui::Window* picker);

    void PREINIT() override;
    void POSTINIT() override;
    void EDITCHANGE(const gui::ControlEvent& event) override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

private:
    void PROBESYSTEMBUTTON();
    void CANCELBUTTON();
    void fillSeekList();
};

} // namespace compare
