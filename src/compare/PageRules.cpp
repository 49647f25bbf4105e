/*
 * Window-free rules for the element pages. applyMove turns a button press into the new member and
 * the new button states, starting from the buttons as they are now. buttonsAtStart and
 * buttonsAtMember give the states after the first display and after a skip-to. The text helpers
 * build the position line and the numbered member lines. slotForNewView picks a free VIEW_SLOTS
 * entry, and the seek helpers find terms by prefix through rtl::ascan.
 */
#include "compare/PageRules.h"

#include "platform/rtl/Text.h"

#include <algorithm>

namespace compare {

MoveResult applyMove(Move move, int member, int members, MoveButtons now)
{
    // The result starts with the current member and buttons, so each case changes only the states
    // it assigns.
    MoveResult result{member, now};
    MoveButtons& b = result.buttons;
    switch (move) {
    case Move::First:
        result.member = 1;
        b.first = b.previous = false;
        // With one member, or none, First turns on neither Next nor Last.
        if (members == 2) {
            b.last = true;
        } else if (members > 2) {
            b.next = b.last = true;
        }
        break;
    case Move::Previous:
        if (member > 1)
            --result.member;
        // Previous recomputes all four buttons. Example: member 2 of 5 becomes 1, First and
        // Previous go off, and Next and Last go on.
        b.first = b.previous = result.member > 1;
        b.next = b.last = result.member < members;
        break;
    case Move::Next:
        if (member < members)
            ++result.member;
        // Next only ever turns Next and Last off. Example: member 4 of 5 becomes 5, Next and Last
        // go off, and First and Previous go on.
        if (result.member == members)
            b.next = b.last = false;
        if (members > 1)
            b.first = b.previous = true;
        break;
    case Move::Last:
        result.member = members;
        b.last = b.next = false;
        // With two members, Last turns First on and leaves Previous off.
        if (members == 2) {
            b.first = true;
            b.previous = false;
        } else if (members > 2) {
            b.first = b.previous = true;
        }
        break;
    }
    return result;
}

MoveButtons buttonsAtStart(int members)
{
    MoveButtons b;
    b.next = b.last = members > 1;
    return b;
}

MoveButtons buttonsAtMember(int member, int members)
{
    MoveButtons b;
    b.first = b.previous = member > 1;
    b.next = b.last = member < members;
    return b;
}

std::string positionText(int member, int members)
{
    return "Member " + std::to_string(member) + " of " + std::to_string(members);
}

std::string memberLine(int number, const std::string& excerpt)
{
    // Examples: 7 gives "   7  | text", 42 gives " 42  | text", and 123 gives "123  | text".
    std::string padding = number < 10 ? "   " : number < 100 ? " " : "";
    return padding + std::to_string(number) + "  | " + excerpt;
}

std::vector<std::string> memberLines(const std::vector<std::string>& excerpts)
{
    std::vector<std::string> lines;
    lines.reserve(excerpts.size());
    for (std::size_t i = 0; i < excerpts.size(); ++i)
        lines.push_back(memberLine(static_cast<int>(i) + 1, excerpts[i]));
    return lines;
}

int slotForNewView(int viewCount, const std::vector<int>& heldSlots, int slotCount)
{
    const auto held = [&](int slot) {
        return std::find(heldSlots.begin(), heldSlots.end(), slot) != heldSlots.end();
    };
    // Example: with view 3 and slots {3, 1} held, slot 3 is taken, so the loop returns 2. View 26
    // of 25 slots also falls to the loop.
    if (viewCount >= 1 && viewCount <= slotCount && !held(viewCount))
        return viewCount;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (!held(slot))
            return slot;
    }
    return 0;
}

SeekWindow seekWindow(const std::vector<std::string>& terms, const std::string& text)
{
    const std::size_t first = rtl::ascan(terms, rtl::rtrim(text));
    // The window holds up to 51 entries: the term found and the fifty after it.
    return {static_cast<int>(first), rtl::entriesFrom(terms, first, 51)};
}

int termOfLine(const std::vector<std::string>& terms, const std::string& line)
{
    return static_cast<int>(rtl::ascan(terms, rtl::rtrim(line)));
}

} // namespace compare
