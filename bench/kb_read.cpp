// A generated knowledge base 100 times the sample's size (kbtool synth --scale 100), read
// whole through the table layouts: opening every table with its index as start-up does,
// reading every field of every record, and walking every chain of the six pointer tables.
// VELMORAN_BENCH_SCALE sets another scale.

#include "Builder.h"
#include "Synth.h"

#include "kb/Layouts.h"
#include "kb/PointerBlock.h"
#include "platform/xbase/Table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace {

namespace fs = std::filesystem;
namespace L = kb::layouts;

// The scale comes from VELMORAN_BENCH_SCALE only when it reads as a positive number; unset,
// non-numeric, zero or negative values all give 100.
int scale()
{
    const char* value = std::getenv("VELMORAN_BENCH_SCALE");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 100;
}

// Writes the synthesized base into a temporary folder named after the scale, so two scales never
// share files, and removes the whole folder on destruction, ignoring any error from the removal.
struct Generated {
    fs::path dir;
    Generated()
    {
        dir = fs::temp_directory_path() / ("velmoran-bench-kb-" + std::to_string(scale()));
        kbtool::writeKnowledgeBase(kbtool::synthesize(scale()), dir);
    }
    ~Generated()
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

// The function-local static builds the base on the first call only and removes it at exit. Each
// benchmark calls this before its loop so that generating the base never falls inside a timed
// iteration.
const fs::path& generated()
{
    static const Generated base;
    return base.dir;
}

// A layout with an empty index name leaves the table without an index; otherwise the named index
// is set before the table is returned.
std::unique_ptr<xbase::Table> open(const kb::TableLayout& layout)
{
    auto table = xbase::Table::open(generated(), layout.fileName, {true, true});
    if (!layout.indexName.empty())
        table->setIndex(layout.indexName);
    return table;
}

// Times synthesizing and writing together, once; removing the folder afterwards is paused out of
// the timing.
void BM_Synthesize(benchmark::State& state)
{
    for (auto _ : state) {
        const fs::path dir = fs::temp_directory_path() / "velmoran-bench-synth";
        kbtool::writeKnowledgeBase(kbtool::synthesize(scale()), dir);
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Synthesize)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenEveryTable(benchmark::State& state)
{
    generated();
    for (auto _ : state) {
        std::size_t records = 0;
        // Summing the record counts and handing the sum to DoNotOptimize keeps the opens from
        // being dropped.
        for (const kb::TableLayout* layout : L::all())
            records += std::size_t(open(*layout)->recCount());
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_OpenEveryTable)->Unit(benchmark::kMillisecond);

void BM_ReadEveryRecord(benchmark::State& state)
{
    generated();
    std::int64_t records = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass's records rather than a total over
        // all iterations.
        records = 0;
        for (const kb::TableLayout* layout : L::all()) {
            auto table = open(*layout);
            // Record and field numbers both start at 1.
            for (std::int64_t r = 1; r <= table->recCount(); ++r) {
                table->goTo(r);
                for (int f = 1; f <= table->fieldCount(); ++f)
                    benchmark::DoNotOptimize(table->fieldGet(f));
            }
            records += table->recCount();
        }
    }
    state.counters["records"] = double(records);
    // An iteration-invariant rate multiplies one pass's records by the iteration count and divides
    // by the total time.
    state.counters["records/s"] = benchmark::Counter(double(records), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadEveryRecord)->Unit(benchmark::kMillisecond);

void BM_WalkEveryChain(benchmark::State& state)
{
    generated();
    const std::pair<const kb::TableLayout*, const kb::ChainShape*> tables[] = {
        {&L::mastenDbf(), &kb::chains::mastenDbf},   {&L::tolvenDbt(), &kb::chains::tolvenDbt},
        {&L::mirvaDbf(), &kb::chains::mirvaDbf},     {&L::soldexDbf(), &kb::chains::soldexDbf},
        {&L::trenavoDbf(), &kb::chains::trenavoDbf}};
    std::int64_t chains = 0;
    std::int64_t items = 0;
    for (auto _ : state) {
        chains = items = 0;
        for (const auto& [layout, shape] : tables) {
            auto table = open(*layout);
            // A set walks each key's chain once, however many records repeat that key in the first
            // field.
            std::set<std::string> keys;
            for (table->goTop(); !table->eof(); table->skip())
                keys.insert(table->text(1));
            for (const auto& key : keys) {
                // A numeric first field is sought by the number its text holds; any other field
                // type is sought by the text itself.
                const auto list = layout->fields[0].type == xbase::FieldType::Numeric
                                      ? kb::seekChain(*table, std::stoi(key), *shape)
                                      : kb::seekChain(*table, key, *shape);
                items += std::int64_t(list.size());
                ++chains;
            }
        }
    }
    // Both counters hold the figures of the last pass, since each pass resets them.
    state.counters["chains"] = double(chains);
    state.counters["items"] = double(items);
}
BENCHMARK(BM_WalkEveryChain)->Unit(benchmark::kMillisecond);

} // namespace
