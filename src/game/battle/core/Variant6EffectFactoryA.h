#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/BattleUnitVisual.h"
#include "game/battle/core/BattleVariantRegistries.h"

namespace game {

// Build variant 6's unit visuals, which the unit visual registry picks at the battle's start: a plain unit
// visual that makes more of its own class.
class Variant6EffectFactoryA final : public BattleUnitVisual, public UnitVisualProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t GetVariantId() const override { return kVariantId; }
    // A new visual of this class, set up by the unit visual's constructor alone.
    std::unique_ptr<Variant6EffectFactoryA> Create() const {
        return std::make_unique<Variant6EffectFactoryA>();
    }
};

}  // namespace game
