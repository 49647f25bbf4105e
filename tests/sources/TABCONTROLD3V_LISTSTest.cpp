/*
 * Drives the disc window's list page (page 4) and seek page (page 5) through the test driver and
 * checks what each one shows and opens. Page 4 lists own additions first and then the catalogue
 * descriptions, and it opens a line by its position. Page 5 seeks the catalogue for the typed text
 * and shows the first match and the fifty lines after it. Selecting a line enables Fetch. A failed
 * seek disables it, and a later successful seek does not enable it again.
 */
#include "DiscFixture.h"

#include "platform/gui/SingleLineEdit.h"

#include <string>

namespace {

using namespace disctest;

class DiscLists : public DiscTest {
protected:
    // A catalogue of "Entry 00 " to "Entry 59 ", then one description in lower case.
    void longCatalogue()
    {
        std::vector<CatalogueRow> rows;
        for (int i = 0; i < 60; ++i) {
            // Pads one-digit numbers with a zero so every title has the same width: i = 5 gives
            // "Entry 05 " and i = 42 gives "Entry 42 ".
            const std::string title = "Entry " + std::string(i < 10 ? "0" : "") + std::to_string(i) + " ";
            rows.push_back({title, "http://127.0.0.1/e" + std::to_string(i), "SC", "dat", " ", " "});
        }
        // This row comes after the sixty entries, so a seek from "Entry 30" runs on to it. Its
        // lower-case first letter is what a raised "art" fails to match.
        rows.push_back({"art in lower case ", "http://127.0.0.1/lower", "HU", "aes", " ", " "});
        setCatalogue(rows);
    }
    QStringList entries(int from, int to)
    {
        QStringList list;
        // Builds the expected titles from..to inclusive in the same zero-padded form as
        // longCatalogue; entries(5, 55) gives 51 lines.
        for (int i = from; i <= to; ++i)
            list << QString("Entry %1 ").arg(i, 2, 10, QChar('0'));
        return list;
    }
    bool fetchEnabled(int pageNo)
    {
        const gui::Window& p = page(pageNo);
        // The list page's Fetch control has id 101 and the other pages' Fetch has 103. A control
        // that is not found counts as disabled.
        const gui::Control* fetch = p.findControlById(pageNo == 4 ? 101 : 103);
        return fetch && fetch->isEnabled();
    }
};

TEST_F(DiscLists, TheListPageShowsEveryDescriptionOwnAdditionsFirst)
{
    addOwnSite("Local museum", "http://127.0.0.1/museum");
    openDisc();
    gui::Window& p = page(4);
    EXPECT_EQ(m_driver.lines(p, "LISTBOX1"),
              QStringList({"Local museum", "Art history archive ", "Astronomy data ", "Biology notes ",
                           "Chemistry tables ", "Ethics forum "}));
    EXPECT_FALSE(fetchEnabled(4));
    m_driver.select(p, "LISTBOX1", 3);
    EXPECT_TRUE(fetchEnabled(4));
    m_driver.doubleClick(p, "LISTBOX1", 1);
    m_driver.settle();
    EXPECT_EQ(app::state().cUrlToLoad, "http://127.0.0.1/museum");
}

TEST_F(DiscLists, TheSeekListsTheFirstCatalogueMatchAndTheFiftyAfterIt)
{
    longCatalogue();
    openDisc();
    gui::Window& p = page(5);
    struct Case {
        const char* typed;
        QStringList listed;
    };
    // Each typed text replaces the previous one. A hit lists 51 lines unless the catalogue ends
    // first, and a miss lists nothing.
    const Case cases[] = {
        {"Entry 05", entries(5, 55)},
        {"entry 05  ", entries(5, 55)},     // first letter raised, trailing blanks dropped
        {"Entry 30", entries(30, 59) << "art in lower case "}, // to the end of the catalogue
        {"", entries(0, 50)},
        {"art", {}},                        // sought as "Art": the lower-case one is not found
        {" Entry", {}},                     // a leading blank stays
        {"Entry 05 x", {}},                 // longer than the description
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_driver.type(p, "SINGLELINEEDIT1", QString::fromUtf8(c.typed));
        EXPECT_EQ(m_driver.lines(p, "SEEKLIST"), c.listed);
        // Fetch is checked only after a miss, because a hit leaves it as it was.
        if (c.listed.isEmpty()) {
            EXPECT_FALSE(fetchEnabled(5));
        }
    }
}

TEST_F(DiscLists, OwnAdditionsLeaveTheSeekListAtTheFirstKeystroke)
{
    addOwnSite("Local museum", "http://127.0.0.1/museum");
    openDisc();
    gui::Window& p = page(5);
    EXPECT_EQ(m_driver.lines(p, "SEEKLIST").first(), "Local museum");
    m_driver.type(p, "SINGLELINEEDIT1", "L");
    EXPECT_TRUE(m_driver.lines(p, "SEEKLIST").isEmpty()) << "own additions are never sought";
    m_driver.type(p, "SINGLELINEEDIT1", "");
    // Clearing the text refills the seek list from the catalogue alone, while the list page keeps
    // its own addition first.
    EXPECT_EQ(m_driver.lines(p, "SEEKLIST").first(), "Art history archive ");
    EXPECT_EQ(m_driver.lines(page(4), "LISTBOX1").first(), "Local museum");
}

TEST_F(DiscLists, FetchStaysDisabledAfterAFailedSeekUntilALineIsSelected)
{
    openDisc();
    gui::Window& p = page(5);
    m_driver.select(p, "SEEKLIST", 1);
    EXPECT_TRUE(fetchEnabled(5));
    m_driver.type(p, "SINGLELINEEDIT1", "Astro");
    EXPECT_TRUE(fetchEnabled(5)) << "a seek that finds entries leaves the button as it was";
    m_driver.click(p, "FETCHBUTTON");
    m_driver.settle();
    EXPECT_EQ(m_driver.findWindow("BROWSER"), nullptr) << "no line is selected after the refill";

    // After a miss, a later hit leaves Fetch disabled; selecting a line enables it again.
    m_driver.type(p, "SINGLELINEEDIT1", "Zebra");
    EXPECT_FALSE(fetchEnabled(5));
    m_driver.type(p, "SINGLELINEEDIT1", "Bio");
    EXPECT_EQ(m_driver.lines(p, "SEEKLIST").first(), "Biology notes ");
    EXPECT_FALSE(fetchEnabled(5));
    m_driver.select(p, "SEEKLIST", 1);
    EXPECT_TRUE(fetchEnabled(5));
}

TEST_F(DiscLists, TheSeekPageOpensTheFirstDescriptionThatBeginsWithTheLine)
{
    addOwnSite("Chemistry tables at home", "http://127.0.0.1/home");
    openDisc();
    gui::Window& p = page(5);
    m_driver.type(p, "SINGLELINEEDIT1", "Chem");
    m_driver.doubleClick(p, "SEEKLIST", 1);
    m_driver.settle();
    EXPECT_EQ(app::state().cUrlToLoad, "http://127.0.0.1/home") << "the own addition comes first";
    // The trace row keeps the chosen line's trimmed title next to the address that was actually
    // loaded.
    EXPECT_EQ(traceRows().last(), "1:Chemistry tables | http://127.0.0.1/home");

    // The list page goes by position: the catalogue entry itself.
    m_driver.doubleClick(page(4), "LISTBOX1", 5);
    m_driver.settle();
    EXPECT_EQ(app::state().cUrlToLoad, "http://127.0.0.1/chem");
}

TEST_F(DiscLists, CancelClosesTheWindowAndAddLinkLeavesItOpen)
{
    for (const int pageNo : {4, 5}) {
        SCOPED_TRACE(pageNo);
        gui::Window& disc = openDisc();
        m_driver.click(page(pageNo), "ADDBUTTON");
        m_driver.settle();
        EXPECT_EQ(m_driver.window("ADD_ADDITION").owner(), &disc);
        // Cancel closes the whole disc window, not only the dialog, and clears the open flag. The
        // loop then reopens the window for the next page.
        m_driver.click(page(pageNo), "CANCELBUTTON");
        m_driver.settle();
        EXPECT_EQ(m_driver.findWindow("DISC3VIEWS"), nullptr);
        EXPECT_FALSE(app::state().lDiscViewOpen);
    }
}

} // namespace
