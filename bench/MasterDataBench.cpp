// Parsing a generated master table set of about 50 MB (every table of the catalogue, each about the same
// size) beside a plain line scan of the same bytes, in the same run: "times_scan" is how many line scans one
// full parse costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTableCatalogue.h"

namespace {

// 52,428,800 bytes, shared out among the tables in TableSet.
constexpr std::size_t kTargetBytes = 50u << 20;

// A table's text with the parser for its record class. The plain function pointer hides the class,
// so tables of different classes fit in one vector.
struct GeneratedTable {
    std::string text;
    std::unique_ptr<game::RecordDictionaryBase> (*parse)(std::string_view, std::string_view);
};

// Gives the parse of each record class the same signature, with the result handed over as the
// common base, so that its address fits GeneratedTable::parse.
template <class C>
std::unique_ptr<game::RecordDictionaryBase> ParseAs(std::string_view text, std::string_view source) {
    return game::MasterRecord::Parse<C>(text, source);
}

// Lines of realistic fields: ids ascending, small and negative numbers, empty ints, padded ints, short texts.
std::string Generate(const game::RecordSchema& schema, std::size_t bytes, unsigned seed) {
    std::string text;
    // The header line: the column names in schema order, separated by commas.
    for (std::size_t i = 0; i < schema.fieldCount(); ++i)
        text += (i ? "," : "") + schema.columns()[i].name;
    text += '\n';
    // The size is checked before each row, so the text ends with a whole row and may pass the
    // wanted size by part of one. Ids count up from 1 without repeats.
    for (std::int32_t id = 1; text.size() < bytes; ++id) {
        for (std::size_t i = 0; i < schema.fieldCount(); ++i) {
            if (i > 0)
                text += ',';
            // Unsigned arithmetic wraps by definition, so a seed gives the same text in every run.
            // The shift drops the low bits, which vary least in such a generator. Seed 1 first
            // gives r = 4310654: a text column would get key.entry_623, a plain number column
            // 10654.
            seed = seed * 1103515245u + 12345u;
            const unsigned r = seed >> 8;
            // Tested before the id case, so a text column at index 0 gets a key and not the
            // running id.
            if (schema.columns()[i].kind == game::ColumnKind::String) {
                text += "key.entry_" + std::to_string(r % 997);
            } else if (schema.columns()[i].index == 0) {
                text += std::to_string(id);
            } else if (r % 7 == 0) {
                // empty: reads as 0
            } else if (r % 11 == 0) {
                // Reached only when r is not a multiple of 7: r = 7 leaves the field empty, r = 11
                // writes -11 with a space on each side.
                text += " -" + std::to_string(r % 500) + " ";
            } else {
                text += std::to_string(r % 100000);
            }
        }
        text += '\n';
    }
    return text;
}

const std::vector<GeneratedTable>& TableSet() {
    // Built on the first call and never changed after that, so the views of the texts handed to
    // the parsers stay valid.
    static const std::vector<GeneratedTable> tables = [] {
        std::vector<GeneratedTable> set;
        // 52,428,800 / 90 gives 582,542 bytes a table. The real total is this share times the
        // number of tables in the catalogue.
        const std::size_t each = kTargetBytes / 90;
        unsigned seed = 1;
// The catalogue passes three arguments per table; only the record class is used here. Each table
// takes the next seed, so their contents differ.
#define KESTREL_BENCH_TABLE(IdName, RecordClass, AssetName) \
    set.push_back({Generate(game::RecordClass::Columns(), each, seed++), &ParseAs<game::RecordClass>});
        KESTREL_MASTER_TABLES(KESTREL_BENCH_TABLE)
#undef KESTREL_BENCH_TABLE
        return set;
    }();
    return tables;
}

std::size_t TotalBytes() {
    std::size_t total = 0;
    for (const auto& table : TableSet())
        total += table.text.size();
    return total;
}

// What any reader of the bytes must do at least: find every line and every field separator.
std::size_t ScanLines() {
    // Adds the comparisons as 0 or 1 without a branch: "a,b" and a line break count 2. Returning
    // the sum lets callers keep the scan from being optimised away.
    std::size_t separators = 0;
    for (const auto& table : TableSet())
        for (char c : table.text)
            separators += (c == '\n') + (c == ',');
    return separators;
}

// Uses the steady clock, which does not jump when the system time is set.
double SecondsOf(const auto& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MasterTableSetLineScan(benchmark::State& state) {
    // Builds the tables before the loop; otherwise the first iteration would include generating
    // them.
    TableSet();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanLines());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}

void BM_MasterTableSetParse(benchmark::State& state) {
    TableSet();
    // Larger than any real time, so the first scan replaces it. The least of three is the one
    // least disturbed by other work.
    double scan = 1e30;
    for (int i = 0; i < 3; ++i)
        scan = std::min(scan, SecondsOf([] { benchmark::DoNotOptimize(ScanLines()); }));
    double parsing = 0.0;
    std::size_t records = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<game::RecordDictionaryBase>> parsed;
        // Timed by hand as well, because times_scan needs the parse time in seconds inside this
        // function.
        parsing += SecondsOf([&] {
            for (const auto& table : TableSet())
                parsed.push_back(table.parse(table.text, "bench"));
        });
        state.PauseTiming();
        // Reset each time, so the counter holds the records of one parse and not of all
        // iterations.
        records = 0;
        for (const auto& dictionary : parsed)
            records += dictionary->size();
        // Frees the records while the timer is paused; left to the end of the scope, this would
        // happen after ResumeTiming and count as parsing.
        parsed.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
    state.counters["records"] = static_cast<double>(records);
    // The mean parse time over the scan time: 2 s over 10 iterations with a scan of 0.05 s gives
    // 4.
    state.counters["times_scan"] = parsing / static_cast<double>(state.iterations()) / scan;
}

BENCHMARK(BM_MasterTableSetLineScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterTableSetParse)->Unit(benchmark::kMillisecond);

}  // namespace
