#pragma once
// The article listing "Article selection listing": the articles a probe page of the e-journal
// probe window collected (aListedArticles, under the term cListingTerm), by title. Selecting a
// title shows the full reference with its emphasis; Fetch (or a double click) opens the article
// in a browser window, traces the visit, puts the plain reference on the clipboard and hands
// the article's topic codes on to the next-options dialog. The listing is modeless; every probe
// opens a new one, which keeps its own lists.

#include "platform/gui/DialogWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sources {

class ARTICLELISTING final : public gui::DataDialog {
    Q_OBJECT

public:
    explicit ARTICLELISTING(gui::Window* ownerWindow);

    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;

    // The article numbers listed, line by line.
    const std::vector<std::int32_t>& articleNumbers() const { return numbers_; }

private:
    void FETCHBUTTON();
    void CANCELBUTTON();

    // One entry per line of the list.
    std::vector<std::string> titles_;
    std::vector<std::int32_t> numbers_;
    std::vector<std::string> rtfForms_;
    std::vector<std::string> plainForms_;
    std::vector<std::string> urls_;
    int selected_ = 0; // the selected line, from 1; 0 while none is
};

} // namespace sources
