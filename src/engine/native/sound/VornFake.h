#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/native/sound/VornWorld.h"

namespace eng::vorn {

// The sound engine stand-in's world and its test controls. One per engine (Engine::Service): it is created on
// the first entry-point call and registers a clock-phase hook that moves every playing sound on by the
// frame's unscaled time, so sounds keep time while the game's time scale is 0, and a sound ends (state 0)
// only once its play length or its stop fade has run out.
//
// Beyond the entry points (Vorn.h), tests read the call log: every entry point that creates, changes or
// plays something appends one VornCall; queries are not logged.
class VornFake {
public:
    VornFake();
    VornFake(const VornFake&) = delete;
    VornFake& operator=(const VornFake&) = delete;

    // The running engine's stand-in (created on first use).
    static VornFake& Current();

    // Whether an output device is there (default true). Without one, vornInitialize fails and an engine that
    // was running answers inactive, as with no configuration.
    void SetDeviceAvailable(bool available) { world_.deviceAvailable = available; }
    bool deviceAvailable() const { return world_.deviceAvailable; }

    const std::vector<VornCall>& calls() const { return world_.calls; }
    std::vector<VornCall> Calls(std::string_view function) const;
    std::size_t CountCalls(std::string_view function) const;
    // The most recent call of the entry point, or null.
    const VornCall* LastCall(std::string_view function) const;
    void ClearCalls() { world_.calls.clear(); }

    // What the clock hook does each frame; tests may move time on directly.
    void Advance(double seconds) { world_.Advance(seconds); }

    // Read access for tests: a sound, a bank or a category (by name) of the world; null when there is none.
    const detail::Sound* FindSound(VornHandle sound) const;
    const detail::Bank* FindBank(VornHandle bank) const;
    const detail::Category* FindCategory(std::string_view name) const;
    std::size_t BankCount() const { return world_.banks.size(); }
    // Sounds in state 2.
    std::size_t PlayingCount() const;
    std::int32_t EffectPreset() const { return world_.effectPreset; }
    float MasterVolume() const { return world_.masterVolume; }

    detail::World& world() { return world_; }
    const detail::World& world() const { return world_; }

private:
    detail::World world_;
};

}  // namespace eng::vorn
