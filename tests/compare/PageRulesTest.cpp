/*
 * Exercises the paging helpers of compare with fixed inputs: the enabled states of the First,
 * Previous, Next and Last buttons after a move or a jump, the numbered lines of a member list, the
 * fifty-one-line window a seek text opens on a term list, the term a chosen line stands for, and
 * the slot a new view takes. No test shares state with another; each compares a returned value
 * against literal expectations.
 */
#include "compare/PageRules.h"

#include <gtest/gtest.h>

namespace {

using compare::Move;
using compare::MoveButtons;

// First, Previous, Next, Last.
constexpr MoveButtons B(bool first, bool previous, bool next, bool last) { return {first, previous, next, last}; }

TEST(MoveButtons, StatesAfterEachMove)
{
    // Each row is one move applied to the buttons shown before it; rows do not chain, so each row
    // sets its own "before". In "first from 2", Next stays off as it was while Last comes on,
    // giving B(0, 0, 0, 1).
    const struct {
        const char* meaning;
        Move move;
        int member;
        int members;
        MoveButtons before;
        int expectedMember;
        MoveButtons expected;
    } cases[] = {
        {"two members: last from 1", Move::Last, 1, 2, B(0, 0, 1, 1), 2, B(1, 0, 0, 0)},
        {"two members: first from 2 leaves next as it was", Move::First, 2, 2, B(1, 0, 0, 0), 1, B(0, 0, 0, 1)},
        {"two members: next from 1", Move::Next, 1, 2, B(0, 0, 1, 1), 2, B(1, 1, 0, 0)},
        {"two members: previous from 2", Move::Previous, 2, 2, B(1, 1, 0, 0), 1, B(0, 0, 1, 1)},
        {"five members: last", Move::Last, 1, 5, B(0, 0, 1, 1), 5, B(1, 1, 0, 0)},
        {"five members: previous from 5", Move::Previous, 5, 5, B(1, 1, 0, 0), 4, B(1, 1, 1, 1)},
        {"five members: first from 4", Move::First, 4, 5, B(1, 1, 1, 1), 1, B(0, 0, 1, 1)},
        {"five members: next from 3 keeps next and last", Move::Next, 3, 5, B(1, 1, 1, 1), 4, B(1, 1, 1, 1)},
        {"five members: next from 4 reaches the end", Move::Next, 4, 5, B(1, 1, 1, 1), 5, B(1, 1, 0, 0)},
        {"next at the last member stays", Move::Next, 5, 5, B(1, 1, 0, 0), 5, B(1, 1, 0, 0)},
        {"previous at the first member stays", Move::Previous, 1, 5, B(0, 0, 1, 1), 1, B(0, 0, 1, 1)},
        {"three members: last", Move::Last, 2, 3, B(1, 1, 1, 1), 3, B(1, 1, 0, 0)},
    };
    // The meaning text tags each failure, since all rows run inside one test.
    for (const auto& c : cases) {
        const auto result = compare::applyMove(c.move, c.member, c.members, c.before);
        EXPECT_EQ(result.member, c.expectedMember) << c.meaning;
        EXPECT_EQ(result.buttons, c.expected) << c.meaning;
    }
}

// Fewer than two members leave every button off; with two or more the start enables only Next and
// Last, and a jump to a middle member enables all four.
TEST(MoveButtons, StartAndJump)
{
    EXPECT_EQ(compare::buttonsAtStart(0), B(0, 0, 0, 0));
    EXPECT_EQ(compare::buttonsAtStart(1), B(0, 0, 0, 0));
    EXPECT_EQ(compare::buttonsAtStart(2), B(0, 0, 1, 1));
    EXPECT_EQ(compare::buttonsAtMember(1, 4), B(0, 0, 1, 1)) << "a jump to the first member";
    EXPECT_EQ(compare::buttonsAtMember(4, 4), B(1, 1, 0, 0)) << "a jump to the last member";
    EXPECT_EQ(compare::buttonsAtMember(2, 4), B(1, 1, 1, 1));
    EXPECT_EQ(compare::buttonsAtMember(1, 1), B(0, 0, 0, 0)) << "one member";
}

TEST(MemberLines, NumberedAndPadded)
{
    EXPECT_EQ(compare::positionText(3, 12), "Member 3 of 12");
    // The number is padded on the left: one digit takes three blanks, two digits one and three
    // digits none, and two blanks and "| " follow it.
    EXPECT_EQ(compare::memberLine(7, "text . . ."), "   7  | text . . .");
    EXPECT_EQ(compare::memberLine(42, "x"), " 42  | x");
    EXPECT_EQ(compare::memberLine(100, "x"), "100  | x");
    // A hundred and twenty excerpts cross from one-digit to three-digit numbers; memberLines
    // numbers from 1, so index 9 is member 10.
    std::vector<std::string> excerpts(120, "e");
    const auto lines = compare::memberLines(excerpts);
    ASSERT_EQ(lines.size(), 120u);
    EXPECT_EQ(lines[0], "   1  | e");
    EXPECT_EQ(lines[9], " 10  | e");
    EXPECT_EQ(lines[119], "120  | e");
}

// first is the 1-based position of the first term that begins with the text, 0 when none does;
// lines hold that term and up to fifty after it. Traced: "Term 150" is term 55 of 64, so the
// window runs from 55 to 64, ten lines.
TEST(SeekWindow, FirstMatchAndTheFiftyAfterIt)
{
    std::vector<std::string> terms{"Abacus", "Art", "Art history", "Aster"};
    // Sixty more terms make the list longer than one window, so the fifty-line limit is reached.
    for (int i = 0; i < 60; ++i)
        terms.push_back("Term " + std::to_string(100 + i));

    auto window = compare::seekWindow(terms, "Art");
    EXPECT_EQ(window.first, 2);
    ASSERT_EQ(window.lines.size(), 51u);
    EXPECT_EQ(window.lines[0], "Art");
    EXPECT_EQ(window.lines[1], "Art history");
    EXPECT_EQ(window.lines[2], "Aster") << "the following terms, whatever they begin with";

    EXPECT_EQ(compare::seekWindow(terms, "art").first, 0) << "case counts";
    EXPECT_TRUE(compare::seekWindow(terms, "art").lines.empty());
    EXPECT_EQ(compare::seekWindow(terms, "Art ").first, 2) << "a trailing blank is dropped";
    EXPECT_EQ(compare::seekWindow(terms, " Art").first, 0) << "a leading blank counts";
    window = compare::seekWindow(terms, "");
    EXPECT_EQ(window.first, 1) << "an empty text: the first 51 terms";
    EXPECT_EQ(window.lines.size(), 51u);
    window = compare::seekWindow(terms, "Term 150");
    EXPECT_EQ(window.lines.size(), 10u) << "a match among the last fifty ends with the last term";
    EXPECT_EQ(window.lines.back(), "Term 159");
}

// Trailing blanks of the line are dropped before the prefix test, and 0 answers a line that no
// term begins with.
TEST(SeekWindow, ALineStandsForTheFirstTermItBegins)
{
    const std::vector<std::string> terms{"Art history", "Art", "Aster"};
    EXPECT_EQ(compare::termOfLine(terms, "Art"), 1) << "an earlier term that begins with the line wins";
    EXPECT_EQ(compare::termOfLine(terms, "Aster   "), 3);
    EXPECT_EQ(compare::termOfLine(terms, "Zebra"), 0);
}

TEST(ViewSlots, ANewViewTakesASlotNoOpenViewHolds)
{
    // When the series number is already open, another free slot is taken; 0 means all 25 slots are
    // held.
    EXPECT_EQ(compare::slotForNewView(3, {1, 2}, 25), 3) << "the view's number in its series";
    EXPECT_EQ(compare::slotForNewView(1, {1}, 25), 2) << "a new series while its first slot is still open";
    EXPECT_EQ(compare::slotForNewView(2, {1, 2, 4}, 25), 3);
    std::vector<int> all;
    for (int s = 1; s <= 25; ++s)
        all.push_back(s);
    EXPECT_EQ(compare::slotForNewView(5, all, 25), 0);
}

} // namespace
