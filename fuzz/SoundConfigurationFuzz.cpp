// The sound engine stand-in's configuration text (categories, presets, events, bus effects), as the game
// hands it over: a native block given to the engine's start, then the engine's info lists read back.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornData.h"
#include "engine/native/sound/VornFake.h"
#include "game/system/sound/SoundMixInfo.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    // The stand-in logs every call for tests; the log would grow with every input.
    eng::vorn::VornFake::Current().ClearCalls();
    fuzz::Expecting([&] { eng::vorn::VornData::ParseConfiguration(fuzz::AsText(data, size)); });

    void* block = eng::NativeMemory::Alloc(size);
    if (size > 0)
        std::memcpy(block, data, size);
    fuzz::Expecting([&] {
        if (eng::vorn::vornInitialize(block, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) == eng::vorn::kVornOk) {
            game::SoundMixInfo::ReadCategoryInfo();
            game::SoundMixInfo::ReadEffectPresetInfo();
            game::SoundMixInfo::ReadEventInfo();
        }
    });
    eng::vorn::vornRelease();
    eng::NativeMemory::Free(block);
    return 0;
}
