#pragma once
// APP:START, the program's road from launch to the event loop, in its steps: the shared lists
// and flags, the settings store, the start-up page, the metaphor list, the seventeen other
// tables opened exclusively with their ten indexes, the loaders, the frame with its main menu
// and menu state, the first-run marker, the browser-control check and the ready beep. Also the
// table closes that Exit and the error dialog make.
//
// A table or index that cannot be opened goes to the error dialog, naming the file and what is
// wrong; Retry tries that open again, any other answer closes the tables already open and ends
// the program before the frame is shown.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace xbase {
class Table;
}

namespace app {

struct State;

// One knowledge-base table: its file, the member of the state object that holds it, and the
// index start-up attaches to it (empty: none).
struct KnowledgeBaseTable {
    std::string_view fileName;
    std::unique_ptr<xbase::Table> State::*member;
    std::string_view indexName;
};

// The eighteen tables in the order start-up opens them (the settings store first).
const std::vector<KnowledgeBaseTable>& knowledgeBaseTables();

// Shows the start-up page: the welcome page on a first run, else the page of the day of the
// month (1 to 31). Returns when the page's hold is over, the page still on the screen.
using SplashFunction = std::function<void(bool firstRun, int dayOfMonth)>;

struct StartupHooks {
    std::filesystem::path folder;   // where the tables lie: the current folder
    SplashFunction splash;          // none: no page is shown
    // "Is the browser control available"; none: the browser engine's own check.
    std::function<bool()> browserControlAvailable;
};

// Opens the settings store KORAL.DBT from FOLDER into oKoralDbt and reads it into aSettings.
void readSettings(const std::filesystem::path& folder);

// SPLASHSCREEN: the first-run test on settings record 5 and the day of the month of today's
// local date (from the program's clock), handed to SPLASH.
void SPLASHSCREEN(const SplashFunction& splash);
// The day of the month (1 to 31) of the clock's present local date.
int dayOfMonthToday();

// Opens tables 2 to 18 from FOLDER, exclusively and read-write, into their members.
void openTables(const std::filesystem::path& folder);
// SETINDEXES: attaches the ten indexes, in the tables' order. A missing index file is an error.
void SETINDEXES();

// Opens one table (and its index, if it has one and INDEX is true) through the error dialog:
// Retry tries again; answers false when the reader gave up (the caller ends the run).
bool openGuarded(const KnowledgeBaseTable& table, const std::filesystem::path& folder);
bool attachIndexGuarded(const KnowledgeBaseTable& table);

// Writes "Reader Ready" into settings record 5 and commits.
void writeFirstRunMarker();

// DONEBEEP: 300, 100, 300, 100 Hz, one unit each.
void DONEBEEP();

// Closes every table still open (the error dialog's clean-up).
void closeAllTables();
// Closes the twelve tables Exit closes, in its order; MIRVA.DBF, VARNOLT.DBF and PROXELL.DBF
// stay open until the process ends.
void closeTablesAtExit();

// The text and caption of the stop box when the browser control is missing.
inline constexpr std::string_view kMissingBrowserText = "Velmoran requires the Internet Explorer 5.0 ActiveX Control!";
inline constexpr std::string_view kMissingBrowserCaption = "Message";

// START, steps 1 to 15: answers true when the frame is shown and the event loop is to run.
// A step that fails, or a missing browser control, ends the program (gui::quit) after
// closing the tables that are open.
bool START(const StartupHooks& hooks);

} // namespace app
