#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/EngineHost.h"

namespace fuzz {

class FuzzWorld;

// One input's stay in the world, from FuzzWorld::BeginInput to the end of the harness's scope: its end gives
// back what a reader may have touched (the console's lines and, in the game world, the store and the script
// variables), so that every input starts from the same world and frees within its own run what it made.
// libFuzzer runs an input that leaves more allocations than it found a second time, and then scans the
// whole heap for a leak: a reset left for the next input made most inputs pay for that.
class [[nodiscard]] InputScope {
public:
    // What the scope's end does with the game objects made during the input.
    enum class MadeObjects {
        // Left to the harness.
        Keep,
        // Destroyed, with what hangs under them: for readers whose input runs commands that build objects
        // (a window, a sequence player) and leave them in the scene. Make what the harness keeps for every
        // input before the scope begins.
        Destroy,
    };
    InputScope(FuzzWorld& world, MadeObjects made);
    ~InputScope();
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

    // For a harness that has just compared the store with a new game's and found it the same: the scope's
    // end leaves the store as it is rather than making it again, which cost the user-data harness a sixth of
    // its time for the nineteen inputs in twenty that do not read.
    void StoreShownUnchanged() { storeShownUnchanged_ = true; }

private:
    FuzzWorld& world_;
    // With MadeObjects::Destroy, the highest instance id when the input began; -1 otherwise.
    int lastKeptId_ = -1;
    bool storeShownUnchanged_ = false;
};

// What the harnesses share: the engine (every reader logs through it) and, for the readers that restore a
// game, the sample data's master tables with the user-data restore installed. Each is made once per process
// and kept for every input.
class FuzzWorld {
public:
    // An engine on the sample data with nothing loaded.
    static FuzzWorld& Engine();
    // Engine() plus the asset loader, the registry, the master tables, the save manager and the user-data
    // restore; the store is a new game's and the script variables are cleared after each input.
    static FuzzWorld& Game();

    // Call at the start of each input and keep what it gives until the input's end:
    //   const fuzz::InputScope input = world.BeginInput();
    InputScope BeginInput(InputScope::MadeObjects made = InputScope::MadeObjects::Keep) {
        return InputScope(*this, made);
    }
    eng::EngineHost& host() { return host_; }

    // Whether the store holds a new game's, as its user-data text would carry it: the record's values and
    // the text of each list, compared field by field with the store the world starts every input from
    // (without the save flag, which moves the record to the save location). Game() only.
    bool StoreIsNewGames() const;

private:
    friend class InputScope;
    FuzzWorld();
    void LoadGame();
    void EndInput(bool resetStore = true);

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
