// Start-up from the settings store to the event loop, on fixture knowledge bases written by
// the builder: what each loader puts in memory, which tables stay open, the start-up page's
// choice, the first-run marker, the missing browser control, a table that cannot be opened,
// and the ways the run ends.

#include "AppTestSupport.h"
#include "StartupFixture.h"
#include "../support/FileBytes.h"

#include "app/Loaders.h"
#include "app/MenuIds.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "kb/VisitTrace.h"
#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Menu.h"
#include "platform/rtl/SoundEx.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

namespace {

using namespace apptest;

// Brings text to the fixed width that character fields are stored with: shorter text gains
// trailing blanks, longer text is cut.
std::string padded(const std::string& text, std::size_t width)
{
    std::string out = text;
    out.resize(width, ' ');
    return out;
}

std::vector<std::string> paddedAll(const std::vector<std::string>& texts, std::size_t width)
{
    std::vector<std::string> out;
    for (const auto& text : texts)
        out.push_back(padded(text, width));
    return out;
}

// The tables of the state object that are open, by file name.
std::vector<std::string> openTables()
{
    std::vector<std::string> open;
    for (const app::KnowledgeBaseTable& table : app::knowledgeBaseTables()) {
        // Each entry names a state member through a pointer to member. A member that is null or
        // not open is left out, and the result keeps the order of knowledgeBaseTables.
        const auto& member = app::state().*table.member;
        if (member && member->isOpen())
            open.emplace_back(table.fileName);
    }
    return open;
}

// The record count a DBF file's header states, read from the file itself.
std::uint32_t headerRecordCount(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[8] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // Bytes 4 to 7 of the header hold the count, low byte first; bytes 01 00 00 00 give 1. The top
    // byte is widened before the 24-bit shift, since an int shifted that far could overflow. A
    // file that cannot be read leaves the zeroed header, giving 0.
    return header[4] | header[5] << 8 | header[6] << 16 | static_cast<std::uint32_t>(header[7]) << 24;
}

// Noon of a local date, for the clock.
rtl::Clock::TimePoint localNoon(int year, int month, int day)
{
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    // Noon keeps a one-hour daylight-saving shift from moving the result to another day, and
    // tm_isdst -1 lets mktime decide whether daylight saving applies.
    date.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&date));
}

// Each test starts from a reset state, with the BROWSER and PTDATAWINDOW windows registered and
// only BROWSER enabled. The driver's clock is fixed at a known local noon. TearDown resets the
// state again, so no test sees another's tables or frame.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::resetState();
        registerStandIns({"BROWSER", "PTDATAWINDOW"});
        enabledStandIns() = {QStringLiteral("BROWSER")};
        app::registerAppWindows();
        driver.clock().setNow(localNoon(2026, 3, 14));
    }
    void TearDown() override
    {
        enabledStandIns().clear();
        app::resetState();
    }

    // Hooks for START: the knowledge base's folder and a recorder for each start-up page choice.
    // The browser check answers true, so only the test that clears it exercises the real check.
    app::StartupHooks hooks(const starttest::FixtureBase& kb)
    {
        app::StartupHooks h;
        h.folder = kb.path();
        // Each page choice is kept as the first-run flag and the day of the month, in call order.
        h.splash = [this](bool firstRun, int day) { splashes.emplace_back(firstRun, day); };
        h.browserControlAvailable = [] { return true; };
        return h;
    }

    // Null whenever START stopped before the frame was made.
    gui::ShellWindow* frame() const { return app::state().oMainShell.data(); }

    gui::testing::Driver driver;
    std::vector<std::pair<bool, int>> splashes;
};

// --- what the loaders read -------------------------------------------------------------

class StartedFixture : public Startup {
protected:
    void SetUp() override
    {
        Startup::SetUp();
        // An ASSERT here ends the test at once when START fails, so no derived test reads a
        // half-loaded state.
        ASSERT_TRUE(app::START(hooks(kb)));
    }
    // Members are built before SetUp runs, so the knowledge base is already written when START is
    // called.
    starttest::FixtureBase kb;
};

TEST_F(StartedFixture, TopicsComeInRecordOrderWithTheirNumbersKeysAndSoundExCodes)
{
    const app::State& s = app::state();
    EXPECT_EQ(s.aProbeTerms, paddedAll({"Falsifiability", "Induction", "Entropy"}, 46));
    // 40000 does not fit in a signed 16-bit field; reading it back whole shows the number is not
    // cut to 16 bits.
    EXPECT_EQ(s.aProbeMatrix, (std::vector<std::int32_t>{1, 2, 40000})) << "a number past 16 bits reads whole";
    EXPECT_EQ(s.aProbeSigmoid, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(s.aProbeHeap, (std::vector<std::int32_t>{5000, 0, 5001}));
    EXPECT_EQ(s.aProbeSoundEx, (std::vector<std::string>{"F421", "I532", "E536"}));
}

TEST_F(StartedFixture, JournalTermsSplitByTheirListFlag)
{
    const app::State& s = app::state();
    // Terms flagged 0 go to the focused list, and flags 1 and 2 go to the fuzzy list, each list
    // kept in record order.
    EXPECT_EQ(s.aJournalFocusedTerms, paddedAll({"Paradigm", "Crisis"}, 46));
    EXPECT_EQ(s.aJournalFocusedKeys, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(s.aJournalFocusedSoundEx, (std::vector<std::string>{rtl::soundex("Paradigm"), rtl::soundex("Crisis")}));
    EXPECT_EQ(s.aJournalFuzzyTerms, paddedAll({"Revolution", "Anomaly"}, 46)) << "a flag of 2 is fuzzy too";
    EXPECT_EQ(s.aJournalFuzzyKeys, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(s.aJournalFuzzySoundEx, (std::vector<std::string>{"R143", "A554"}));
}

TEST_F(StartedFixture, ArticlesComeInIndexOrderWithTheirCutsClampedWhereAMarkerIsMissing)
{
    const app::State& s = app::state();
    // The articles were stored as 7, 3, 5, 9 and come back in the index's order. Record 3 has no
    // year part, and its expected title begins inside the author's name. Record 5 has neither
    // quote nor address, so its title and URL are both empty.
    EXPECT_EQ(s.aArticleKeys, (std::vector<std::int32_t>{3, 5, 7, 9}));
    EXPECT_EQ(s.aArticleTitles,
              (std::vector<std::string>{"n \"A Title", "", "The Structure of Scientific Revolutions", "Logic"}));
    EXPECT_EQ(s.aArticleUrls,
              (std::vector<std::string>{"https://b.example/anon", "", "https://a.example/kuhn",
                                        "https://c.example/logic"}))
        << "with no \"[\" after the address the URL is the rest of the reference, as in the article listing";
}

TEST_F(StartedFixture, PatternsNeedAChainAndADescription)
{
    const app::State& s = app::state();
    // Pattern 2 has no chain and pattern 3 lost its description in FixtureBase, so only 1 and 4
    // are kept. Trailing blanks are dropped from the texts, pattern 4's empty description stays
    // empty, and names are padded to 95.
    EXPECT_EQ(s.aPatternKeys, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(s.aPatternTexts, (std::vector<std::string>{"How a view falls.", ""}));
    EXPECT_EQ(s.aPatternNames, paddedAll({"Overturning a settled view", "Not yet written"}, 95));
}

TEST_F(StartedFixture, GeneralWebSourcesSplitByTheTitleAndUrlFunctionWithTheirDistinctCodes)
{
    const app::State& s = app::state();
    EXPECT_EQ(s.aWebSourceTitles, (std::vector<std::string>{"Kuhn", "Popper", "No bar here", "A | B"}));
    EXPECT_EQ(s.aWebSourceUrls,
              (std::vector<std::string>{"https://a.example/kuhn", "https://c.example/popper", "",
                                        "https://d.example/"}));
    EXPECT_EQ(s.aWebSourceCategories, (std::vector<std::string>{"HP", "HP", "hp", "PH"}));
    // An empty minor code is held as three blanks.
    EXPECT_EQ(s.aWebSourceMin1, (std::vector<std::string>{"phs", "phs", "   ", "met"}));
    EXPECT_EQ(s.aWebSourceMin2, (std::vector<std::string>{"his", "   ", "   ", "phy"}));
    EXPECT_EQ(s.aWebSourceMin3, (std::vector<std::string>{"   ", "met", "   ", "phs"}));
    // Codes are kept in first-seen order without repeats, with letter case telling them apart. HP,
    // HP, hp, PH gives HP, hp, PH. The minor codes give phs, his, met, phy: blanks are skipped,
    // and the "zzz" of the source numbered 57 is left out.
    EXPECT_EQ(s.aWebCategoryCodes, (std::vector<std::string>{"HP", "hp", "PH"}));
    EXPECT_EQ(s.aWebTopicCodes, (std::vector<std::string>{"phs", "his", "met", "phy"}))
        << "the element's own link adds no code";
}

TEST_F(StartedFixture, ConnotationsComeInIndexOrder)
{
    const app::State& s = app::state();
    // Stored as paradigm, anomaly, crisis, and read back in index order.
    EXPECT_EQ(s.aConnoteTerms, paddedAll({"anomaly", "crisis", "paradigm"}, 46));
    EXPECT_EQ(s.aConnoteSoundEx, (std::vector<std::string>{"A554", "C622", "P632"}));
}

TEST_F(StartedFixture, SettingsMetaphorsAndTopicCodesComeFromTheStore)
{
    const app::State& s = app::state();
    ASSERT_EQ(s.aSettings.size(), 153u);
    // Record 6 is index 5 here, padded to the store's 160-character width.
    EXPECT_EQ(s.aSettings[5], padded("Test base", 160)) << "records are held as stored";

    struct Case {
        const char* meaning;
        std::string name;
        std::int32_t number;
    };
    const Case firstEntries[] = {
        {"name | number", "Induction", 1},
        {"two blanks before the bar: one stays", "Analogy ", 3},
        {"no blank before the bar: the last letter goes", "Deductio", 4},
        {"no blanks round the bar: the first digit goes", "Mode", 2},
        {"a blank before Reserved: kept, no bar", " Reserved", 0},
        {"an empty record", "", 0},
        {"a second number 1", "Induction again", 1},
        {"a category record", "HP History and philosophy", 0},
    };
    ASSERT_GE(s.aMetaphors.size(), std::size(firstEntries));
    for (std::size_t i = 0; i < std::size(firstEntries); ++i) {
        EXPECT_EQ(s.aMetaphors[i].name, firstEntries[i].name) << firstEntries[i].meaning;
        EXPECT_EQ(s.aMetaphors[i].number, firstEntries[i].number) << firstEntries[i].meaning;
    }
    // Records 21 to 153 are 133 lines. The Reserved lines are record 22 plus records 29 to 70, 1 +
    // 42 = 43, and 133 − 43 = 90.
    EXPECT_EQ(s.aMetaphors.size(), 90u) << "records 21 to 153 less the 43 Reserved lines";
    EXPECT_EQ(kb::findMetaphor(s.aMetaphors, 1)->name, "Induction") << "the earlier of two entries";

    // A topic record gives its first three characters as the code and the text from the fifth
    // character on as the name. So "ch Chemistry" yields the code "ch " and the name "hemistry",
    // and the empty record yields three blanks and an empty name.
    EXPECT_EQ(s.aTopicCodes, (std::vector<std::string>{"phy", "ch ", "   "}));
    EXPECT_EQ(s.aTopicNames, (std::vector<std::string>{"Physics", "hemistry", ""}));
}

TEST_F(StartedFixture, TheLoadersCloseTheirTablesAndLeaveTheOthersWhereTheySay)
{
    // Only these three tables are closed by the loaders. Every other table in knowledgeBaseTables
    // must still be open, in the list's order.
    const std::vector<std::string> closedByStartup = {"KORAL.DBF", "VARNOLT.DBT", "TOLVEN.DBF"};
    std::vector<std::string> expected;
    for (const app::KnowledgeBaseTable& table : app::knowledgeBaseTables())
        if (std::find(closedByStartup.begin(), closedByStartup.end(), table.fileName) == closedByStartup.end())
            expected.emplace_back(table.fileName);
    EXPECT_EQ(openTables(), expected);

    app::State& s = app::state();
    // Positions the loaders leave behind: the visit table at end of file, VARNOLT.DBF on its
    // lowest key (article 3), and SOLDEX.DBF on the first connotation in index order.
    EXPECT_TRUE(s.oOvrimDbf->eof());
    EXPECT_EQ(s.oVarnoltDbf->integer("RUMEK"), 3) << "at the top in index order";
    EXPECT_EQ(s.oSoldexDbf->text("CONNOTE"), padded("anomaly", 46));
    EXPECT_EQ(s.oKoralDbt->recCount(), 153);
}

TEST_F(StartedFixture, TheFrameIsShownWithItsMenuAndTheReadyBeepSounds)
{
    ASSERT_NE(frame(), nullptr);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_NE(dynamic_cast<app::MAINMENU*>(frame()->menu()), nullptr);
    // The caption ends with settings record 6, the base's name from the fixture.
    EXPECT_EQ(frame()->caption(), QString::fromUtf8("Velmoran\u00AE 1.7  Test base"));
    // The ready beep is recorded as four tone pairs. A successful start neither quits nor reports
    // an error.
    EXPECT_EQ(driver.tones(), (std::vector<std::pair<int, int>>{{300, 1}, {100, 1}, {300, 1}, {100, 1}}));
    EXPECT_FALSE(driver.quitCalled());
    EXPECT_TRUE(driver.errors().empty());
}

// --- the start-up page ---------------------------------------------------------------------

TEST(SplashChoice, OnlyTheExactMarkerEndsTheFirstRun)
{
    // Record 5 ends the first run only when it equals the marker once trailing blanks are set
    // aside. A leading blank or another letter case still counts as a first run. A store with
    // fewer than five records throws out_of_range.
    struct Case {
        const char* meaning;
        std::string record5;
        bool firstRun;
    };
    const Case cases[] = {
        {"the marker", "Reader Ready", false},
        {"the marker with trailing blanks", padded("Reader Ready", 160), false},
        {"a leading blank", " Reader Ready", true},
        {"another letter case", "reader ready", true},
        {"anything else", "Awaiting the first run", true},
        {"an empty record", "", true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> settings(5);
        settings[4] = c.record5;
        EXPECT_EQ(app::isFirstRun(settings), c.firstRun) << c.meaning;
    }
    EXPECT_THROW(app::isFirstRun(std::vector<std::string>(4)), std::out_of_range);
}

TEST_F(Startup, ThePageIsChosenByTheFirstRunMarkerAndTheDayOfTheMonth)
{
    starttest::FixtureBase kb;
    // The first START sees the fixture's record 5, so it is a first run on day 31. START writes
    // the marker, so the second START on the same files sees a later run on day 22.
    driver.clock().setNow(localNoon(2026, 1, 31));
    ASSERT_TRUE(app::START(hooks(kb)));
    driver.clock().setNow(localNoon(2026, 4, 22));
    app::resetState();
    ASSERT_TRUE(app::START(hooks(kb)));
    EXPECT_EQ(splashes, (std::vector<std::pair<bool, int>>{{true, 31}, {false, 22}}));
}

// After START, record 5 holds the marker padded to 160. The store still has 153 records, and
// record 6 is unchanged.
TEST_F(Startup, TheFirstRunMarkerIsWrittenOnEveryRun)
{
    starttest::FixtureBase kb;
    ASSERT_TRUE(app::START(hooks(kb)));
    app::resetState();
    auto store = xbase::Table::open(kb.path(), "KORAL.DBT");
    store->goTo(5);
    EXPECT_EQ(store->text("Art"), padded("Reader Ready", 160));
    EXPECT_EQ(store->recCount(), 153) << "nothing appended";
    store->goTo(6);
    EXPECT_EQ(store->text("Art"), padded("Test base", 160)) << "no other record changes";
}

// --- the browser control -------------------------------------------------------------------

TEST_F(Startup, WithoutTheBrowserControlAStopBoxEndsTheRunAndTheFrameStaysHidden)
{
    starttest::FixtureBase kb;
    app::StartupHooks h = hooks(kb);
    h.browserControlAvailable = nullptr; // the real check, pointed at a helper that is not there
    // The variable is saved and put back so that later tests see the environment as before; isNull
    // tells an unset variable from an empty one.
    const QByteArray saved = qgetenv("QTWEBENGINE_PROCESS_PATH");
    qputenv("QTWEBENGINE_PROCESS_PATH", QByteArray("/nonexistent/QtWebEngineProcess"));
    // The run ends by throwing ProgramEnded rather than by START returning false.
    EXPECT_THROW(app::START(h), gui::ProgramEnded);
    if (saved.isNull())
        qunsetenv("QTWEBENGINE_PROCESS_PATH");
    else
        qputenv("QTWEBENGINE_PROCESS_PATH", saved);

    // Expected: one stop box with no owner, a frame that exists but stays hidden, the ready beep
    // still sounded after the box, quit called, and every table closed.
    ASSERT_EQ(driver.boxes().size(), 1u);
    const gui::testing::ShownBox& box = driver.boxes()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Message"));
    EXPECT_EQ(box.text, QStringLiteral("Velmoran requires the Internet Explorer 5.0 ActiveX Control!"));
    EXPECT_EQ(box.icon, gui::BoxIcon::Stop);
    EXPECT_EQ(box.owner, nullptr);
    ASSERT_NE(frame(), nullptr);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(driver.tones().size(), 4u) << "the ready beep after the box";
    EXPECT_TRUE(driver.quitCalled());
    EXPECT_TRUE(openTables().empty());

    auto store = xbase::Table::open(kb.path(), "KORAL.DBT");
    store->goTo(5);
    EXPECT_EQ(store->text("Art"), padded("Reader Ready", 160)) << "the marker comes before the check";
}

// --- tables that cannot be opened ----------------------------------------------------------

TEST_F(Startup, AMissingTableAnsweredWithRetryIsOpenedOnceItIsBack)
{
    starttest::FixtureBase kb;
    // The table is moved aside, and the dialog handler puts it back before answering Retry, so the
    // retry finds the file.
    const auto aside = kb.path().parent_path() / "GALDUR.aside";
    std::filesystem::rename(kb.file("GALDUR.DBF"), aside);
    std::vector<gui::ErrorReport> reports;
    const auto previous = gui::setErrorDialog([&](const gui::ErrorReport& report) {
        reports.push_back(report);
        std::filesystem::rename(aside, kb.file("GALDUR.DBF"));
        return gui::ErrorChoice::Retry;
    });
    const bool started = app::START(hooks(kb));
    // The previous handler is restored before any ASSERT can end the test early, so a failure here
    // cannot leave the handler installed.
    gui::setErrorDialog(previous);

    EXPECT_TRUE(started);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].where.contains(QStringLiteral("GALDUR.DBF"))) << reports[0].where.toStdString();
    EXPECT_TRUE(reports[0].what.contains(QStringLiteral("GALDUR.DBF"))) << reports[0].what.toStdString();
    EXPECT_TRUE(reports[0].retryAllowed);
    EXPECT_TRUE(app::state().oGaldurDbf && app::state().oGaldurDbf->isOpen());
    EXPECT_TRUE(frame() && frame()->isVisible());
}

TEST_F(Startup, AnyOtherAnswerClosesWhatIsOpenAndEndsTheRunBeforeTheFrame)
{
    // Four spoilers are used: deleting a file, lowering the root page's key count, and swapping
    // the records of the root's first two keys.
    const auto remove = [](const std::filesystem::path& file) { std::filesystem::remove(file); };
    namespace ntx = testsupport::ntx;
    // The root page's key count one lower: a key, and all below the child after it, are lost.
    const auto dropLastRootKey = [](const std::filesystem::path& file) {
        testsupport::damageFile(file, [](std::string& bytes) {
            ASSERT_NE(ntx::keyCount(bytes, ntx::root(bytes)), 0);
            // The assertion above keeps the count from wrapping below zero.
            --bytes[ntx::root(bytes)];
        });
    };
    // The root page's first two keys swap their records: each record is under the other's key.
    const auto swapFirstTwoRecords = [](const std::filesystem::path& file) {
        testsupport::damageFile(file, [](std::string& bytes) {
            const std::uint32_t root = ntx::root(bytes);
            // Swapping needs two keys on the root page.
            ASSERT_GE(ntx::keyCount(bytes, root), 2);
            ntx::swapItemRecords(bytes, ntx::item(bytes, root, 0), ntx::item(bytes, root, 1));
        });
    };
    struct Case {
        const char* meaning;
        const char* file;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* said; // in the error, after the file's name
    };
    const Case cases[] = {
        {"a missing table", "PELK.DBF", remove, "does not exist"},
        {"a missing index", "Masten.NTX", remove, "is missing"},
        {"an index that leaves records out", "Galdur.NTX", dropLastRootKey, "is the first it leaves out"},
        {"an index whose keys are not their records'", "Varnolt.NTX", swapFirstTwoRecords,
         "the index holds key '000003' for record 3, whose key is '000005'"},
    };
    for (const Case& c : cases) {
        // A fresh state and knowledge base per case. The driver's error list grows across cases,
        // so each case compares against the count it saw before START.
        app::resetState();
        starttest::FixtureBase kb;
        c.spoil(kb.file(c.file));
        const std::size_t before = driver.errors().size();
        // An Ignore answer still ends the run, just like Quit.
        driver.answerNextError(gui::ErrorChoice::Ignore);
        EXPECT_THROW(app::START(hooks(kb)), gui::ProgramEnded) << c.meaning;
        ASSERT_EQ(driver.errors().size(), before + 1) << c.meaning;
        EXPECT_TRUE(driver.errors().back().what.contains(QString::fromLatin1(c.file)))
            << c.meaning << ": " << driver.errors().back().what.toStdString();
        EXPECT_TRUE(driver.errors().back().what.contains(QString::fromLatin1(c.said)))
            << c.meaning << ": " << driver.errors().back().what.toStdString();
        EXPECT_TRUE(openTables().empty()) << c.meaning;
        EXPECT_EQ(frame(), nullptr) << c.meaning;
    }
    // Every case showed its page, so the spoiled tables are opened only after the start-up page
    // has been chosen.
    EXPECT_EQ(splashes.size(), 4u) << "the stops come after the page";
}

// --- the error log -------------------------------------------------------------------------

// While this lives the working folder is FOLDER, as the program runs in its knowledge base's
// folder, and the error log is on, as the program has it (the test driver keeps it off).
class RunningIn {
public:
    // Saves the working folder and the logging flag before changing them; the destructor restores
    // them in the opposite order. Copying is deleted, so the restore happens exactly once.
    explicit RunningIn(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()), logging_(gui::isErrorLogging())
    {
        std::filesystem::current_path(folder);
        gui::setErrorLogging(true);
    }
    ~RunningIn()
    {
        gui::setErrorLogging(logging_);
        std::filesystem::current_path(previous_);
    }
    RunningIn(const RunningIn&) = delete;
    RunningIn& operator=(const RunningIn&) = delete;

private:
    std::filesystem::path previous_;
    bool logging_;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted, so two listings compare equal whatever order the directory returns entries in.
std::vector<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Startup, EachStartUpFailureIsAppendedToTheLogInTheWorkingFolderWithTheAnswer)
{
    starttest::FixtureBase kb;
    // The log is expected in the knowledge base's folder because RunningIn makes that folder the
    // working folder during START.
    const std::filesystem::path log = kb.file("velmoran-error.log");
    const auto record = [](const gui::ErrorReport& report, const char* answer) {
        // One log line: the time of the driver's fixed clock, then where, what and the answer,
        // each separated by two blanks.
        return "2026-03-14 12:00:00  " + report.where.toStdString() + "  " + report.what.toStdString()
               + "  Answer: " + answer + "\n";
    };

    // A missing index put back while the dialog is up, and Retry: the run goes on.
    const auto aside = kb.path().parent_path() / "Masten.aside";
    std::filesystem::rename(kb.file("Masten.NTX"), aside);
    std::vector<gui::ErrorReport> reports;
    {
        RunningIn in(kb.path());
        const auto previous = gui::setErrorDialog([&](const gui::ErrorReport& report) {
            reports.push_back(report);
            std::filesystem::rename(aside, kb.file("Masten.NTX"));
            return gui::ErrorChoice::Retry;
        });
        // The dialog restores the index and answers Retry, so START succeeds and the log holds
        // exactly one Retry record.
        EXPECT_TRUE(app::START(hooks(kb)));
        gui::setErrorDialog(previous);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(fileText(log), record(reports[0], "Retry"));

    // The next run: the index is missing again, and Abort. The record is appended.
    app::resetState();
    std::filesystem::remove(kb.file("Masten.NTX"));
    {
        RunningIn in(kb.path());
        // A Quit answer is written to the log as "Abort".
        driver.answerNextError(gui::ErrorChoice::Quit);
        EXPECT_THROW(app::START(hooks(kb)), gui::ProgramEnded);
    }
    ASSERT_EQ(driver.errors().size(), 1u);
    const gui::ErrorReport& aborted = driver.errors().back();
    EXPECT_TRUE(aborted.where.contains(QStringLiteral("Masten"))) << aborted.where.toStdString();
    EXPECT_TRUE(aborted.what.contains(QStringLiteral("Masten.NTX"))) << aborted.what.toStdString();
    // The second run appends its record after the first run's record, which stays in the file.
    EXPECT_EQ(fileText(log), record(reports[0], "Retry") + record(aborted, "Abort"));
    EXPECT_TRUE(openTables().empty());
    EXPECT_EQ(frame(), nullptr);
}

// Where the log cannot be written, the failed start-up is shown and ends as it would anyway,
// and nothing appears in the folder. Running as root, a read-only folder is writable all the
// same: that case is left out then, the other holds for any user.
TEST_F(Startup, AStartUpFailureWhereTheLogCannotBeWrittenIsShownAndEndsTheRunAllTheSame)
{
    struct Case {
        const char* meaning;
        bool readOnlyFolder; // else: the log's name is taken by a folder
    };
    const Case cases[] = {{"the log's name is a folder", false}, {"the folder is read only", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        app::resetState();
        starttest::FixtureBase kb;
        std::filesystem::remove(kb.file("Masten.NTX"));
        const std::filesystem::path log = kb.file("velmoran-error.log");
        if (c.readOnlyFolder) {
            // Owner write permission is removed. If a file can still be created there, write
            // access is not really blocked for this user, so permission is restored and the case
            // is skipped.
            std::filesystem::permissions(kb.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
            if (std::ofstream(log)) {
                std::filesystem::remove(log);
                std::filesystem::permissions(kb.path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add);
                std::cout << "[ note ] left out, as this user may write there all the same: " << c.meaning << "\n";
                continue;
            }
        } else {
            // A directory holding the log's name makes writing the log fail.
            std::filesystem::create_directory(log);
        }
        // The listing is taken before START, so the test can show that nothing was added.
        const std::vector<std::string> before = folderEntries(kb.path());
        const std::size_t shown = driver.errors().size();
        {
            RunningIn in(kb.path());
            driver.answerNextError(gui::ErrorChoice::Quit);
            EXPECT_THROW(app::START(hooks(kb)), gui::ProgramEnded);
        }
        // Write permission is restored before any ASSERT can return, so the temporary folder can
        // still be removed.
        std::filesystem::permissions(kb.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        ASSERT_EQ(driver.errors().size(), shown + 1) << "the dialog was shown";
        EXPECT_TRUE(driver.errors().back().what.contains(QStringLiteral("Masten.NTX")));
        EXPECT_TRUE(driver.quitCalled());
        EXPECT_TRUE(openTables().empty());
        EXPECT_EQ(frame(), nullptr);
        EXPECT_EQ(folderEntries(kb.path()), before);
        if (!c.readOnlyFolder) {
            // The directory in the log's place was left with nothing written into it.
            EXPECT_TRUE(std::filesystem::is_empty(log));
        }
    }
}

TEST_F(Startup, ASecondCopyStopsAtItsFirstTableBeforeAnyWindow)
{
    starttest::FixtureBase kb;
    // Holding the settings store open makes START fail on it. That happens before any page is
    // shown or frame made, so this store is the first table START opens.
    auto held = xbase::Table::open(kb.path(), "KORAL.DBT");
    EXPECT_THROW(app::START(hooks(kb)), gui::ProgramEnded);
    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_TRUE(driver.errors()[0].what.contains(QStringLiteral("KORAL.DBT")));
    EXPECT_TRUE(splashes.empty());
    EXPECT_EQ(frame(), nullptr);
}

TEST_F(Startup, AShortSettingsStoreStopsStartUp)
{
    struct Case {
        const char* meaning;
        std::size_t records;
        bool pageShown;
        const char* named;
    };
    // With four records, the first-run check has no record 5, so START fails before the page. With
    // five records, it gets past the page and fails on record 6 when the frame is made.
    const Case cases[] = {
        {"four records: before the page", 4, false, "record 5"},
        {"five records: when the frame is made", 5, true, "record 6"},
    };
    for (const Case& c : cases) {
        app::resetState();
        splashes.clear();
        kbtool::KbData data = starttest::fixtureData();
        // The store is cut before FixtureBase writes the knowledge base.
        data.settings.resize(c.records);
        starttest::FixtureBase kb(data);
        const std::size_t before = driver.errors().size();
        EXPECT_THROW(app::START(hooks(kb)), gui::ProgramEnded) << c.meaning;
        ASSERT_EQ(driver.errors().size(), before + 1) << c.meaning;
        EXPECT_TRUE(driver.errors().back().what.contains(QString::fromLatin1(c.named)))
            << c.meaning << ": " << driver.errors().back().what.toStdString();
        EXPECT_EQ(splashes.size(), c.pageShown ? 1u : 0u) << c.meaning;
        EXPECT_EQ(frame(), nullptr) << c.meaning;
        EXPECT_TRUE(openTables().empty()) << c.meaning;
    }
}

// --- how the run ends ----------------------------------------------------------------------

TEST_F(StartedFixture, ExitEmptiesTheClipboardClosesTheViewsThenTwelveTables)
{
    // A child view, foreign clipboard text and a committed trace row are set up, so Exit is seen
    // clearing the first two and keeping the third.
    auto* view = new StandIn(frame(), QStringLiteral("TESTVIEW"), QStringLiteral("A view"));
    view->show();
    gui::Clipboard().insert(QStringLiteral("put there by another program"));
    ASSERT_TRUE(kb::appendUrlTrace(*app::state().oOvrimDbt, "A site", "https://site.example/",
                                   kb::UrlTraceLevel::VISITED_SITE, std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::March, std::chrono::day{14}}));

    EXPECT_TRUE(driver.chooseMenuItem(static_cast<gui::ShellWindow&>(*frame()), app::menuid::Exit));

    EXPECT_TRUE(driver.quitCalled());
    EXPECT_EQ(driver.quitCode(), 0);
    EXPECT_TRUE(gui::Clipboard().retrieveString().isEmpty());
    EXPECT_TRUE(frame()->children().empty());
    // After Exit only these three tables remain open.
    EXPECT_EQ(openTables(), (std::vector<std::string>{"MIRVA.DBF", "VARNOLT.DBF", "PROXELL.DBF"}));
    // A header count of 1 shows that the appended row reached the file.
    EXPECT_EQ(headerRecordCount(kb.file("OVRIM.DBT")), 1u) << "the committed row is on disk";
}

TEST_F(StartedFixture, TheCloseBoxEndsTheRunWithoutTheCleanUpAndKeepsCommittedRows)
{
    gui::Clipboard().insert(QStringLiteral("kept"));
    ASSERT_TRUE(kb::appendUrlTrace(*app::state().oOvrimDbt, "A site", "https://site.example/",
                                   kb::UrlTraceLevel::VISITED_SITE, std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::March, std::chrono::day{14}}));
    const std::vector<std::string> before = openTables();

    // The close box ends the run differently from Exit: no quit, the clipboard kept, the same
    // tables open, and the row still on disk.
    driver.closeBox(*frame());

    EXPECT_FALSE(driver.quitCalled());
    EXPECT_EQ(gui::Clipboard().retrieveString(), QStringLiteral("kept"));
    EXPECT_EQ(openTables(), before);
    EXPECT_EQ(headerRecordCount(kb.file("OVRIM.DBT")), 1u);
}

} // namespace

namespace {

TEST(SettingsLists, ShortStoresGiveShortOrEmptyLists)
{
    struct Case {
        const char* meaning;
        std::size_t records;
        std::size_t metaphors;
        std::size_t topics;
    };
    // Metaphor entries begin at record 21 and topics at record 151. With 150 records, 130 lines
    // less the 43 Reserved lines give 87 entries, since records 151 to 153 are missing. With 151
    // records there are 88 entries and one topic.
    const Case cases[] = {
        {"twenty records: no metaphor, no topic", 20, 0, 0},
        {"twenty-one records: one metaphor", 21, 1, 0},
        {"exactly 150 records: no topic; the category records add entries", 150, 90 - 3, 0},
        {"151 records: one topic", 151, 90 - 2, 1},
    };
    for (const Case& c : cases) {
        app::resetState();
        std::vector<std::string> settings = starttest::fixtureSettings();
        settings.resize(c.records);
        app::state().aSettings = settings;
        app::GETMETAPHORS();
        app::LOADTOPICS();
        EXPECT_EQ(app::state().aMetaphors.size(), c.metaphors) << c.meaning;
        EXPECT_EQ(app::state().aTopicCodes.size(), c.topics) << c.meaning;
        EXPECT_EQ(app::state().aTopicNames.size(), c.topics) << c.meaning;
    }
    // Reset once more so the settings set here do not reach later tests.
    app::resetState();
}

} // namespace
