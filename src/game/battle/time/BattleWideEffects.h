#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/BattleWideEffect.h"

namespace game {

class BattleUnit;
class CharacterParameter;

// Effect 1: a barrier over the party that takes damage in place of the units until its capacity (the int the
// effect was started with) is spent. While it stands every party unit's reaction player holds the barrier's
// reaction mark as its first mark.
class BarrierEffect final : public BattleWideEffect {
public:
    static constexpr std::int32_t kId = 1;
    // The game constant that names the barrier's reaction mark (the action tasks show the same one).
    static constexpr const char* kReactionMarkKey = "BarrierReactionMark";

    void Start() override;
    void End() override;
    void OnDamage(std::int32_t amount) override { Absorb(amount); }

    // Takes the damage: what is left of the capacity, or the barrier breaks (finished) when the damage
    // reaches it.
    void Absorb(std::int32_t damage);
    // Appends the targets of the pending action of the unit of the parameters (units still in the battle)
    // to the collected targets.
    void CollectPendingTargets(const CharacterParameter* parameters);
    // Shows the amount the last absorption took on the unit as its HP popup, when this action absorbed some;
    // gives the value the popup shows, none when nothing shows.
    std::optional<std::int32_t> ShowAbsorbed(BattleUnit* unit) const;
    void ResetAbsorbed();
    bool IsAbsorbedThisAction() const { return absorbedThisAction; }

    std::int32_t capacity = 0;
    std::int32_t absorbedAmount = 0;
    bool absorbedThisAction = false;
    std::vector<BattleUnit*> collectedTargets;
};

// Effect 2: no behaviour; only its presence in the registry counts. The effect factory does not make it.
class InertEffect final : public BattleWideEffect {
public:
    static constexpr std::int32_t kId = 2;
};

// Effect 3: stops time. Its start freezes every unit's gauge in its own name; its end lifts the freezes made
// in that name, on any object of the effect (the registry ends an effect on a fresh one), and leaves the
// freezes of others in place.
class TimeStopEffect final : public BattleWideEffect {
public:
    static constexpr std::int32_t kId = 3;

    void Start() override;
    void End() override;

    // The owner the time stop freezes gauges in.
    static const void* FreezeOwner();
};

// The battle-wide effect factory of variant 6: the barrier (1) and the time stop (3); no effect for any
// other id.
class BattleEffectFactory final : public BattleEffectFactoryProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t GetVariantId() const override { return kVariantId; }
    std::unique_ptr<BattleWideEffect> Create(std::int32_t id) const override;
};

}  // namespace game
