/*
 * Runs start-up as a fixed sequence. It clears the shared lists, opens KORAL.DBT and reads its
 * settings, shows the start-up page, opens the other knowledge-base tables and attaches their
 * indexes, and loads the topic, article and web-source lists. It then builds the frame with its
 * main menu and first command states, writes the first-run marker and checks for the browser
 * control. Most steps run through gui::runGuarded; a failed step that is not retried closes every
 * table and ends the process with code 1. knowledgeBaseTables ties each file name to its State
 * member and index name, and both opening and closing walk it.
 */
#include "app/Startup.h"

#include "app/Loaders.h"
#include "app/MAINMENU.h"
#include "app/MenuState.h"
#include "app/SettingsStore.h"
#include "app/State.h"
#include "app/VORN_SHELLWINDOW.h"
#include "kb/Topics.h"
#include "platform/gui/Application.h"
#include "platform/gui/ErrorDialog.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/StatusBar.h"
#include "platform/rtl/Clock.h"
#include "platform/web/BrowserAvailability.h"
#include "platform/xbase/Table.h"

#include <QString>

#include <chrono>
#include <ctime>

namespace app {

namespace {

// Prefixes "start-up: " to the step description that the error dialog shows.
QString where(std::string_view what)
{
    return QStringLiteral("start-up: ") + QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size()));
}

std::string text(std::string_view view)
{
    return std::string(view);
}

void closeTable(std::unique_ptr<xbase::Table>& table)
{
    if (table && table->isOpen())
        table->close();
}

// A failed step: the tables still open are closed and the program ends.
[[noreturn]] void endRun(int code)
{
    closeAllTables();
    gui::quit(code);
}

// Runs a step through the error dialog; a step the reader does not retry ends the run.
void guarded(std::string_view what, const std::function<void()>& step, bool retryAllowed = false)
{
    // Only the settings read and the first-run marker write pass retryAllowed as true.
    if (!gui::runGuarded(where(what), step, retryAllowed))
        endRun(1);
}

const KnowledgeBaseTable& tableNamed(std::string_view fileName)
{
    for (const KnowledgeBaseTable& table : knowledgeBaseTables())
        if (table.fileName == fileName)
            return table;
    // An unknown name is treated as a programming error and thrown, rather than reported as a
    // missing file.
    throw std::logic_error("no knowledge-base table " + text(fileName));
}

} // namespace

const std::vector<KnowledgeBaseTable>& knowledgeBaseTables()
{
    // Built once, on the first call. KORAL.DBT must stay first, because readSettings opens it
    // alone and openTables starts at the second entry. An empty index name means SETINDEXES
    // attaches no index to that table.
    static const std::vector<KnowledgeBaseTable> tables = {
        {"KORAL.DBT", &State::oKoralDbt, ""},
        {"KORAL.DBF", &State::oKoralDbf, ""},
        {"MIRVA.DBF", &State::oMirvaDbf, "Mirva.Ntx"},
        {"MIRVA.DBT", &State::oMirvaDbt, ""},
        {"SOLDEX.DBF", &State::oSoldexDbf, "Soldex"},
        {"TRENAVO.DBF", &State::oTrenavoDbf, "Trenavo"},
        {"GALDUR.DBF", &State::oGaldurDbf, "Galdur"},
        {"VARNOLT.DBF", &State::oVarnoltDbf, "Varnolt"},
        {"VARNOLT.DBT", &State::oVarnoltDbt, ""},
        {"TOLVEN.DBF", &State::oTolvenDbf, ""},
        {"TOLVEN.DBT", &State::oTolvenDbt, "Tolven.Ntx"},
        {"OVRIM.DBF", &State::oOvrimDbf, ""},
        {"OVRIM.DBT", &State::oOvrimDbt, ""},
        {"PROXELL.DBF", &State::oProxellDbf, "Proxell.Ntx"},
        {"MASTEN.DBF", &State::oMastenDbf, "Masten"},
        {"MASTEN.DBT", &State::oMastenDbt, ""},
        {"DRAVELIN.DBF", &State::oDravelinDbf, "Dravelin"},
        {"PELK.DBF", &State::oPelkDbf, "Pelk"},
    };
    return tables;
}

bool openGuarded(const KnowledgeBaseTable& table, const std::filesystem::path& folder)
{
    return gui::runGuarded(where("opening " + text(table.fileName)), [&] {
        std::unique_ptr<xbase::Table>& member = state().*table.member;
        // Any earlier handle in the member is closed before being replaced, so opening a table a
        // second time does not leave the first handle open.
        closeTable(member);
        member = xbase::Table::open(folder, table.fileName);
    });
}

bool attachIndexGuarded(const KnowledgeBaseTable& table)
{
    return gui::runGuarded(where("attaching the index " + text(table.indexName) + " to " + text(table.fileName)), [&] {
        std::unique_ptr<xbase::Table>& member = state().*table.member;
        if (!member || !member->isOpen())
            throw std::logic_error(text(table.fileName) + " is not open.");
        if (!member->setIndex(table.indexName)) {
            std::string file = text(table.indexName);
            // A name without a dot gets ".NTX" for the message only: "Soldex" is reported as
            // "Soldex.NTX", while "Mirva.Ntx" stays as it is.
            if (file.find('.') == std::string::npos)
                file += ".NTX";
            throw xbase::Error(file, "the index file of " + text(table.fileName) + " is missing from "
                                         + member->path().parent_path().string());
        }
    });
}

void readSettings(const std::filesystem::path& folder)
{
    const KnowledgeBaseTable& store = tableNamed("KORAL.DBT");
    // KORAL.DBT is opened before every other table because the start-up page needs its record 5.
    if (!openGuarded(store, folder))
        endRun(1);
    guarded("reading the settings store KORAL.DBT", [] {
        State& s = state();
        s.aSettings = readSettingsStore(*s.oKoralDbt);
    }, true);
}

int dayOfMonthToday()
{
    // Today's date comes from rtl::clock() and is converted to the local calendar by localtime_r;
    // tm_mday runs from 1 to 31.
    const std::time_t now = std::chrono::system_clock::to_time_t(rtl::clock().now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

void SPLASHSCREEN(const SplashFunction& splash)
{
    // Throws when record 5 is missing; START calls this inside guarded, so the error reaches the
    // dialog. With a null splash, both values are computed but nothing is shown.
    const bool firstRun = isFirstRun(state().aSettings);
    const int day = dayOfMonthToday();
    if (splash)
        splash(firstRun, day);
}

void openTables(const std::filesystem::path& folder)
{
    const auto& tables = knowledgeBaseTables();
    // Starts at index 1, skipping KORAL.DBT, which readSettings has already opened.
    for (std::size_t i = 1; i < tables.size(); ++i)
        if (!openGuarded(tables[i], folder))
            endRun(1);
}

void SETINDEXES()
{
    for (const KnowledgeBaseTable& table : knowledgeBaseTables())
        if (!table.indexName.empty() && !attachIndexGuarded(table))
            endRun(1);
}

void writeFirstRunMarker()
{
    State& s = state();
    if (!s.oKoralDbt || !s.oKoralDbt->isOpen())
        throw std::logic_error("KORAL.DBT is not open.");
    // A false answer from kb::writeFirstRunMarker is reported as a missing record 5.
    if (!kb::writeFirstRunMarker(*s.oKoralDbt))
        throw std::out_of_range("The settings store KORAL.DBT holds no record 5.");
}

void DONEBEEP()
{
    // Four short tones alternating between the values 300 and 100.
    gui::tone(300, 1);
    gui::tone(100, 1);
    gui::tone(300, 1);
    gui::tone(100, 1);
}

// Closes every table in knowledgeBaseTables. START registers it as the error cleanup, and endRun
// calls it.
void closeAllTables()
{
    State& s = state();
    for (const KnowledgeBaseTable& table : knowledgeBaseTables())
        closeTable(s.*table.member);
}

// Closes only the twelve tables named here, in this order.
void closeTablesAtExit()
{
    State& s = state();
    closeTable(s.oKoralDbt);
    closeTable(s.oMirvaDbt);
    closeTable(s.oSoldexDbf);
    closeTable(s.oTrenavoDbf);
    closeTable(s.oGaldurDbf);
    closeTable(s.oTolvenDbt);
    closeTable(s.oOvrimDbf);
    closeTable(s.oOvrimDbt);
    closeTable(s.oMastenDbf);
    closeTable(s.oMastenDbt);
    closeTable(s.oDravelinDbf);
    closeTable(s.oPelkDbf);
}

bool START(const StartupHooks& hooks)
{
    State& s = state();
    // Registered first, so an error in any later step closes whatever tables are open by then.
    gui::setErrorCleanup(closeAllTables);

    // 1, 2: the shared flags and lists, empty; 3: the clipboard object lives in the state.
    s.lProbeViewOpen = false;
    s.lContextFetched = false;
    s.aSettings.clear();
    s.aPatternTexts.clear();
    s.aPatternNames.clear();
    s.aPatternKeys.clear();
    s.aJournalFocusedKeys.clear();
    s.aJournalFocusedTerms.clear();
    s.aJournalFuzzyKeys.clear();
    s.aJournalFuzzyTerms.clear();
    s.aProbeSoundEx.clear();
    s.aWebSourceUrls.clear();
    s.aWebSourceTitles.clear();
    s.aClipboardTrace.clear();

    // 4, 5, 6
    readSettings(hooks.folder);
    guarded("showing the start-up page", [&] { SPLASHSCREEN(hooks.splash); });
    // Needs aSettings from readSettings, and runs outside guarded.
    GETMETAPHORS();

    // 7, 8
    openTables(hooks.folder);
    SETINDEXES();

    // 9, 10
    guarded("loading the topics of KORAL.DBF", loadTopicTable);
    guarded("loading the e-journal terms, articles and patterns", LOADARTICLES);
    // Like GETMETAPHORS, LOADTOPICS reads only aSettings and runs outside guarded.
    LOADTOPICS();
    guarded("loading the web sources and connotations", LOADURLS);

    // 11, 12
    VORN_SHELLWINDOW* frame = nullptr;
    guarded("creating the frame window", [&] {
        s.settingsRecord(settingsrecord::CaptionSuffix);
        frame = new VORN_SHELLWINDOW(nullptr);
        // Stored before the menu checks, which reach the frame through state().oMainShell and do
        // nothing without it.
        s.oMainShell = frame;
        frame->setMenu(std::make_unique<MAINMENU>(frame));
        frame->statusBar()->setMessageTimeout(8);
        // CHECKFREQUENT leaves OVRIM.DBT at end of file. CHECKFUTURE, run right after, scans again
        // from the top and leaves the table on its first record, and CHECKTRACE does the same.
        CHECKFREQUENT();
        CHECKFUTURE();
        CHECKPURGE();
        CHECKTRACE();
        CHECKVIEWS();
    });

    // 13
    guarded("writing the first-run marker to KORAL.DBT", writeFirstRunMarker, true);

    // 14, 15
    const bool available =
        hooks.browserControlAvailable ? hooks.browserControlAvailable() : web::isBrowserControlAvailable();
    if (available)
        frame->show(gui::ShowState::Zoomed);
    else
        gui::messageBox(nullptr, QString::fromUtf8(kMissingBrowserCaption.data(), kMissingBrowserCaption.size()),
                        QString::fromUtf8(kMissingBrowserText.data(), kMissingBrowserText.size()), gui::BoxButtons::Ok,
                        gui::BoxIcon::Stop);
    // The beep sounds in both cases. Without the browser control, the run then ends with code 1,
    // so START returns true only when the frame has been shown.
    DONEBEEP();
    if (!available)
        endRun(1);
    return true;
}

} // namespace app
