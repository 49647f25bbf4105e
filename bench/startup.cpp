// Start-up on a generated knowledge base 100 times the sample's size (kbtool synth --scale
// 100): APP:START from the settings store to the event loop (the start-up page shown, its hold
// taken out through the clock; every table opened with its index; every loader; the frame with
// its menu and menu state; the first-run marker), and the loaders alone. Counters give the
// size of the in-memory tables and how much the process's peak resident memory grew while the
// first start-up ran (the peak is started afresh through /proc/self/clear_refs just before;
// set VELMORAN_BENCH_KB so that generating the base does not come first).
// VELMORAN_BENCH_SCALE sets another scale.

#include "Builder.h"
#include "Synth.h"

#include "app/Loaders.h"
#include "app/Registration.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "app/State.h"
#include "compare/CompareWindows.h"
#include "platform/gui/Application.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowClasses.h"
#include "platform/rtl/Clock.h"
#include "platform/xbase/Table.h"
#include "sources/SourcesWindows.h"
#include "splash/SplashWindows.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int scale()
{
    const char* value = std::getenv("VELMORAN_BENCH_SCALE");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 100;
}

// The knowledge base: VELMORAN_BENCH_KB names one made beforehand (kbtool synth), so that
// generating it does not raise the process's memory before start-up is measured; otherwise
// one is generated here and removed at the end.
struct Generated {
    fs::path dir;
    bool made = false;
    Generated()
    {
        if (const char* given = std::getenv("VELMORAN_BENCH_KB"); given != nullptr && *given != '\0') {
            dir = given;
            return;
        }
        made = true;
        dir = fs::temp_directory_path() / ("velmoran-bench-startup-" + std::to_string(scale()));
        kbtool::writeKnowledgeBase(kbtool::synthesize(scale()), dir);
    }
    ~Generated()
    {
        if (!made)
            return;
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

const fs::path& generated()
{
    static const Generated base;
    return base.dir;
}

// The process's peak resident set (VmHWM), in kB.
long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

template <class T>
double bytesOf(const std::vector<T>& values)
{
    double bytes = static_cast<double>(values.capacity() * sizeof(T));
    if constexpr (std::is_same_v<T, std::string>)
        for (const std::string& value : values)
            if (value.capacity() > 15)
                bytes += static_cast<double>(value.capacity() + 1);
    return bytes;
}

// Bytes held by the in-memory tables the loaders and the settings store fill.
double inMemoryTableBytes()
{
    const app::State& s = app::state();
    double total = 0;
    for (const auto* list : {&s.aSettings, &s.aProbeTerms, &s.aProbeSoundEx, &s.aJournalFocusedTerms,
                             &s.aJournalFocusedSoundEx, &s.aJournalFuzzyTerms, &s.aJournalFuzzySoundEx,
                             &s.aArticleTitles, &s.aArticleUrls, &s.aPatternTexts, &s.aPatternNames,
                             &s.aWebSourceTitles, &s.aWebSourceUrls, &s.aWebSourceCategories, &s.aWebSourceMin1,
                             &s.aWebSourceMin2, &s.aWebSourceMin3, &s.aWebCategoryCodes, &s.aWebTopicCodes,
                             &s.aConnoteTerms, &s.aConnoteSoundEx, &s.aTopicCodes, &s.aTopicNames})
        total += bytesOf(*list);
    for (const auto* list : {&s.aProbeMatrix, &s.aProbeSigmoid, &s.aProbeHeap, &s.aJournalFocusedKeys,
                             &s.aJournalFuzzyKeys, &s.aArticleKeys, &s.aPatternKeys})
        total += bytesOf(*list);
    for (const kb::Metaphor& metaphor : s.aMetaphors)
        total += sizeof metaphor + (metaphor.name.capacity() > 15 ? static_cast<double>(metaphor.name.capacity()) : 0);
    return total;
}

// The program's process as start-up finds it: the QApplication that main() makes (on the
// offscreen platform), every class registered, a clock that moves on at once when the start-up
// page holds, no beep. The time counts from the making of the application.
double applicationMs = 0;
double prepareMs = 0;

void prepare()
{
    static bool done = [] {
        const auto began = std::chrono::steady_clock::now();
        static rtl::ManualClock clock;
        rtl::setClock(&clock);
        gui::setToneFunction([](int, int) {});
        gui::registerAll();
        app::registerAppWindows();
        compare::registerCompareWindows();
        sources::registerSourcesWindows();
        splash::registerSplashWindows();
        prepareMs = applicationMs
                    + std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        return true;
    }();
    (void)done;
}

// Starts the peak resident set afresh from the present resident set.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Destroys the windows of the last start-up and closes its tables.
void clearRun()
{
    app::resetState();
    for (gui::Window* window : gui::Window::all())
        if (!window->owner())
            window->destroy();
    gui::Window::freeDestroyed();
    QCoreApplication::processEvents();
}

void BM_StartupToEventLoop(benchmark::State& bench)
{
    prepare();
    const fs::path& dir = generated();
    app::StartupHooks hooks;
    hooks.folder = dir;
    hooks.splash = [](bool firstRun, int day) { splash::showSplashPage(firstRun, day); };
    hooks.browserControlAvailable = [] { return true; };

    clearRun();
    resetPeakResident();
    const long peakBefore = peakResidentKb();
    bool first = true;
    for (auto _ : bench) {
        if (!app::START(hooks))
            bench.SkipWithError("start-up ended");
        bench.PauseTiming();
        if (first) {
            bench.counters["peak_rss_growth_MB"] = static_cast<double>(peakResidentKb() - peakBefore) / 1024.0;
            bench.counters["in_memory_tables_MB"] = inMemoryTableBytes() / (1024.0 * 1024.0);
            bench.counters["launch_before_start_ms"] = prepareMs;
            bench.counters["topics"] = static_cast<double>(app::state().aProbeTerms.size());
            bench.counters["web_sources"] = static_cast<double>(app::state().aWebSourceTitles.size());
            first = false;
        }
        clearRun();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToEventLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Loaders(benchmark::State& bench)
{
    prepare();
    const fs::path& dir = generated();
    for (auto _ : bench) {
        bench.PauseTiming();
        clearRun();
        app::readSettings(dir);
        app::openTables(dir);
        app::SETINDEXES();
        bench.ResumeTiming();
        app::GETMETAPHORS();
        app::loadTopicTable();
        app::LOADARTICLES();
        app::LOADTOPICS();
        app::LOADURLS();
    }
    clearRun();
}
BENCHMARK(BM_Loaders)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

// The application lives in main's scope, as the program's does: made before the benchmarks and
// ended after them, once their windows and tables are gone, and not among the exit handlers,
// where the engine's clean-up would meet thread storage already freed.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto began = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    applicationMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    clearRun();
    return 0;
}
