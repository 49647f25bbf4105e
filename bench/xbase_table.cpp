// Table-access benchmarks on a 100,000-record table shaped like the element table: 269-byte
// records (a key, a source number, two memos, fifty logicals, thirty-six numbers, three codes)
// with a memo file and an NTX index on the key.
//
//   BM_FullScan         every field of every record read, memos included
//   BM_PlainRead        the bytes of the table and memo files read, nothing decoded
//   BM_DbfreadFullScan  the same full scan by dbfread (/usr/bin/python3), timed by the script
//   BM_Seek             a numeric seek on the 100,000-key index (keys 0 to 99,999)
//
// The files are made once in $VELMORAN_BENCH_DIR, or in a folder under the temporary folder.

#include "platform/xbase/Table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A five-digit key field holds 0 to 99,999, so every one of these records gets a distinct key.
constexpr int kRecords = 100000;

// The folder is never removed, so later runs reuse the files made in it.
std::filesystem::path benchFolder()
{
    if (const char* dir = std::getenv("VELMORAN_BENCH_DIR"))
        return dir;
    return std::filesystem::temp_directory_path() / "velmoran-bench-xbase";
}

// Field widths add up to 268 bytes: 5 + 4 + 10 + 10, then 50 × 1, 36 × 5 and 3 × 3. The record's
// deletion flag byte brings this to the 269-byte record.
std::vector<xbase::FieldDef> elementFields()
{
    using xbase::FieldType;
    std::vector<xbase::FieldDef> fields = {{"ANN_NO", FieldType::Numeric, 5, 0},
                                           {"AI", FieldType::Numeric, 4, 0},
                                           {"FCM", FieldType::Memo, 10, 0},
                                           {"OOP", FieldType::Memo, 10, 0}};
    for (int n = 1; n <= 50; ++n)
        fields.push_back({"FARG_A" + std::to_string(n), FieldType::Logical, 1, 0});
    for (int n = 1; n <= 9; ++n)
        fields.push_back({"FARG_B" + std::to_string(n), FieldType::Numeric, 5, 0});
    for (int n = 1; n <= 27; ++n)
        fields.push_back({"FARG_C" + std::to_string(n), FieldType::Numeric, 5, 0});
    for (int n = 1; n <= 3; ++n)
        fields.push_back({"MIN" + std::to_string(n), FieldType::Character, 3, 0});
    return fields;
}

const std::filesystem::path& elementTable()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path dir = benchFolder();
        std::filesystem::create_directories(dir);
        const auto dbf = dir / "DRAVELIN.DBF";
        // The index is built last, so its presence means the table was written in full. A run
        // stopped partway leaves no index, and the next run builds both files again.
        if (std::filesystem::exists(dir / "DRAVELIN.NTX"))
            return dir;
        std::vector<int> keys(kRecords);
        std::iota(keys.begin(), keys.end(), 0); // every key a five-digit field holds
        // A fixed seed stores the keys out of order, the same order on every run, so building the
        // index has real sorting to do.
        std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
        const std::string sentence = "The element \u00E9tude \u2013 a short passage on <I>focus</I> and drift. ";
        {
            xbase::TableWriter w(dbf, elementFields());
            std::vector<xbase::Value> values;
            // Values go in the order of elementFields. The source number cycles from 1 to 9,999,
            // which fits four digits; the main memo is padded with whole sentences to at least 600
            // bytes; a logical is true when (i + n) is divisible by 7; the numbers stay under
            // 30,000; the last code is blank.
            for (int i = 0; i < kRecords; ++i) {
                values.clear();
                values.emplace_back(double(keys[std::size_t(i)]));
                values.emplace_back(double(i % 9999 + 1));
                std::string main = "<B>Element " + std::to_string(keys[std::size_t(i)]) + "</B> ";
                while (main.size() < 600)
                    main += sentence;
                values.emplace_back(main);
                values.emplace_back("So what: " + sentence + sentence + sentence);
                for (int n = 1; n <= 50; ++n)
                    values.emplace_back((i + n) % 7 == 0);
                for (int n = 1; n <= 36; ++n)
                    values.emplace_back(double((i * n) % 30000));
                for (const char* code : {"ab1", "cd2", "   "})
                    values.emplace_back(std::string(code));
                w.appendRecord(values);
            }
        }
        xbase::buildIndex(dbf, dir / "DRAVELIN.NTX", "ANN_NO");
        return dir;
    }();
    return folder;
}

void BM_FullScan(benchmark::State& state)
{
    const auto& dir = elementTable();
    std::int64_t records = 0;
    for (auto _ : state) {
        // Opening and closing sit inside the loop, so their cost is part of each scan.
        auto t = xbase::Table::open(dir, "DRAVELIN.DBF");
        const int fields = t->fieldCount();
        for (t->goTop(); !t->eof(); t->skip()) {
            for (int f = 1; f <= fields; ++f)
                benchmark::DoNotOptimize(t->fieldGet(f));
            ++records;
        }
        t->close();
    }
    // The records count accumulates over all iterations, which makes items per second the rate
    // across the whole run.
    state.SetItemsProcessed(records);
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The buffer always keeps at least 1 MiB free past the bytes read so far, so after the first read
// of a file it never grows again. Reading stops at end of file or on an error, and the count of
// bytes read is returned.
std::size_t readAll(const std::filesystem::path& path, std::vector<char>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t total = 0;
    for (;;) {
        if (buffer.size() < total + (1 << 20))
            buffer.resize(total + (1 << 20));
        const ssize_t got = ::read(fd, buffer.data() + total, buffer.size() - total);
        if (got <= 0)
            break;
        total += std::size_t(got);
    }
    ::close(fd);
    return total;
}

void BM_PlainRead(benchmark::State& state)
{
    const auto& dir = elementTable();
    std::vector<char> dbf;
    std::vector<char> dbt;
    // The buffers grow once, outside the timing: only reading is measured.
    readAll(dir / "DRAVELIN.DBF", dbf);
    readAll(dir / "DRAVELIN.DBT", dbt);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes += readAll(dir / "DRAVELIN.DBF", dbf);
        bytes += readAll(dir / "DRAVELIN.DBT", dbt);
        benchmark::DoNotOptimize(dbf.data());
        benchmark::DoNotOptimize(dbt.data());
    }
    // Bytes accumulate over all iterations, giving throughput for both files together.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// dbfread's own clock times its scan, so the interpreter's start is not counted.
const char* const kDbfreadScan = R"(
import sys, time, dbfread
start = time.perf_counter()
records = 0
for record in dbfread.DBF(sys.argv[1], load=False):
    for value in record.values():
        pass
    records += 1
print(time.perf_counter() - start, records)
)";

void BM_DbfreadFullScan(benchmark::State& state)
{
    const auto& dir = elementTable();
    const auto script = dir / "dbfread_scan.py";
    {
        FILE* out = std::fopen(script.c_str(), "w");
        std::fputs(kDbfreadScan, out);
        std::fclose(out);
    }
    for (auto _ : state) {
        // Single quotes keep paths that contain spaces intact for the shell.
        const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + (dir / "DRAVELIN.DBF").string() + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        double seconds = 0;
        long records = 0;
        // Fails unless the script prints a time and exactly 100,000 records.
        if (pipe == nullptr || std::fscanf(pipe, "%lf %ld", &seconds, &records) != 2 || records != kRecords) {
            state.SkipWithError("dbfread did not scan the table");
            if (pipe != nullptr)
                ::pclose(pipe);
            return;
        }
        ::pclose(pipe);
        // Manual time replaces the wall time of popen with the script's own measurement, which
        // leaves out the interpreter's start and the pipe.
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_DbfreadFullScan)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_Seek(benchmark::State& state)
{
    const auto& dir = elementTable();
    auto t = xbase::Table::open(dir, "DRAVELIN.DBF");
    t->setIndex("Dravelin");
    std::mt19937 random(7);
    std::vector<double> keys(4096);
    // Keys are drawn in advance with a fixed seed, so the generator stays outside the timing; each
    // one falls in 0 to 99,999 and is present in the table.
    for (auto& k : keys)
        k = double(random() % kRecords);
    std::size_t i = 0;
    for (auto _ : state) {
        // Masking with 4095 cycles through the 4,096 keys without a bounds check.
        benchmark::DoNotOptimize(t->seek(keys[i++ & 4095]));
    }
    // After timing, one seek is checked against the record it lands on, so an index that answers
    // wrongly fails the run instead of producing a time.
    if (!t->seek(keys[0]) || t->integer("ANN_NO") != int(keys[0]))
        state.SkipWithError("seek answered wrongly");
}
BENCHMARK(BM_Seek)->Unit(benchmark::kNanosecond)->Repetitions(9);

} // namespace
