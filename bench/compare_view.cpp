// Opening a compare view on a generated knowledge base 100 times the sample's size (kbtool
// synth --scale 100; VELMORAN_BENCH_SCALE sets another), for a topic whose focused and fuzzy
// chains hold 1,000 elements each: from the picker's choice to the first member shown, which
// the view's constructor does in full (both chains walked, every element, source and relata
// pointer read, the texts rendered and the excerpts made).

#include "Builder.h"
#include "Synth.h"

#include "app/State.h"
#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/CompareWindows.h"
#include "compare/PROBEYIELDALT.h"
#include "kb/Layouts.h"
#include "kb/Metaphors.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"
#include "platform/xbase/Table.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr int kChainLength = 1000;

int scale()
{
    const char* value = std::getenv("VELMORAN_BENCH_SCALE");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 100;
}

// The generated base with the first topic's two chains lengthened to 1,000 elements each, on
// disjoint elements. The probe table's record numbers have four digits, so as many one-block
// chains of other topics make room for the longer chains' blocks.
struct Generated {
    fs::path dir;
    Generated()
    {
        dir = fs::temp_directory_path() / ("velmoran-bench-compare-" + std::to_string(scale()));
        kbtool::KbData data = kbtool::synthesize(scale());
        const auto& topic = data.topics.front();
        const std::int32_t focusedKey = topic.sigmoid;
        const std::int32_t fuzzyKey = topic.heap;
        std::size_t next = 50; // past the metaphor records
        auto elements = [&] {
            std::vector<std::int32_t> items;
            // The 51st slot of a block holds one digit: a metaphor record there.
            while (items.size() < kChainLength) {
                if (items.size() % 51 == 50)
                    items.push_back(1 + static_cast<std::int32_t>(items.size() / 51) % 9);
                else
                    items.push_back(data.elements[next++ % data.elements.size()].number);
            }
            return items;
        };
        int freed = 0;
        for (auto it = data.probeChains.end(); it != data.probeChains.begin() && freed < 2 * kChainLength / 51 + 2;) {
            --it;
            const auto* key = std::get_if<std::int32_t>(&it->key);
            if (key && *key != focusedKey && *key != fuzzyKey && it->items.size() <= 51) {
                it = data.probeChains.erase(it);
                ++freed;
            }
        }
        for (auto& chain : data.probeChains) {
            const auto* key = std::get_if<std::int32_t>(&chain.key);
            if (key && (*key == focusedKey || *key == fuzzyKey))
                chain.items = elements();
        }
        kbtool::writeKnowledgeBase(data, dir);
    }
    ~Generated()
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

std::unique_ptr<xbase::Table> open(const fs::path& folder, const kb::TableLayout& layout)
{
    auto table = xbase::Table::open(folder, layout.fileName);
    if (!layout.indexName.empty())
        table->setIndex(layout.indexName);
    return table;
}

void BM_OpenView(benchmark::State& bench)
{
    static const Generated base;
    gui::registerAll();
    compare::registerCompareWindows();
    app::resetState();
    auto& s = app::state();
    s.oMastenDbf = open(base.dir, kb::layouts::mastenDbf());
    s.oMastenDbt = open(base.dir, kb::layouts::mastenDbt());
    s.oDravelinDbf = open(base.dir, kb::layouts::dravelinDbf());
    s.oPelkDbf = open(base.dir, kb::layouts::pelkDbf());
    auto topics = open(base.dir, kb::layouts::koralDbf());
    for (topics->goTop(); !topics->eof(); topics->skip()) {
        s.aProbeTerms.push_back(topics->text("SORITES"));
        s.aProbeSigmoid.push_back(topics->integer("SIGMOID"));
        s.aProbeHeap.push_back(topics->integer("HEAP"));
    }
    auto* frame = new gui::ShellWindow(nullptr);
    frame->show();
    s.oMainShell = frame;
    gui::Window* picker = gui::windowclasses::create("PTDATAWINDOW", frame);
    picker->show();

    int focused = 0;
    int fuzzy = 0;
    for (auto _ : bench) {
        s.nProbeTermIndex = 1; // the reader's pick
        picker->send("PASSTHROUGH");
        bench.PauseTiming();
        auto* view = dynamic_cast<compare::PROBEYIELDALT*>(s.oCompareView.data());
        focused = view->focusedPage().members();
        fuzzy = view->fuzzyPage().members();
        view->destroy();
        gui::Window::freeDestroyed();
        bench.ResumeTiming();
    }
    bench.counters["focused"] = focused;
    bench.counters["fuzzy"] = fuzzy;
    frame->destroy();
    gui::Window::freeDestroyed();
    app::resetState();
}
BENCHMARK(BM_OpenView)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

// The application lives in main's scope, as the program's does, and not among the exit
// handlers, where the engine's clean-up would meet thread storage already freed.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
