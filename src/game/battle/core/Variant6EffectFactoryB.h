#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/BattleSideObject.h"
#include "game/battle/core/BattleVariantRegistries.h"

namespace game {

// Build variant 6's start-up side object, which the start-up registry picks at the battle's start: a plain
// battle-side object that makes more of its own class.
class Variant6EffectFactoryB final : public BattleSideObject, public StartupSpareProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t GetVariantId() const override { return kVariantId; }
    // A new object of this class, set up by the battle-side object's constructor alone.
    std::unique_ptr<Variant6EffectFactoryB> Create() const {
        return std::make_unique<Variant6EffectFactoryB>();
    }
};

}  // namespace game
