/*
 * Tests the clipboard page of the trace wizard through the shared app::state(). Its list shows the
 * traced entries newest first. It adds the clipboard's text when no entry equals it or begins with
 * it, and shows a marker line when there is nothing to show. Placing an entry, by button or by
 * double-click, copies the whole entry back to the clipboard and closes the wizard without tracing
 * it again.
 */
#include "TraceFixture.h"

#include "trace/TRACECLIPBOARD.h"

namespace {

using namespace tracetest;

class ClipboardPageTest : public TraceTest {
protected:
    // Clears first and inserts only non-empty text, so an empty string leaves the clipboard empty.
    void setClipboard(const QString& text)
    {
        auto& clipboard = app::state().oAppClipboard;
        clipboard.clear();
        if (!text.isEmpty())
            clipboard.insert(text);
    }
    QString clipboard() { return app::state().oAppClipboard.retrieveString(); }
    gui::Window& openPage()
    {
        openTraceWizard();
        return page("TRACECLIPBOARD");
    }
};

TEST_F(ClipboardPageTest, OpeningTracesTheClipboardTextUnlessEmptyOrTraced)
{
    struct Case {
        const char* name;
        std::vector<std::string> trace;
        QString clipboard;
        QStringList lines;
    };
    // From the cases: the trace {"Alpha", "Beta"} shows Beta then Alpha, and clipboard text
    // "Alpha" adds nothing when an entry "Alpha beta" begins with it.
    const Case cases[] = {
        {"nothing anywhere", {}, "", {"*** Currently empty ***"}},
        {"the clipboard's text alone", {}, "On the clipboard", {"On the clipboard"}},
        {"equal to an entry", {"Alpha", "Beta"}, "Beta", {"Beta", "Alpha"}},
        {"the beginning of an entry", {"Alpha beta"}, "Alpha", {"Alpha beta"}},
        {"longer than an entry it begins with", {"Alpha"}, "Alpha beta", {"Alpha beta", "Alpha"}},
        {"an empty entry is an empty line", {""}, "", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::state().aClipboardTrace = c.trace;
        setClipboard(c.clipboard);
        gui::Window& clip = openPage();
        EXPECT_EQ(m_driver.lines(clip, "CLIPLISTBOX"), c.lines);
        EXPECT_EQ(clip.caption(), "Trace of Clipboard");
        // Closes the wizard that owns the page and lets events settle, so the next case opens a
        // fresh one.
        clip.owner()->endWindow();
        m_driver.settle();
    }
}

TEST_F(ClipboardPageTest, LongEntriesAreShortenedForShowAndPlacedWhole)
{
    const std::string eighty(80, 'e');
    const std::string eightyOne = std::string(80, 'f') + "F";
    // Entries of up to 80 characters show as they are; an 81-character entry shows its first 80
    // followed by " . . .".
    EXPECT_EQ(trace::TRACECLIPBOARD::lineOfEntry(eighty), eighty);
    EXPECT_EQ(trace::TRACECLIPBOARD::lineOfEntry(eightyOne), std::string(80, 'f') + " . . .");

    app::state().aClipboardTrace = {eighty, eightyOne};
    setClipboard({});
    gui::Window& clip = openPage();
    EXPECT_EQ(m_driver.lines(clip, "CLIPLISTBOX"),
              QStringList({QString::fromStdString(std::string(80, 'f') + " . . ."), QString::fromStdString(eighty)}));
    // Rows count from 1; row 1 is the shortened entry, and placing it gives back all 81
    // characters.
    m_driver.select(clip, "CLIPLISTBOX", 1);
    m_driver.click(clip, "PLACECLIPBUTTON");
    EXPECT_EQ(clipboard(), QString::fromStdString(eightyOne));
    EXPECT_FALSE(traceWizardOpen());
}

TEST_F(ClipboardPageTest, PlacingPutsTheEntryBackAndClosesTheWizard)
{
    app::State& s = app::state();
    s.aClipboardTrace = {"A", "B", "C"};
    setClipboard({});
    gui::Window& clip = openPage();
    EXPECT_EQ(m_driver.lines(clip, "CLIPLISTBOX"), QStringList({"C", "B", "A"}));
    EXPECT_FALSE(enabled(clip, "PLACECLIPBUTTON"));
    m_driver.select(clip, "CLIPLISTBOX", 1);
    EXPECT_TRUE(enabled(clip, "PLACECLIPBUTTON"));
    m_driver.click(clip, "PLACECLIPBUTTON");
    EXPECT_EQ(clipboard(), "C");
    EXPECT_FALSE(traceWizardOpen());
    EXPECT_EQ(s.aClipboardTrace.size(), 3u) << "a placed text is not traced again";

    // Opening again finds the placed text traced already.
    openPage();
    // Reopening finds "C" on the clipboard already traced, so the trace stays at three entries.
    EXPECT_EQ(s.aClipboardTrace.size(), 3u);

    // A double-click places as well.
    gui::Window& again = page("TRACECLIPBOARD");
    // The rows read C, B, A, so row 3 is "A".
    m_driver.doubleClick(again, "CLIPLISTBOX", 3);
    EXPECT_EQ(clipboard(), "A");
    EXPECT_FALSE(traceWizardOpen());
}

TEST_F(ClipboardPageTest, MarkerLineCannotBePlacedButADoubleClickClosesTheWizard)
{
    setClipboard({});
    gui::Window& clip = openPage();
    // With nothing traced, row 1 is the marker line, and selecting it leaves the button disabled.
    m_driver.select(clip, "CLIPLISTBOX", 1);
    EXPECT_FALSE(enabled(clip, "PLACECLIPBUTTON"));
    m_driver.doubleClick(clip, "CLIPLISTBOX", 1);
    EXPECT_FALSE(traceWizardOpen());
    EXPECT_EQ(clipboard(), "");
    EXPECT_TRUE(app::state().aClipboardTrace.empty());
}

TEST_F(ClipboardPageTest, PlacingAnEmptyEntryClearsTheClipboard)
{
    app::state().aClipboardTrace = {""};
    setClipboard({});
    gui::Window& clip = openPage();
    // The empty clipboard was not traced at opening, so the empty entry is the only row.
    ASSERT_EQ(app::state().aClipboardTrace.size(), 1u);
    setClipboard(QStringLiteral("something else"));
    m_driver.select(clip, "CLIPLISTBOX", 1);
    EXPECT_TRUE(enabled(clip, "PLACECLIPBUTTON"));
    m_driver.click(clip, "PLACECLIPBUTTON");
    EXPECT_EQ(clipboard(), "");
}

} // namespace
