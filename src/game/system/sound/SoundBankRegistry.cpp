/*
 * Loads banks from assets on first play, keeps them by instance id and tears them down with the
 * engine. Each bank reads from a native block that this class allocates, so a bank is destroyed
 * before its block is freed. The `initialized` flag ties Release to an Initialize that found the
 * engine running.
 */
#include "game/system/sound/SoundBankRegistry.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "game/system/sound/SoundEngine.h"

namespace game {

namespace vorn = eng::vorn;

SoundEngine* SoundBankRegistry::GetEngine() {
    if (!engine)
        engine = GetComponent<SoundEngine>();
    return engine.get();
}

bool SoundBankRegistry::Initialize() {
    SoundEngine* soundEngine = GetEngine();
    if (soundEngine == nullptr)
        return false;
    soundEngine->Initialize();
    // Asked of the engine itself, because the component's Initialize returns nothing and leaves
    // the engine off when it has no configuration.
    const bool active = vorn::vornIsActive() != 0;
    if (active)
        initialized = true;
    return active;
}

void SoundBankRegistry::Release() {
    if (!initialized || GetEngine() == nullptr)
        return;
    // Teardown runs from dependents to core: banks, then their memory, then the positional layer,
    // then the engine. Clearing the flag at the end makes a second Release do nothing.
    for (auto& [id, bank] : banks) {
        vorn::vornBankDestroy(bank.bankHandle, 0);
        eng::NativeMemory::Free(bank.memoryBlock);
    }
    banks.clear();
    if (vorn::vornLayIsActive() != 0)
        vorn::vornLayRelease();
    vorn::vornRelease();
    initialized = false;
}

void SoundBankRegistry::PlayBank(eng::TextAsset* asset) {
    auto it = banks.find(asset->GetInstanceID());
    if (it == banks.end()) {
        const std::vector<std::uint8_t>& bytes = asset->bytes();
        BankData bank;
        // The bank reads from this copy and not from the asset's own bytes, so the block has to
        // stay allocated until the bank is destroyed.
        bank.memoryBlock = eng::NativeMemory::Alloc(bytes.size());
        if (!bytes.empty())
            std::memcpy(bank.memoryBlock, bytes.data(), bytes.size());
        vorn::vornCreateBank(&bank.bankHandle, bank.memoryBlock);
        it = banks.emplace(asset->GetInstanceID(), std::move(bank)).first;
    }
    BankData& bank = it->second;
    const std::string& name = asset->name();
    vorn::VornHandle sound = 0;
    if (name.ends_with(kSoundBankSuffix)) {
        vorn::vornBankCreateSound(bank.bankHandle, &sound, 0, 0, -1);
    } else if (name.ends_with(kMusicBankSuffix)) {
        // Only a failed music creation leads to the instrument attempt, which writes to the same
        // handle.
        if (vorn::vornResultFailed(vorn::vornBankCreateMusic(bank.bankHandle, &sound, 0, 0, -1)) != 0)
            vorn::vornBankCreateInstrument(bank.bankHandle, &sound, 0, -1);
    }
    // Still 0 when the name has neither suffix or no item was created; the bank stays loaded for
    // later calls.
    if (sound == 0)
        return;
    vorn::vornSoundPlay(sound, 0.0f, 0.0f);
    bank.soundlist.push_back(sound);
}

bool SoundBankRegistry::IsBankPlaying(eng::TextAsset* asset) const {
    auto it = banks.find(asset->GetInstanceID());
    if (it == banks.end())
        return false;
    // Only the playing state counts, so a bank whose sounds are all in other states answers false.
    for (vorn::VornHandle sound : it->second.soundlist)
        if (vorn::vornSoundGetState(sound) == vorn::kVornStatePlaying)
            return true;
    return false;
}

bool SoundBankRegistry::UnloadBank(eng::TextAsset* asset) {
    auto it = banks.find(asset->GetInstanceID());
    if (it == banks.end())
        return false;
    vorn::vornBankDestroy(it->second.bankHandle, 0);
    eng::NativeMemory::Free(it->second.memoryBlock);
    banks.erase(it);
    return true;
}

}  // namespace game
