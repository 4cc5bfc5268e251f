// The key=value reader on a message file of 20,000 lines: the message tables read every language file
// through it at start-up. The file is built like the sample's: CR LF lines of a dotted key, a tab and a
// text, with some keys repeated (a later line wins) and a few blank and malformed lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "game/system/messages/KeyValueText.h"

namespace {

std::string MessageFile(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (i % 500 == 499) {
            text += "\r\n";
            continue;
        }
        if (i % 997 == 0) {
            text += "broken\tline\twith three pieces\r\n";
            continue;
        }
        // Every twentieth key repeats an earlier one.
        const int key = i % 20 == 19 ? i / 2 : i;
        text += "menu.screen.text_" + std::to_string(key) + "\tThe lantern by the mill gate shows the way " +
                std::to_string(i) + "\r\n";
    }
    return text;
}

void BM_KeyValueTextParse(benchmark::State& state) {
    const std::string text = MessageFile(20000);
    std::size_t entries = 0;
    for (auto _ : state) {
        const game::OrderedStringMap parsed = game::KeyValueText::Parse(text);
        entries = parsed.size();
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_KeyValueTextParse)->Unit(benchmark::kMillisecond);

}  // namespace
