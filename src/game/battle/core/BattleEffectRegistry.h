#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

class BattleUnit;
class BattleWideEffect;

// The running battle-wide effects of the battle, at most one per id: it makes them through the build
// variant's effect factory and relays the battle's events to them. Made by each battle's set-up.
class BattleEffectRegistry {
public:
    BattleEffectRegistry();
    ~BattleEffectRegistry();
    BattleEffectRegistry(const BattleEffectRegistry&) = delete;
    BattleEffectRegistry& operator=(const BattleEffectRegistry&) = delete;

    // Makes, starts and registers the effect of the id. An id already registered, or one the factory gives
    // no effect for, is refused with one battle-log line naming it, before anything starts; answers whether
    // the effect was registered.
    bool Add(std::int32_t id, std::shared_ptr<void> source);
    // Unregisters the id (when it is registered) and calls End on a fresh effect of the id (also when it was
    // never added; nothing when the factory gives none); then every unit's modifiers are summed again.
    void Remove(std::int32_t id);
    bool HasId(std::int32_t id) const;
    // Whether the unit the effect of the id is bound to is the unit. An id that is not registered is a
    // KeyNotFoundException naming it.
    bool IsEffectOnUnit(std::int32_t id, const BattleUnit* unit) const;
    // Whether the effect of the id applies to the unit's side: the unit its source parameters belong to (the
    // bound set) stands on the same side. False for an id that is not registered or an effect bound to no
    // unit of the battle.
    bool MatchesSide(std::int32_t id, const BattleUnit& unit) const;
    // The effect of the id; null when it is not registered.
    BattleWideEffect* Find(std::int32_t id) const;

    // The time step: nothing once the outcome judge holds a code.
    void Tick();
    void TickFrame();
    // Damage about to be dealt: every effect is told, and one that ran out is removed at once.
    void NotifyDamage(std::int32_t amount);
    void NotifyUnitsProcessed();
    void NotifyActionDone();
    bool AnyHidesActionEffects() const;
    // Removes the rules object's end-of-battle ids that are registered.
    void RemoveEndOfBattleEffects();

    const std::vector<std::int32_t>& GetIds() const { return ids_; }

private:
    std::vector<std::int32_t> ids_;
    std::map<std::int32_t, std::unique_ptr<BattleWideEffect>> effects_;
};

}  // namespace game
