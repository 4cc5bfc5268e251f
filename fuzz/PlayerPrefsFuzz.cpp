// The player preferences file, read from disk as the engine reads it at start.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/platform/PlayerPrefs.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::filesystem::path file = fuzz::ScratchFolder() / "prefs.json";
    std::filesystem::remove(file.string() + ".damaged");
    fuzz::WriteFile(file, data, size);
    eng::PlayerPrefsStore store(file);
    fuzz::Expecting([&] { store.Load(); });
    return 0;
}
