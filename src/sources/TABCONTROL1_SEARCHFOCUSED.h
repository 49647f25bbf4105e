#pragma once
// The seek pages of the e-journal probe window: the focused ("direct affiliations") or fuzzy
// ("indirect affiliations") terms, from the first one that begins with the typed text (case
// counts) and the seventy-five after it. A chosen line stands for the first term of the whole
// list that begins with its text; the articles of that term's chain open in a listing.

#include "platform/gui/DataWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sources {

// How many terms the seek list shows from the first match on.
inline constexpr std::size_t kSeekWindowSize = 76;

// The terms of TERMS from the first that begins with TEXT (trailing blanks of TEXT aside), at
// most kSeekWindowSize of them; empty when no term begins with it.
std::vector<std::string> seekWindow(const std::vector<std::string>& terms, std::string_view text);

// What the focused and fuzzy seek pages share.
class TermSeekPage : public gui::DataWindow {
    Q_OBJECT

public:
    void PREINIT() override;
    void POSTINIT() override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;
    void LISTBOXCLICK(const gui::ControlEvent& event) override;
    void EDITCHANGE(const gui::ControlEvent& event) override;

    std::int32_t chosenKey() const { return nChosenKey; }
    const std::vector<std::string>& shownTerms() const { return aShownTerms; }

protected:
    TermSeekPage(gui::Window* probeWindow, const gui::Template& windowTemplate, const QString& label, bool focused);

private:
    void FETCHBUTTON();
    void CANCELBUTTON();
    void FULLVIEW();
    void fillList();

    bool focused_;
    std::vector<std::string> aShownTerms;
    std::int32_t nChosenKey = 0;
};

class TABCONTROL1_SEARCHFOCUSED final : public TermSeekPage {
    Q_OBJECT

public:
    explicit TABCONTROL1_SEARCHFOCUSED(gui::Window* probeWindow);
};

class TABCONTROL1_SEARCHFUZZY final : public TermSeekPage {
    Q_OBJECT

public:
    explicit TABCONTROL1_SEARCHFUZZY(gui::Window* probeWindow);
};

} // namespace sources
