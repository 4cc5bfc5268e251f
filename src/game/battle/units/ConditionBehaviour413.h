#pragma once

#include <cstdint>

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// Condition 413 shows its effect on a party unit while it holds (a foe shows none) and releases it at its
// end. Its effect is a variation: the load asks for effect asset record 351 in place of the one the
// condition's record names. ConditionBehaviour413B (variation 1162) and ConditionBehaviour413C (the
// record's own effect) are its forms for a variant factory; this game's factory makes this one for id 413.
class ConditionBehaviour413 : public EffectConditionBehaviour<413> {
public:
    static constexpr std::int32_t kEffectVariation = 351;

    ConditionBehaviour413() { SetConditionId(kConditionId); }

    void LoadConditionEffect(std::int32_t effectId) override {
        LoadConditionEffectVariation(effectId, EffectVariation());
    }

protected:
    virtual std::int32_t EffectVariation() const { return kEffectVariation; }
};

// Condition 413 with effect variation 1162.
class ConditionBehaviour413B : public ConditionBehaviour413 {
public:
    static constexpr std::int32_t kEffectVariationB = 1162;

protected:
    std::int32_t EffectVariation() const override { return kEffectVariationB; }
};

// Condition 413 with the effect the condition's record names (the base behaviour's load).
class ConditionBehaviour413C : public ConditionBehaviour413 {
public:
    void LoadConditionEffect(std::int32_t effectId) override {
        IdBehaviourBase::LoadConditionEffect(effectId);
    }
};

}  // namespace game
