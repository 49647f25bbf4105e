#pragma once
// A frame with its main menu and the trace tables of a fresh folder in the state object, the
// trace windows registered, and stand-ins for the windows of other subsystems that the trace
// windows open by name (browser window, compare view, affiliations navigator).

#include "../kb/Fixture.h"
#include "../platform/gui/QtPrinters.h"
#include "../support/FrameFixture.h"

#include "app/MAINMENU.h"
#include "app/MenuIds.h"
#include "app/Registration.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "kb/Layouts.h"
#include "kb/VisitTrace.h"
#include "platform/gui/DataWindow.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/xbase/Table.h"
#include "resources/SampleTemplates.h"
#include "trace/TraceWindows.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

namespace tracetest {

namespace id = app::menuid;

// What a stand-in saw of the hand-off globals when it was made.
struct Made {
    QString className;
    gui::Window* owner = nullptr;
    std::string urlToLoad;
    std::string probeTerm;
    std::int32_t focusedKey = 0;
    std::int32_t fuzzyKey = 0;
    std::string affiliationTerm;
    bool traceWizardOpen = false;
};
inline std::vector<Made>& made()
{
    static std::vector<Made> list;
    return list;
}

inline bool traceWizardOpen()
{
    for (gui::Window* window : gui::Window::all())
        if (window->name() == "DUALHISTORY" && !window->isDestroyed())
            return true;
    return false;
}

inline constexpr char kBrowser[] = "BROWSER";
inline constexpr char kCompareView[] = "PROBEYIELDALT";
inline constexpr char kNavigator[] = "AFFILLSTART";

// A window of another subsystem, made by name: it records its making.
template <const char* ClassName>
class StandIn final : public gui::DataWindow {
public:
    explicit StandIn(gui::Window* ownerWindow) : gui::DataWindow(ownerWindow, "SampleWindow")
    {
        init();
        setLabel({QString::fromUtf8(ClassName), {}, {}, {}});
        const app::State& s = app::state();
        made().push_back({QString::fromUtf8(ClassName), ownerWindow, s.cUrlToLoad, s.cProbeTerm, s.nFocusedChainKey,
                          s.nFuzzyChainKey, s.cAffiliationTerm, traceWizardOpen()});
    }
};

using Row = std::vector<xbase::Value>;

// A visit-trace row: "title | url" in BOOK_URL.
inline Row visit(int level, const std::string& title, const std::string& url, const std::string& when = "")
{
    return {title + " | " + url, when, static_cast<double>(level)};
}
// A probe-log row.
inline Row logged(int level, const std::string& numble) { return {numble, static_cast<double>(level)}; }

class TraceTest : public testing::Test {
protected:
    void SetUp() override
    {
        app::resetState();
        gui::registerAll();
        app::registerAppWindows();
        resources::registerSampleTemplates();
        trace::registerTraceWindows();
        gui::windowclasses::add<StandIn<kBrowser>>(kBrowser);
        gui::windowclasses::add<StandIn<kCompareView>>(kCompareView);
        gui::windowclasses::add<StandIn<kNavigator>>(kNavigator);
        made().clear();
        writeTables({}, {});
    }
    void TearDown() override { app::resetState(); }

    // Writes OVRIM.DBT and MASTEN.DBT with those rows (and an empty MIRVA.DBT), opens them into
    // the state object, and makes the frame when there is none yet.
    void writeTables(const std::vector<Row>& visits, const std::vector<Row>& probes)
    {
        app::State& s = app::state();
        s.oOvrimDbt.reset();
        s.oMastenDbt.reset();
        s.oMirvaDbt.reset();
        m_folder.write(kb::layouts::ovrimDbt(), visits);
        m_folder.write(kb::layouts::mastenDbt(), probes, false);
        m_folder.write(kb::layouts::mirvaDbt(), {}, false);
        s.oOvrimDbt = xbase::Table::open(m_folder.path(), "OVRIM.DBT");
        s.oMastenDbt = xbase::Table::open(m_folder.path(), "MASTEN.DBT");
        s.oMirvaDbt = xbase::Table::open(m_folder.path(), "MIRVA.DBT");
        if (!m_frame)
            m_frame = testsupport::openFrame(QSize(1000, 760));
        m_driver.uncover(*m_frame); // the menu state follows the new tables at the next paint
    }

    // VARNOLT.DBF with those articles (number, three codes, citation), its index attached.
    void writeArticles(const std::vector<std::tuple<int, std::string, std::string>>& articles)
    {
        std::vector<Row> rows;
        for (const auto& [number, codes, citation] : articles) {
            Row row{static_cast<double>(number)};
            for (int i = 0; i < 6; ++i)
                row.emplace_back(0.0);
            for (int i = 0; i < 3; ++i)
                row.emplace_back(codes.substr(static_cast<std::size_t>(i) * 4, 3));
            row.emplace_back(citation);
            rows.push_back(row);
        }
        app::State& s = app::state();
        s.oVarnoltDbf.reset();
        m_folder.write(kb::layouts::varnoltDbf(), rows);
        s.oVarnoltDbf = m_folder.open(kb::layouts::varnoltDbf());
    }

    // The trace wizard as the File menu opens it.
    gui::Window& openTraceWizard()
    {
        m_frame->command("DUALHISTORY");
        m_driver.settle();
        return m_driver.window("DUALHISTORY");
    }
    gui::Window& page(const char* name) { return m_driver.window(name); }

    // The rows of a trace table: "level:text" (BOOK_URL or NUMBLE, trimmed).
    static QStringList rows(xbase::Table& table, const char* textField)
    {
        QStringList all;
        for (table.goTop(); !table.eof(); table.skip())
            all << QString::number(table.integer("Level")) + ":" +
                       QString::fromStdString(table.text(textField)).trimmed();
        return all;
    }
    QStringList visitRows() { return rows(*app::state().oOvrimDbt, "Book_URL"); }
    QStringList probeRows() { return rows(*app::state().oMastenDbt, "Numble"); }

    static bool enabled(gui::Window& window, const char* control)
    {
        const auto* found = window.findControl<gui::Control>(control);
        return found && found->isEnabled();
    }
    bool menuItemEnabled(int item) { return m_frame->menu()->isItemEnabled(item); }

    gui::testing::Driver m_driver;
    kbtest::Folder m_folder;
    app::VORN_SHELLWINDOW* m_frame = nullptr;
};

inline QStringList qlines(const std::vector<std::string>& texts)
{
    QStringList lines;
    for (const auto& text : texts)
        lines << QString::fromStdString(text);
    return lines;
}

} // namespace tracetest
