#pragma once
// The element pages of a compare view: ALTTABCONTROL1_PAGE1 shows the focused selection of the
// view's probe term, ALTTABCONTROL1_PAGE2 the fuzzy selection without the focused chain's
// elements. Both show one member at a time and carry the same commands; they differ in their
// template, their control names, their half of VIEW_SLOTS and the dialogs they open.

#include "compare/ElementLists.h"
#include "compare/PageRules.h"
#include "kb/Metaphors.h"
#include "platform/gui/DataWindow.h"

#include <string>
#include <vector>

namespace compare {

enum class Side { Focused, Fuzzy };

class ElementPage : public gui::DataWindow {
    Q_OBJECT

public:
    Side side() const { return side_; }
    const PageLists& lists() const { return lists_; }
    int member() const { return nMember; }   // nMember
    int members() const { return nMembers; } // nMembers
    int slot() const { return nSlot; }       // nSlot
    const std::vector<int>& metaphorNumbers() const { return aMetaphorNumbers; }
    // The metaphors and modes of the member on show, as this page built them last (the shared
    // list follows whichever page of its kind built one last, in any view).
    const std::vector<kb::Metaphor>& memberMetaphors() const { return aMemberMetaphors; }
    int selectedMetaphor() const { return nSelectedMetaphor; }

    void PREINIT() override;
    void POSTINIT() override;
    void EXPOSE() override;
    void FOCUSCHANGE(bool gained) override;
    void LISTBOXSELECT(const gui::ControlEvent& event) override;

    // Records this page's slot and member for the dialogs, then the "&Relata" state.
    void VIEWSET();
    void PREDICTRELATA();
    // The member's metaphors and modes: the list only (while the page is built), or the list
    // and the combo box.
    void WHICHMETAPHORS1();
    void WHICHMETAPHORS2();

protected:
    ElementPage(gui::Window* view, Side side);
    // The page's INIT: PREINIT, the window and its controls, POSTINIT.
    void construct();

private:
    void SOWHATBUTTON();
    void CLIPBOARDBUTTON();
    void TRANSFERBUTTON();
    void METAPHORBUTTON();
    void BUTTON_FIRST();
    void BUTTON_PREVIOUS();
    void BUTTON_NEXT();
    void BUTTON_LAST();
    void SKIPTOBUTTON();
    void BROWSERBUTTON();
    void WHATELSEBUTTON();
    void RELATABUTTON();

    void move(Move where);
    void showMember();
    void setMoveButtons(const MoveButtons& buttons);
    MoveButtons moveButtons() const;
    void setTopicCodes();
    bool focused() const { return side_ == Side::Focused; }
    const char* comboName() const;
    const char* mainTextName() const;
    const char* sourceTextName() const;

    Side side_;
    PageLists lists_;
    int nMember = 1;
    int nMembers = 0;
    std::string cMemberNo;
    std::string cMembersNo;
    int nSlot = 0;
    std::vector<int> aMetaphorNumbers;
    std::vector<kb::Metaphor> aMemberMetaphors;
    int nSelectedMetaphor = 0;
};

class ALTTABCONTROL1_PAGE1 final : public ElementPage {
    Q_OBJECT

public:
    explicit ALTTABCONTROL1_PAGE1(gui::Window* view);
};

class ALTTABCONTROL1_PAGE2 final : public ElementPage {
    Q_OBJECT

public:
    explicit ALTTABCONTROL1_PAGE2(gui::Window* view);
};

} // namespace compare
