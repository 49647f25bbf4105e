#pragma once
// The rules of an element page that need no window: the four move buttons and their states,
// the position text, the numbered member lines of the skip-to and transfer lists, and the
// choice of a new view's slot.

#include <string>
#include <vector>

namespace compare {

// Enabled states of "&First element", "&Previous element", "&Next element", "&Last element".
struct MoveButtons {
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;

    bool operator==(const MoveButtons&) const = default;
};

enum class Move { First, Previous, Next, Last };

struct MoveResult {
    int member = 1;
    MoveButtons buttons;
};

// A press of a move button on a page of MEMBERS members showing MEMBER, with the buttons in
// the states NOW. Buttons the rule leaves alone keep their state (with two members, "&First
// element" leaves "&Next element" as it was).
MoveResult applyMove(Move move, int member, int members, MoveButtons now);

// The buttons after the first display: next and last with two or more members.
MoveButtons buttonsAtStart(int members);
// The buttons after a skip-to jump to MEMBER.
MoveButtons buttonsAtMember(int member, int members);

// "Member 3 of 12".
std::string positionText(int member, int members);

// A numbered member line: the number right-aligned in four places for members 1 to 99
// (three blanks before 1 to 9, one before 10 to 99, none from 100 on), "  | ", the excerpt.
std::string memberLine(int number, const std::string& excerpt);
std::vector<std::string> memberLines(const std::vector<std::string>& excerpts);

// The slot of VIEW_SLOTS that a new view takes: the view's number in its series when no open
// view holds that slot, else the lowest slot no open view holds (0 when every slot is held).
int slotForNewView(int viewCount, const std::vector<int>& heldSlots, int slotCount);


// The seek page's window on the term list for the typed TEXT: the index (from 1) of the first
// term that begins with TEXT less its trailing blanks (case counts; an empty text matches the
// first term), and that term with the fifty terms that follow it in table order. No match:
// index 0 and no lines.
struct SeekWindow {
    int first = 0;
    std::vector<std::string> lines;
};
SeekWindow seekWindow(const std::vector<std::string>& terms, const std::string& text);

// The term a seek line stands for: the index (from 1) of the first term that begins with the
// line less its trailing blanks; 0 when none does.
int termOfLine(const std::vector<std::string>& terms, const std::string& line);

} // namespace compare
