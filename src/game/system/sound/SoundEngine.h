#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// The component that starts the native sound engine from its configuration asset and stops it again. The
// static members act on the one native engine and need no instance. Every sound of the game goes through the
// engine this starts; nothing uses the engine layer's own audio. Main thread only.
class SoundEngine : public eng::MonoBehaviour {
public:
    // Alternative configurations: with three or more entries, the third replaces configurationAsset at start.
    std::vector<eng::Ref<eng::TextAsset>> configurationAssets;
    eng::Ref<eng::TextAsset> configurationAsset;
    // Handed unchanged to the engine's start-up call, in this order.
    std::int32_t initArg1 = 128;
    std::int32_t initArg2 = 1;
    std::int32_t initArg3 = 96;
    std::int32_t initArg4 = 32;
    std::int32_t initArg5 = 0;
    std::int32_t initArg6 = 8;
    std::int32_t initArg7 = 64;
    std::int32_t initArg8 = 1024;
    bool initFlag1 = false;
    bool initFlag2 = false;
    // Starts the positional layer right after the engine.
    bool enablePositionalLayer = false;

    static bool IsActive();
    static bool IsSuspended();
    // Suspends or resumes unless the engine is in that state already.
    static void SetSuspended(bool suspended);
    static void Suspend();
    static void Resume();
    static float GetMasterVolume();
    static void SetMasterVolume(float volume, float seconds);
    // Ignored while the engine is not running.
    static void SetMasterVolumeIfActive(float volume);
    static void SetMasterPitch(float pitch, float seconds);

    void Awake() override { OnWake(); }
    void OnApplicationPause(bool paused) override { HandlePause(paused); }
    void OnDestroy() override { Shutdown(); }

    // Releases a bank registry on the same object (its banks and the engine it started), then starts the
    // engine again.
    void OnWake();
    // Starts the engine from the configuration asset; without one, writes an error line and leaves the
    // engine inactive. Whether the start worked is for IsActive to say.
    void Initialize();
    void HandlePause(bool paused);
    // Stops the positional layer when it runs, then the engine.
    void Shutdown();
};

}  // namespace game
