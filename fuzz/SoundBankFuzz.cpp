// A sound bank in the sound engine stand-in's text format, as the game hands it over: a native block made
// into a bank of the running engine, every item of it created as a sound, a music and an instrument.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornData.h"
#include "engine/native/sound/VornFake.h"
#include "support/FuzzWorld.h"

namespace {

// The engine on the sample's configuration, started afresh for each input: its sounds live until it stops.
void StartEngine() {
    std::ifstream in(
        std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample" / "sound" / "engine_config.txt",
        std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static void* configuration = nullptr;
    if (configuration == nullptr) {
        configuration = eng::NativeMemory::Alloc(text.size());
        std::memcpy(configuration, text.data(), text.size());
    }
    eng::vorn::vornInitialize(configuration, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    // The stand-in logs every call for tests; the log would grow with every input.
    eng::vorn::VornFake::Current().ClearCalls();
    fuzz::Expecting([&] { eng::vorn::VornData::ParseBank(fuzz::AsText(data, size)); });

    StartEngine();
    void* block = eng::NativeMemory::Alloc(size);
    if (size > 0)
        std::memcpy(block, data, size);
    eng::vorn::VornHandle bank = 0;
    fuzz::Expecting([&] {
        if (eng::vorn::vornCreateBank(&bank, block) != eng::vorn::kVornOk)
            return;
        for (std::int32_t index = -1; index <= 4; ++index) {
            eng::vorn::VornHandle sound = 0;
            eng::vorn::vornBankCreateSound(bank, &sound, index, 0, 0);
            eng::vorn::vornBankCreateMusic(bank, &sound, index, 0, 0);
            eng::vorn::vornBankCreateInstrument(bank, &sound, index, 0);
        }
    });
    if (bank != 0)
        eng::vorn::vornBankDestroy(bank, 0);
    eng::vorn::vornRelease();
    eng::NativeMemory::Free(block);
    return 0;
}
