#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class CharacterParameter;

// A running battle-wide effect, not tied to one action (a barrier that absorbs damage, an effect that holds
// the time gauges): the base of the concrete effects, which the build variant's effect factory makes. The
// registry sets its id, source and finished flag before Start, then relays the battle's events to it.
class BattleWideEffect {
public:
    virtual ~BattleWideEffect() = default;

    // Binds the effect to the unit whose parameter set is given.
    virtual void Bind(CharacterParameter* parameterSet) { bound = parameterSet; }
    // Once, when the effect is registered.
    virtual void Start() {}
    // Once per time-system step while no outcome is decided.
    virtual void OnTimeTick() {}
    // Called on a fresh effect of the same id when the id is removed: acts on battle-wide state only.
    virtual void End() {}
    virtual void OnFrame() {}
    // Damage about to be dealt; an effect that runs out sets finished.
    virtual void OnDamage(std::int32_t /*amount*/) {}
    virtual void OnUnitsProcessed() {}
    virtual void OnActionDone() {}
    // Whether the effect forbids the display of action effects.
    virtual bool HidesActionEffects() const { return false; }

    // The bound set and the items go; the concrete End operations call it first.
    void Clear();
    // A line of the battle log, while logEnabled.
    void Log(std::string_view text) const;

    std::int32_t id = 0;
    // What the effect was started with (the registry's third argument); its start values.
    std::shared_ptr<void> source;
    bool finished = false;
    bool flagA = true;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    bool logEnabled = true;
    CharacterParameter* bound = nullptr;
    std::vector<std::shared_ptr<void>> items;
};

}  // namespace game
