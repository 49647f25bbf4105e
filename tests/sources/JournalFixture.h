#pragma once
// A frame with its main menu, the e-journal probe's windows, and a small knowledge base of
// articles, pattern chains and term chains in a fresh folder; the browser window is a stand-in
// that records the address it was made for.

#include "../kb/Fixture.h"

#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "kb/Layouts.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/TabControl.h"
#include "platform/gui/Template.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/rtl/DateText.h"
#include "sources/JournalWindows.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

namespace journaltest {

namespace id = app::menuid;

inline const gui::Template& browserStandInTemplate()
{
    // The template is built once, on first use, and lives to the end of the run.
    static const gui::Template t{"BrowserStandIn", "", 0, 0, 100, 60, {"MS Sans Serif", 8}, gui::style::None, {}};
    return t;
}

// Stands in for the browser window: it records cUrlToLoad when it is made.
class BrowserStandIn final : public gui::DataWindow {
public:
    explicit BrowserStandIn(gui::Window* ownerWindow)
        : gui::DataWindow(ownerWindow, browserStandInTemplate()), url(app::state().cUrlToLoad)
    {
        init();
        setLabel({QStringLiteral("BROWSER"), QStringLiteral("Browser"), {}, {}});
        setCaption(QStringLiteral("Browser"));
    }
    std::string url;
};

// Text padded to WIDTH characters, as the tables store it.
inline std::string padded(const std::string& text, std::size_t width)
{
    // Padding only: text at or over the width comes back unchanged. For example, padded("Arc", 46)
    // is "Arc" followed by 43 blanks. The test on size avoids an unsigned underflow.
    return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

// A citation in the stored form: "Author (year). "Title". <I>Journal<i> URL [note]".
inline std::string citation(const std::string& title, const std::string& url)
{
    return "Author, A. (1999). \"" + title + "\". <I>Journal<i> 1. " + url + " [entry]";
}

// One article row: its number, up to three topic codes (blank, empty or padded), and its citation.
struct Article {
    double number;
    std::string codes[3];
    std::string cite;
};

class JournalTest : public testing::Test {
protected:
    void SetUp() override
    {
        rtl::setDateLocale("C");
        app::resetState();
        gui::registerAll();
        app::registerAppWindows();
        sources::registerJournalWindows();
        gui::windowclasses::add<BrowserStandIn>("BROWSER");

        // Article 7 has two codes and a title with italic markup, 12 has one code, and 21 has
        // none.
        writeArticles({
            {7, {"phy", "ast", "   "}, citation("Seven <I>and<i> more", "https://example.org/seven")},
            {12, {"gen", "", ""}, citation("Twelve", "https://example.org/twelve")},
            {21, {"", "", ""}, citation("Twenty-one", "https://example.org/21")},
        });
        m_folder.write(kb::layouts::ovrimDbt(), {});
        m_folder.write(kb::layouts::mastenDbt(), {}, false);
        auto& s = app::state();
        s.oOvrimDbt = m_folder.open(kb::layouts::ovrimDbt());
        s.oMastenDbt = xbase::Table::open(m_folder.path(), "MASTEN.DBT");
        s.cShellCaption = "Velmoran test frame";
        // The three pattern lists pair by index, and names are padded to 95 as stored. The first
        // text uses <I>…<i> and <p> markup, and the third pattern's text is just "pending".
        s.aPatternNames = {padded("Deference", 95), padded("Structure", 95), padded("Not yet described", 95)};
        s.aPatternTexts = {"Acts of <I>mutual<i> aid.<p><p>Second part", "How parts make a whole", "pending"};
        s.aPatternKeys = {1, 2, 3};
        // Pattern 1's chain holds a repeat of 12 and an empty slot before 21, so its walk gives
        // {12, 7}. Pattern 2's gives {21}, and pattern 3's chain is empty.
        writePatternChains({
            kbtest::block(1.0, 0, 0, {12, 7, 12, 0, 21}),
            kbtest::block(2.0, 0, 0, {21}),
            kbtest::block(3.0, 0, 0, {}),
        });
        // "Same" appears twice on purpose. Keys pair with terms by index. Key 104 ("Bay") and
        // fuzzy key 202 have no chain block, and 201's chain is empty.
        for (const char* term : {"Arc", "Art history", "Art", "Bay", "Same", "Same"})
            s.aJournalFocusedTerms.push_back(padded(term, 46));
        s.aJournalFocusedKeys = {101, 102, 103, 104, 105, 106};
        s.aJournalFuzzyTerms = {padded("Fuzz one", 46), padded("Fuzz two", 46)};
        s.aJournalFuzzyKeys = {201, 202};
        writeTermChains({
            kbtest::block(101.0, 0, 0, {12, 7, 12, 0, 21}),
            kbtest::block(102.0, 0, 0, {21}),
            kbtest::block(103.0, 0, 0, {7}),
            kbtest::block(105.0, 0, 0, {12}),
            kbtest::block(106.0, 0, 0, {7}),
            kbtest::block(201.0, 0, 0, {}),
        });

        // The frame is made only after the tables are open in the state. It is recorded as the
        // main shell, given its menu, shown and sized. settle then lets those events run before
        // any test starts.
        m_frame = new app::VORN_SHELLWINDOW(nullptr);
        s.oMainShell = m_frame;
        m_frame->setMenu(std::make_unique<app::MAINMENU>(m_frame));
        m_frame->show();
        m_frame->setSize(QSize(1000, 760));
        m_driver.settle();
    }

    void TearDown() override
    {
        app::resetState();
        rtl::setDateLocale("");
    }

    void writeArticles(const std::vector<Article>& articles)
    {
        // Each row is the number, six zero fields, the three codes and the citation.
        std::vector<std::vector<xbase::Value>> rows;
        for (const Article& a : articles)
            rows.push_back({a.number, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, a.codes[0], a.codes[1], a.codes[2], a.cite});
        // The open handle is released before the file is rewritten, and the table is reopened
        // afterwards.
        app::state().oVarnoltDbf.reset();
        m_folder.write(kb::layouts::varnoltDbf(), rows);
        app::state().oVarnoltDbf = m_folder.open(kb::layouts::varnoltDbf());
    }

    // Pattern chains in MIRVA.DBF and term chains in TOLVEN.DBT (rows made with kbtest::block).
    void writePatternChains(const std::vector<std::vector<xbase::Value>>& blocks)
    {
        app::state().oMirvaDbf.reset();
        m_folder.write(kb::layouts::mirvaDbf(), blocks);
        app::state().oMirvaDbf = m_folder.open(kb::layouts::mirvaDbf());
    }
    void writeTermChains(const std::vector<std::vector<xbase::Value>>& blocks)
    {
        app::state().oTolvenDbt.reset();
        m_folder.write(kb::layouts::tolvenDbt(), blocks);
        app::state().oTolvenDbt = m_folder.open(kb::layouts::tolvenDbt());
    }

    // The rows of OVRIM.DBT: "level:BOOK_URL|WHEN".
    QStringList traceRows()
    {
        QStringList rows;
        xbase::Table& trace = *app::state().oOvrimDbt;
        // This walks the table from top to end of file, so the trace is left at end of file
        // afterwards.
        for (trace.goTop(); !trace.eof(); trace.skip())
            rows << QString::number(trace.integer("Level")) + ":" +
                        QString::fromStdString(trace.text("Book_URL")).trimmed() + "|" +
                        QString::fromStdString(trace.text("When")).trimmed();
        return rows;
    }

    bool itemEnabled(int item) const { return m_frame->menu()->isItemEnabled(item); }

    // The probe window, opened by the frame's menu command.
    gui::Window& openProbeWindow()
    {
        EXPECT_TRUE(m_driver.chooseMenuItem(*m_frame, id::JournalProbe));
        m_driver.settle();
        return m_driver.window("VIEWJOURNALS");
    }

    // The page of that name in the probe window, made the one shown.
    gui::Window& page(gui::Window& probeWindow, const char* name)
    {
        auto& tabs = probeWindow.control<gui::TabControl>("TABCONTROL1_GRAB");
        EXPECT_TRUE(tabs.selectTab(name));
        return *tabs.currentPage();
    }

    // The article listing opened last, or nullptr.
    gui::Window* listing() const { return m_driver.findWindow("ARTICLELISTING"); }

    // Only pointers are compared, never dereferenced, so this is usable on a window that may
    // already be deleted.
    bool alive(const gui::Window* window) const
    {
        for (gui::Window* w : gui::Window::all())
            if (w == window)
                return true;
        return false;
    }

    // Drives input and settles events. It also runs the modal handlers registered with whenModal.
    gui::testing::Driver m_driver;
    kbtest::Folder m_folder;
    app::VORN_SHELLWINDOW* m_frame = nullptr;
};

} // namespace journaltest
