/*
 * Tests the next-wizard page, the citation page, and Cancel on every page of the trace wizard.
 * Tests write probe-log rows through the fixture, open the wizard, and select, click or
 * double-click a line. They then check what made() recorded for the opened window (class, owner,
 * hand-off term or keys, and whether the wizard was already gone), as well as the probe log and
 * any message box. padded reproduces the blank-filled widths of stored fields: 58 for a logged
 * line and 46 for a topic term. CitationPageTest fills the parallel topic lists that a citation
 * fetch searches.
 */
#include "TraceFixture.h"

#include "trace/TRACECITATIONS.h"
#include "trace/TRACENEXT.h"

namespace {

using namespace tracetest;

// Fills with blanks up to width, so ("ab", 4) gives "ab  ". Text at or beyond the width comes back
// unchanged, because the count falls to 0.
std::string padded(const std::string& text, std::size_t width)
{
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// --- the next-wizard page -------------------------------------------------------------------

TEST_F(TraceTest, NextPageListsLevelOneRowsNewestFirstAsStored)
{
    // The level-2 row is left out. The rest are stored A, B, C and listed C, B, A, with each line
    // keeping its field's blanks up to 58.
    writeTables({}, {logged(1, "A | 01/01/2026"), logged(2, "Cited | 01/01/2026"), logged(1, "B | 02/01/2026"),
                     logged(1, "C | 03/01/2026")});
    openTraceWizard();
    gui::Window& next = page("TRACENEXT");
    EXPECT_EQ(m_driver.lines(next, "NEXTLISTBOX"),
              QStringList({QString::fromStdString(padded("C | 03/01/2026", 58)),
                           QString::fromStdString(padded("B | 02/01/2026", 58)),
                           QString::fromStdString(padded("A | 01/01/2026", 58))}))
        << "the field's trailing blanks stay";
    // Fetch is disabled until a line is selected.
    EXPECT_FALSE(enabled(next, "FETCHNEXTBUTTON"));
    m_driver.select(next, "NEXTLISTBOX", 2);
    EXPECT_TRUE(enabled(next, "FETCHNEXTBUTTON"));
}

TEST_F(TraceTest, NextPageClearedLineCannotBeFetched)
{
    writeTables({}, {logged(2, "Cited | 01/01/2026")});
    openTraceWizard();
    gui::Window& next = page("TRACENEXT");
    // With only level-2 rows, the page shows the cleared placeholder as its single line.
    EXPECT_EQ(m_driver.lines(next, "NEXTLISTBOX"), QStringList({"*** Cleared ***"}));
    m_driver.select(next, "NEXTLISTBOX", 1);
    EXPECT_FALSE(enabled(next, "FETCHNEXTBUTTON"));
    m_driver.doubleClick(next, "NEXTLISTBOX", 1);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(traceWizardOpen());
}

TEST_F(TraceTest, NextPageTermOfLine)
{
    // The cases show periods dropped, "Item ." keeping its blank, the outer blanks of a bar-free
    // line trimmed, and only the last " | date" removed.
    const std::pair<const char*, const char*> cases[] = {
        {"Gravity | 01/01/2026", "Gravity"},
        {"Citation item.. | 01/01/2026", "Citation item"},
        {"Item . | 01/01/2026", "Item "},
        {"St. Elmo's fire | 01/01/2026", "St Elmo's fire"},
        {"   Padded term   | 01/01/2026", "Padded term"},
        {"Kuhn | Popper: Lakatos | 01/01/2026", "Kuhn | Popper: Lakatos"},
        {"No bar at all  ", "No bar at all"},
    };
    for (const auto& [line, term] : cases)
        EXPECT_EQ(trace::TRACENEXT::termOfLine(line), term) << line;
}

TEST_F(TraceTest, NextPageFetchDestroysTheWizardThenOpensTheNavigator)
{
    writeTables({}, {logged(1, "Old | 01/01/2026"), logged(1, "Wave.. | 02/01/2026")});
    // The Fetch button and a double-click must take the same road.
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double-click" : "Fetch");
        made().clear();
        openTraceWizard();
        gui::Window& next = page("TRACENEXT");
        if (doubleClick) {
            m_driver.doubleClick(next, "NEXTLISTBOX", 1);
        } else {
            m_driver.select(next, "NEXTLISTBOX", 1);
            m_driver.click(next, "FETCHNEXTBUTTON");
        }
        ASSERT_EQ(made().size(), 1u);
        EXPECT_EQ(made()[0].className, kNavigator);
        EXPECT_EQ(made()[0].owner, m_frame);
        EXPECT_EQ(made()[0].affiliationTerm, "Wave");
        // made() records the wizard state at the moment the navigator is made, so false proves the
        // wizard was destroyed first.
        EXPECT_FALSE(made()[0].traceWizardOpen) << "the wizard goes before the navigator opens";
        // The navigator opening adds no probe row, so the count stays at the two rows written.
        EXPECT_EQ(probeRows().size(), 2) << "the page logs nothing";
    }
}

TEST_F(TraceTest, NextPageReadsATermThatHoldsABarWhole)
{
    // A site title the navigator logged, cut to the 45 characters of a logged term.
    const std::string term = "Kuhn | Popper: Lakatos and the 1965 London co";
    // The bar inside the term must survive, because only the text after the last " | " is the
    // date.
    writeTables({}, {logged(1, term + " | 01/01/2026")});
    openTraceWizard();
    m_driver.doubleClick(page("TRACENEXT"), "NEXTLISTBOX", 1);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(made()[0].affiliationTerm, term) << "the date follows the last \" | \"";
}

TEST_F(TraceTest, CancelOnAnyPageEndsTheWizardAndOpensNothing)
{
    // Each page's Cancel must end the whole wizard and remove that page's window.
    for (const char* pageName : {"TRACENEXT", "TRACECITATIONS", "EJOURNALTRACE", "TRACEWEBSITES", "TRACECLIPBOARD"}) {
        SCOPED_TRACE(pageName);
        openTraceWizard();
        m_driver.click(page(pageName), "CANCELBUTTON");
        m_driver.settle();
        EXPECT_FALSE(traceWizardOpen());
        EXPECT_EQ(m_driver.findWindow(pageName), nullptr);
    }
    EXPECT_TRUE(made().empty());
}

// --- the citation page ----------------------------------------------------------------------

class CitationPageTest : public TraceTest {
protected:
    // Pads each term to 46, as stored, and keeps index i of aProbeTerms, aProbeSigmoid and
    // aProbeHeap together. The fetch hands sigmoid and heap over as focusedKey and fuzzyKey.
    void setTopics(const std::vector<std::tuple<std::string, int, int>>& topics)
    {
        app::State& s = app::state();
        for (const auto& [text, sigmoid, heap] : topics) {
            s.aProbeTerms.push_back(padded(text, 46));
            s.aProbeSigmoid.push_back(sigmoid);
            s.aProbeHeap.push_back(heap);
        }
    }
};

// The search text is the logged term plus one blank. "Light " therefore meets "Light waves" (keys
// 7 and 8) first, while "Light  " matches only the padded "Light" (keys 9 and 10). "Kuhn | Popper
// " passes "Kuhn", whose fifth character is a blank, not a bar.
TEST_F(CitationPageTest, FetchOpensTheViewOfTheFirstTopicBeginningWithTheSearchText)
{
    struct Case {
        const char* name;
        std::string numble;
        std::string expectedTerm;
        int focused;
        int fuzzy;
    };
    const std::string longTopic(46, 'x');
    const Case cases[] = {
        {"the topic itself", "Gravity | 01/01/2026", "Gravity ", 3, 4},
        {"a longer topic that begins with the words comes first", "Light | 01/01/2026", "Light ", 7, 8},
        {"two blanks before the bar need two blanks after the words", "Light  | 01/01/2026", "Light  ", 9, 10},
        {"a topic cut short in the log", longTopic.substr(0, 45) + " | 01/01/2026",
         longTopic.substr(0, 45) + " ", 11, 12},
        {"a topic that holds a bar: the date follows the last", "Kuhn | Popper | 01/01/2026", "Kuhn | Popper ", 13,
         14},
    };
    setTopics({{"Gravity", 3, 4}, {"Light waves", 7, 8}, {"Light", 9, 10}, {longTopic, 11, 12}, {"Kuhn", 5, 6},
               {"Kuhn | Popper", 13, 14}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        made().clear();
        writeTables({}, {logged(2, c.numble)});
        openTraceWizard();
        gui::Window& citations = page("TRACECITATIONS");
        m_driver.select(citations, "FLTLISTBOX", 1);
        ASSERT_TRUE(enabled(citations, "FETCHFLTBUTTON"));
        m_driver.click(citations, "FETCHFLTBUTTON");
        ASSERT_EQ(made().size(), 1u);
        EXPECT_EQ(made()[0].className, kCompareView);
        EXPECT_EQ(made()[0].owner, m_frame);
        EXPECT_EQ(made()[0].probeTerm, c.expectedTerm);
        EXPECT_EQ(made()[0].focusedKey, c.focused);
        EXPECT_EQ(made()[0].fuzzyKey, c.fuzzy);
        EXPECT_FALSE(made()[0].traceWizardOpen) << "the wizard ends before the view opens";
    }
}

// A double-click fetches the first topic. After an empty rewrite, the cleared line disables Fetch
// and a double-click opens nothing.
TEST_F(CitationPageTest, DoubleClickFetchesAndClearedLineDoesNothing)
{
    setTopics({{"Gravity", 3, 4}});
    writeTables({}, {logged(2, "Gravity | 01/01/2026")});
    openTraceWizard();
    m_driver.doubleClick(page("TRACECITATIONS"), "FLTLISTBOX", 1);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(made()[0].focusedKey, 3);

    made().clear();
    writeTables({}, {});
    openTraceWizard();
    gui::Window& citations = page("TRACECITATIONS");
    m_driver.select(citations, "FLTLISTBOX", 1);
    EXPECT_FALSE(enabled(citations, "FETCHFLTBUTTON"));
    m_driver.doubleClick(citations, "FLTLISTBOX", 1);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(traceWizardOpen());
}

// A term with no matching topic shows one box naming it and keeps the wizard open.
TEST_F(CitationPageTest, TermNoLongerAmongTheTopicsIsSaidAndOpensNothing)
{
    setTopics({{"Gravity", 3, 4}});
    writeTables({}, {logged(2, "Magnetism | 01/01/2026")});
    openTraceWizard();
    m_driver.doubleClick(page("TRACECITATIONS"), "FLTLISTBOX", 1);
    EXPECT_TRUE(made().empty());
    ASSERT_EQ(m_driver.boxes().size(), 1u);
    EXPECT_TRUE(m_driver.boxes()[0].text.contains("Magnetism"));
    EXPECT_TRUE(traceWizardOpen());
}

} // namespace
