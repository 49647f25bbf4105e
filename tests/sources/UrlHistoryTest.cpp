/*
 * Tests the address history: a list with the newest entry at the front and a position, counting
 * from 1, at the current entry. History passes its list and position to each free function, which
 * enters an address, steps back or forward, or lists the entries from the current one to the
 * oldest. An address equal to the current entry changes nothing. One equal to the entry just in
 * front only moves the position. Any other is put in front of the current entry, and a full
 * history stays at 33 entries.
 */
#include "sources/UrlHistory.h"

#include <gtest/gtest.h>

namespace {

using sources::listedUrlHistory;
using sources::stepUrlHistoryBack;
using sources::stepUrlHistoryForward;
using sources::updateUrlHistory;

using Urls = std::vector<std::string>;

struct History {
    Urls entries;
    std::int32_t position = 1;

    void enter(const std::string& url) { updateUrlHistory(entries, position, url); }
    std::optional<std::string> back() { return stepUrlHistoryBack(entries, position); }
    std::optional<std::string> forward() { return stepUrlHistoryForward(entries, position); }
    Urls listed() const { return listedUrlHistory(entries, position); }
};

Urls numbered(int count)
{
    Urls urls;
    for (int i = 1; i <= count; ++i)
        urls.push_back("http://e/" + std::to_string(i));
    return urls;
}

TEST(UrlHistory, FirstPageThenALinkThenBackAndForward)
{
    History h;
    h.enter("u");
    EXPECT_EQ(h.entries, Urls({"u"}));
    EXPECT_EQ(h.listed(), Urls({"u"}));

    h.enter("v");
    EXPECT_EQ(h.entries, Urls({"v", "u"}));
    EXPECT_EQ(h.position, 1);
    EXPECT_EQ(h.listed(), Urls({"v", "u"}));

    // Back moves the position one entry toward the end and returns that address. The page is
    // entered again when its title arrives.
    EXPECT_EQ(h.back(), std::string("u"));
    EXPECT_EQ(h.position, 2);
    h.enter("u"); // the title of u arrives
    // Listing starts at the position, so the entry in front of it is left out.
    EXPECT_EQ(h.listed(), Urls({"u"}));

    EXPECT_EQ(h.forward(), std::string("v"));
    h.enter("v");
    EXPECT_EQ(h.position, 1);
    EXPECT_EQ(h.listed(), Urls({"v", "u"}));
}

TEST(UrlHistory, ALinkAfterGoingBackIsPutInFrontOfTheCurrentEntry)
{
    History h{{"v", "u"}, 2};
    h.enter("w");
    // "w" goes between "v" and "u", and Forward can still reach "v".
    EXPECT_EQ(h.entries, Urls({"v", "w", "u"}));
    EXPECT_EQ(h.position, 2);
    EXPECT_EQ(h.listed(), Urls({"w", "u"}));
    EXPECT_EQ(h.forward(), std::string("v"));
}

TEST(UrlHistory, TheEntryJustInFrontBecomesCurrentWithoutANewEntry)
{
    History h{{"v", "u"}, 2};
    h.enter("v");
    EXPECT_EQ(h.entries, Urls({"v", "u"}));
    EXPECT_EQ(h.position, 1);
}

TEST(UrlHistory, RepeatedTitleForTheSamePageChangesNothing)
{
    History h{{"v", "u"}, 1};
    h.enter("v");
    h.enter("v");
    EXPECT_EQ(h.entries, Urls({"v", "u"}));
    EXPECT_EQ(h.position, 1);
}

TEST(UrlHistory, TextsAreComparedExactly)
{
    History h;
    h.enter("http://e/a");
    h.enter("http://e/a/"); // the control's own form of the address
    h.enter("HTTP://E/A/");
    EXPECT_EQ(h.entries, Urls({"HTTP://E/A/", "http://e/a/", "http://e/a"}));
}

TEST(UrlHistory, EmptyAddressIsAnEntryLikeAnyOther)
{
    History h;
    h.enter("");
    EXPECT_EQ(h.entries, Urls({""}));
    h.enter("");
    EXPECT_EQ(h.entries, Urls({""}));
}

TEST(UrlHistory, FullHistoryWithTheCurrentEntryAtTheFrontDropsTheLast)
{
    History h{numbered(33), 1};
    h.enter("new");
    ASSERT_EQ(h.entries.size(), 33u);
    EXPECT_EQ(h.entries.front(), "new");
    EXPECT_EQ(h.entries.at(1), "http://e/1");
    // With the current entry at position 1, the new one takes the front and the oldest entry,
    // e/33, is dropped.
    EXPECT_EQ(h.entries.back(), "http://e/32");
    EXPECT_EQ(h.position, 1);
}

TEST(UrlHistory, FullHistoryWithTheCurrentEntryFurtherBackDropsTheFront)
{
    History h{numbered(33), 5};
    h.enter("new");
    ASSERT_EQ(h.entries.size(), 33u);
    EXPECT_EQ(h.entries.front(), "http://e/2");
    // Here the front entry e/1 is dropped instead. "new" goes in before e/5 at position 5, and
    // removing the front moves both of them back to position 4.
    EXPECT_EQ(h.position, 4);
    EXPECT_EQ(h.entries.at(3), "new");
    EXPECT_EQ(h.entries.at(4), "http://e/5");
    EXPECT_EQ(h.entries.back(), "http://e/33");
}

TEST(UrlHistory, BackOnTheLastAndForwardOnTheFirstDoNothing)
{
    History h{{"v", "u"}, 2};
    EXPECT_EQ(h.back(), std::nullopt);
    EXPECT_EQ(h.position, 2);
    h.position = 1;
    EXPECT_EQ(h.forward(), std::nullopt);
    EXPECT_EQ(h.position, 1);

    History empty;
    EXPECT_EQ(empty.back(), std::nullopt);
    EXPECT_EQ(empty.forward(), std::nullopt);
    EXPECT_EQ(empty.position, 1);
}

TEST(UrlHistory, ChoosingAnEntryFurtherBackEntersItAgainWhenItsTitleArrives)
{
    History h{{"c", "b", "a"}, 1};
    // The list choice navigates without moving the position; the title then enters "a".
    h.enter("a");
    // "a" is neither the current entry "c" nor the one just in front, so it is added again at the
    // front.
    EXPECT_EQ(h.entries, Urls({"a", "c", "b", "a"}));
    EXPECT_EQ(h.position, 1);
}

} // namespace
