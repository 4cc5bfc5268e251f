// The stored-file codec's cost beside raw deflate alone on the same 1 MB JSON payload: the ratio of the
// two times is the overhead of enciphering, Base64 and the write through a temporary file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/system/storage/DeflateCodec.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"

namespace {

// About 1 MB of save-like JSON: records with ids, names, numbers and flags, deterministic.
const std::vector<std::uint8_t>& OneMegabyteJson() {
    // Built once, on the first call, and then shared, so both benchmarks work on identical bytes
    // and neither times the building.
    static const std::vector<std::uint8_t> payload = [] {
        std::string text = "{\"members\":[";
        unsigned seed = 12345;
        // Stops once the text reaches 1,048,376 bytes. A record is well under 200 bytes, so the
        // last one and the closing brackets still fit within 1 MiB.
        for (int i = 0; text.size() < (1u << 20) - 200; ++i) {
            // Unsigned arithmetic wraps without undefined behaviour, and the fixed start value
            // makes the text the same on every run.
            seed = seed * 1103515245u + 12345u;
            if (i > 0)
                text += ',';
            text += "{\"id\":" + std::to_string(i) + ",\"name\":\"member" + std::to_string(seed % 5000) +
                    "\",\"hp\":" + std::to_string(seed % 9999) +
                    ",\"mp\":" + std::to_string((seed >> 8) % 999) + ",\"flags\":[" +
                    std::to_string(seed & 1) + "," + std::to_string((seed >> 1) & 1) + "]}";
        }
        text += "]}";
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }();
    return payload;
}

// Owns a temporary directory and removes it with its contents at scope end. It cannot be copied,
// since two owners would delete the same directory.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable buffer. path_ is set only on
        // success, so an empty path_ marks failure for Ok and the destructor.
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~BenchFolder() {
        // With an error code remove_all reports a failed removal without throwing, which in a
        // destructor would end the program.
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    bool Ok() const { return !path_.empty(); }
    std::string Folder() const { return path_ + "/"; }

private:
    std::string path_;
};

void BM_StoredFileWrite1MBJson(benchmark::State& state) {
    const auto& payload = OneMegabyteJson();
    BenchFolder folder;
    if (!folder.Ok()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::string password = game::StoredFileSecrets::Password();
    const std::string salt = game::StoredFileSecrets::Salt();
    for (auto _ : state) {
        // Name and folder stay the same, so later iterations write over the same file name instead
        // of filling the folder.
        const int result = game::SaveFileCodec::WriteFile("bench", folder.Folder(), ".sav", payload, password,
                                                          salt, game::StoredFileSecrets::Iterations());
        if (result != game::SaveFileCodec::kWritten) {
            // SkipWithError does not leave a running loop by itself, hence the break.
            state.SkipWithError("the write failed");
            break;
        }
    }
    // Counts uncompressed input bytes, as the deflate benchmark does, so the two throughputs
    // compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(payload.size()));
}
BENCHMARK(BM_StoredFileWrite1MBJson)->Unit(benchmark::kMillisecond);

void BM_RawDeflate1MBJson(benchmark::State& state) {
    const auto& payload = OneMegabyteJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::DeflateCodec::Compress(payload));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(payload.size()));
}
BENCHMARK(BM_RawDeflate1MBJson)->Unit(benchmark::kMillisecond);

}  // namespace
