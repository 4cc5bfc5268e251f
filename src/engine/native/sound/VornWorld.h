#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/sound/VornData.h"
#include "engine/native/sound/VornTypes.h"

namespace eng::vorn {

// One call of an entry point that changes something, as the stand-in's call log keeps it: the entry point's
// name, its numeric arguments in order (handles included, booleans as 0 or 1, out-parameters left out), its
// text argument and the handle it handed out (0 when none).
struct VornCall {
    std::string function;
    std::vector<double> args;
    std::string text;
    VornHandle created = 0;

    // "vornSoundSetPanning(65537, 0.3535505, 0)", "vornCreateBank() -> 65538"
    std::string ToString() const;
};

namespace detail {

struct Bank {
    VornBankContent content;
    const void* block = nullptr;
    std::vector<VornHandle> sounds;
};

struct Sound {
    VornHandle bank = 0;
    std::int32_t index = 0;
    VornBankItem item;
    bool positioned = false;
    std::int32_t state = kVornStateReady;
    double elapsed = 0.0;
    double stopIn = -1.0;     // seconds left of a stop fade, -1 when none runs
    double suspendIn = -1.0;  // seconds left of a suspend fade, -1 when none runs
    float fadeIn = 0.0f;
    float volume = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    float switchValue = 0.0f;
    float lowpassValue = 0.0f;
    bool lowpass = false;
    bool panSmoothing = false;
    bool volumeSmoothing = false;
    std::map<std::int32_t, float> zeroOne;
    std::array<float, 3> position{};
    std::int32_t section = 0;
    std::int32_t nextSection = -1;
    std::int32_t mode = 0;
    VornHandle nextMusic = 0;
    VornHandle follow = 0;
    std::map<std::int32_t, float> layerVolumes;
};

struct Category {
    VornNamedId info;
    float volume = 1.0f;
};

struct Effect {
    std::vector<float> parameters;
    bool bypass = false;
};

// Everything the stand-in engine holds. Handles of every kind come from one counter, so no two live objects
// share one.
struct World {
    static constexpr std::size_t kEffectParameters = 16;

    bool deviceAvailable = true;
    bool initialized = false;
    bool suspended = false;
    bool layerActive = false;
    float masterVolume = 1.0f;
    float masterPitch = 1.0f;
    std::int32_t effectPreset = -1;
    std::array<std::int32_t, 8> initArgs{};
    std::array<float, 9> listener{};
    VornConfiguration config;

    std::map<VornHandle, Bank> banks;
    std::map<VornHandle, Sound> sounds;
    std::vector<VornHandle> running;  // sounds whose state may change with time
    std::map<VornHandle, Category> categories;
    std::map<VornHandle, std::vector<VornHandle>> buses;
    std::vector<VornHandle> busOrder;
    std::map<VornHandle, Effect> effects;
    VornHandle nextHandle = 0x10001;

    std::vector<VornCall> calls;

    bool IsActive() const { return initialized && deviceAvailable; }
    VornHandle NewHandle() { return nextHandle++; }
    Sound* FindSound(VornHandle handle);
    Bank* FindBank(VornHandle handle);
    Category* FindCategory(VornHandle handle);
    Effect* FindEffect(VornHandle handle);

    // Appends a call to the log and answers it, so that a creation can note its handle.
    VornCall& Record(std::string_view function, std::vector<double> args, std::string text = {});
    // Moves every running sound on by `seconds` of unscaled time.
    void Advance(double seconds);
    void MarkRunning(VornHandle sound);
    // Ends a sound at once.
    void End(Sound& sound);
    // Drops every bank, sound, category, bus and effect; the engine is inactive afterwards.
    void Clear();
};

}  // namespace detail
}  // namespace eng::vorn
