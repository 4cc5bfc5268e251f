// The sample game's scripted playthrough, headless, as `make run` plays it
// (apps/kestrel/input/playthrough.txt on data/sample, with a save folder of the benchmark's own). Reported as
// logic frames per second over the whole run, and apart for the field stretch (from the new game's field
// entry to Mistwood Road, or to the last field stage the script plays so far) and the battle stretch (from
// Mistwood Road to the battle won) once the script plays them, to read against the 16.7 ms frame of 60 frames
// a second. The stretches are timed by when the host writes each stage line.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/app/HostRun.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Keeps the stage lines with the moment each was written; the rest is dropped.
class StageClock final : public std::streambuf {
public:
    struct Stage {
        std::int64_t frame = 0;
        Clock::time_point at;
    };
    std::map<std::string, Stage> stages;
    std::int64_t frames = 0;

protected:
    int overflow(int c) override {
        if (c == '\n') {
            Take(line_);
            line_.clear();
        } else if (c != traits_type::eof()) {
            line_ += static_cast<char>(c);
        }
        return c;
    }

private:
    void Take(const std::string& line) {
        // "kestrel: stage 3 of 12, new game: frame 412: ..."
        static const std::string stage = "kestrel: stage ";
        if (line.rfind(stage, 0) == 0) {
            const std::size_t comma = line.find(", ");
            const std::size_t frameAt = line.find(": frame ", comma);
            if (comma != std::string::npos && frameAt != std::string::npos)
                stages[line.substr(comma + 2, frameAt - comma - 2)] = {std::stoll(line.substr(frameAt + 8)),
                                                                       Clock::now()};
        }
        // "kestrel: playthrough: 4 of 12 stages reached, 812 frames, ..."
        const std::size_t reached = line.find(" stages reached, ");
        if (line.rfind("kestrel: playthrough: ", 0) == 0 && reached != std::string::npos)
            frames = std::stoll(line.substr(reached + 17));
    }

    std::string line_;
};

// Frames per second between two stage lines, when the run wrote both.
void Stretch(benchmark::State& state, const StageClock& clock, const char* from, const char* to,
             const char* name) {
    const auto first = clock.stages.find(from);
    const auto last = clock.stages.find(to);
    if (first == clock.stages.end() || last == clock.stages.end())
        return;
    const double seconds = std::chrono::duration<double>(last->second.at - first->second.at).count();
    if (seconds > 0.0)
        state.counters[name] = static_cast<double>(last->second.frame - first->second.frame) / seconds;
}

void BM_SamplePlaythrough(benchmark::State& state) {
    const fs::path source = KESTREL_SOURCE_DIR;
    const fs::path saves =
        fs::temp_directory_path() / ("kestrel-playthrough-bench-" + std::to_string(::getpid()));
    StageClock clock;
    std::ostream out(&clock);
    std::ostream err(&clock);
    std::int64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        fs::remove_all(saves);
        const Clock::time_point start = Clock::now();
        const int status = game::HostRun::Main(
            {"--data", (source / "data/sample").string(), "--saves", saves.string(), "--input",
             (source / "apps/kestrel/input/playthrough.txt").string(), "--log-level", "error"},
            out, err, source);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        frames += clock.frames;
        if (status != 0)
            state.SkipWithError("the playthrough did not play its stages");
    }
    fs::remove_all(saves);
    if (seconds > 0.0)
        state.counters["frames_per_second"] = static_cast<double>(frames) / seconds;
    state.counters["frames"] = static_cast<double>(clock.frames);
    // The field stretch ends at Mistwood Road, or at the last field stage the script plays so far.
    for (const char* end : {"Mistwood Road", "the elder", "opening scene"})
        if (clock.stages.contains(end)) {
            Stretch(state, clock, "new game", end, "field_frames_per_second");
            break;
        }
    Stretch(state, clock, "Mistwood Road", "battle", "battle_frames_per_second");
}
BENCHMARK(BM_SamplePlaythrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
