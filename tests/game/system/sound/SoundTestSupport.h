#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "game/app/BootScenes.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/sound/SoundManager.h"

namespace sound_test {

// A text asset made in the test, as a loaded asset would be.
inline eng::TextAsset* MakeAsset(const std::string& name, std::string_view text) {
    auto* asset = new eng::TextAsset(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    eng::Engine::Current().Register(asset);
    return asset;
}

// Starts the stand-in engine from the sample configuration, without the sound components.
inline void StartEngineDirectly() {
    eng::TextAsset* config = eng::Engine::Current().assets().LoadText(game::BootScenes::kSoundConfiguration);
    void* block = eng::NativeMemory::Alloc(config->bytes().size());
    std::memcpy(block, config->bytes().data(), config->bytes().size());
    eng::vorn::vornInitialize(block, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    eng::NativeMemory::Free(block);
}

}  // namespace sound_test

// The sample's master data loaded and the registry installed; the sound components come up on request.
class SoundTest : public MasterDataTestBase {
protected:
    SoundTest() { EXPECT_TRUE(LoadAll()); }

    // The sound manager as start-up brings it up: the first scene's sound object (without a configuration
    // the engine stays inactive), the manager step's Init, and the default volumes the title route sets.
    game::SoundManager& StartSound(bool withConfiguration = true) {
        eng::TextAsset* config =
            withConfiguration ? engine().assets().LoadText(game::BootScenes::kSoundConfiguration) : nullptr;
        game::BootScenes::AddSound(config);
        manager = game::SoundManager::Instance().get();
        manager->Initialize();
        game::SoundManager::ApplyDefaultVolumes();
        return *manager;
    }

    eng::vorn::VornFake& fake() { return eng::vorn::VornFake::Current(); }

    // Frames until the predicate holds (at most `max`); answers whether it did.
    bool Until(const std::function<bool()>& done, int max = 120) { return host.RunUntil(done, max); }

    game::SoundManager* manager = nullptr;
};
