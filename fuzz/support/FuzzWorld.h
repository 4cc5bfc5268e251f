#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/EngineHost.h"

namespace fuzz {

// What the harnesses share: the engine (every reader logs through it) and, for the readers that restore a
// game, the sample data's master tables with the user-data restore installed. Each is made once per process
// and kept for every input; the console is emptied before each input so the log cannot grow for ever.
class FuzzWorld {
public:
    // An engine on the sample data with nothing loaded.
    static FuzzWorld& Engine();
    // Engine() plus the asset loader, the registry, the master tables, the save manager and the user-data
    // restore; the store and the script variables are cleared before each input.
    static FuzzWorld& Game();

    // Call at the start of each input.
    void BeginInput();
    eng::EngineHost& host() { return host_; }

private:
    FuzzWorld();
    void LoadGame();

    eng::EngineHost host_;
    bool game_ = false;
};

// A folder of this process for the files a harness writes each input, removed at exit: in memory
// (/dev/shm) where the machine has it, since truncating a file on disk costs milliseconds.
const std::filesystem::path& ScratchFolder();
// Writes the input as the whole file.
void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Readers report bad input with the project's exceptions; that is their contract, not a fault. Anything
// else (a memory error, undefined behaviour, an exception outside std::exception, a hang) reaches libFuzzer.
template <class Body>
void Expecting(Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
    }
}

}  // namespace fuzz
