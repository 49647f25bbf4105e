#pragma once
// The list pages of the disciplinary web-link window: TABCONTROLD3V_PAGE4 lists every link
// description in table order (the reader's own first); TABCONTROLD3V_PAGE5 seeks a catalogue
// description by the text typed and lists it with the fifty that follow. Fetch or a double
// click opens the selected link.

#include "platform/gui/DataWindow.h"

#include <string>
#include <vector>

namespace sources {

class TABCONTROLD3V_PAGE4 final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TABCONTROLD3V_PAGE4(gui::Window* discWindow);

    void POSTINIT() override;
    void EXPOSE() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

private:
    void FETCHBUTTON();
    void ADDBUTTON();
    void CANCELBUTTON();
};

class TABCONTROLD3V_PAGE5 final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit TABCONTROLD3V_PAGE5(gui::Window* discWindow);

    void PREINIT() override;
    void POSTINIT() override;
    void EXPOSE() override;
    void EDITCHANGE(const gui::ControlEvent& event) override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    // The texts the list shows, in list order.
    const std::vector<std::string>& seekTitles() const { return aSeekTitles_; }

private:
    void FETCHBUTTON();
    void ADDBUTTON();
    void CANCELBUTTON();
    void fillSeekList();

    std::vector<std::string> aSeekTitles_;
};

} // namespace sources
