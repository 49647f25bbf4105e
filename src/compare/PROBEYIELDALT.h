#pragma once
// The compare view: one window of the frame that shows, for one probe term, the focused and
// the fuzzy selection of elements on two tab pages. Its opener hands it the term through
// cProbeTerm, nFocusedChainKey and nFuzzyChainKey (the view hand-off); the view is built
// completely inside its constructor and logs its term in the probe log.

#include "platform/gui/DataWindow.h"

namespace compare {

class ALTTABCONTROL1_PAGE1;
class ALTTABCONTROL1_PAGE2;

class PROBEYIELDALT final : public gui::DataWindow {
    Q_OBJECT

public:
    explicit PROBEYIELDALT(gui::Window* ownerWindow);

    // The slot of VIEW_SLOTS this view's pages fill.
    int slot() const { return slot_; }
    ALTTABCONTROL1_PAGE1& focusedPage() const { return *page1_; }
    ALTTABCONTROL1_PAGE2& fuzzyPage() const { return *page2_; }

    void PREINIT() override;
    void POSTINIT() override;
    void EXPOSE() override;
    void CLOSE() override;

private:
    void BUTTONSET();
    void GOFOCUSED();
    void GOFUZZY();

    int slot_ = 0;
    ALTTABCONTROL1_PAGE1* page1_ = nullptr;
    ALTTABCONTROL1_PAGE2* page2_ = nullptr;
};

} // namespace compare
