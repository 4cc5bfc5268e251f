/*
 * Starts, suspends and stops the sound engine and forwards master volume and pitch to it. The
 * state belongs to the engine, not to this component, so activity and suspension are asked for
 * afresh each time. Initialize brings up the core before the optional positional layer, and
 * Shutdown releases them in reverse.
 */
#include "game/system/sound/SoundEngine.h"

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "game/system/sound/SoundBankRegistry.h"

namespace game {

namespace vorn = eng::vorn;

bool SoundEngine::IsActive() {
    return vorn::vornIsActive() != 0;
}

bool SoundEngine::IsSuspended() {
    return vorn::vornIsSuspended() != 0;
}

void SoundEngine::SetSuspended(bool suspended) {
    // Compares with the engine's current state, so repeating a request makes no second engine
    // call. HandlePause has no such check.
    if (IsSuspended() == suspended)
        return;
    if (suspended)
        Suspend();
    else
        Resume();
}

void SoundEngine::Suspend() {
    vorn::vornSuspend();
}

void SoundEngine::Resume() {
    vorn::vornResume();
}

float SoundEngine::GetMasterVolume() {
    return vorn::vornGetMasterVolume();
}

void SoundEngine::SetMasterVolume(float volume, float seconds) {
    vorn::vornSetMasterVolume(volume, seconds);
}

void SoundEngine::SetMasterVolumeIfActive(float volume) {
    if (IsActive())
        vorn::vornSetMasterVolume(volume, 0.0f);
}

void SoundEngine::SetMasterPitch(float pitch, float seconds) {
    vorn::vornSetMasterPitch(pitch, seconds);
}

void SoundEngine::OnWake() {
    // Banks from an earlier run are destroyed before the engine is initialized again. Release does
    // nothing if the registry never saw the engine running.
    if (auto* registry = GetComponent<SoundBankRegistry>())
        registry->Release();
    Initialize();
}

void SoundEngine::Initialize() {
    // With three or more entries, the third replaces whatever `configurationAsset` held; with
    // fewer, that field is used as it stands.
    if (configurationAssets.size() >= 3)
        configurationAsset = configurationAssets[2];
    eng::TextAsset* configuration = configurationAsset.get();
    if (configuration == nullptr) {
        // Whoever picks the configuration names the missing file; here it is only a note that sound stays
        // off.
        eng::Debug::Log("SoundEngine on '" + gameObject()->name() +
                        "': no configuration; the sound engine stays off");
        return;
    }
    const std::vector<std::uint8_t>& bytes = configuration->bytes();
    // The engine reads the configuration during the call and keeps no pointer to it.
    void* block = eng::NativeMemory::Alloc(bytes.size());
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    vorn::vornInitialize(block, initArg1, initArg2, initArg3, initArg4, initArg5, initArg6, initArg7,
                         initArg8, initFlag1 ? 1 : 0, initFlag2 ? 1 : 0);
    // Must come after the call above, which reads the block.
    eng::NativeMemory::Free(block);
    // Follows the core initialization and is skipped when no configuration was found, because of
    // the early return.
    if (enablePositionalLayer)
        vorn::vornLayInitialize();
}

void SoundEngine::HandlePause(bool paused) {
    if (paused)
        Suspend();
    else
        Resume();
}

void SoundEngine::Shutdown() {
    // The layer is released only if it is running, since it is optional, and before the core it
    // was started after.
    if (vorn::vornLayIsActive() != 0)
        vorn::vornLayRelease();
    vorn::vornRelease();
}

}  // namespace game
