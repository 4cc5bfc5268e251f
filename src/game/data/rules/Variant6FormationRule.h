#pragma once

#include <cstdint>

#include "game/data/hooks/ConfigValueProvider.h"

namespace game {

// Build variant 6's two values of the battle's screens for the battle's formation: formation 325 takes value
// 2 and the alternate party layout (4); every other formation the variant rules' answers.
class Variant6FormationRule final : public ConfigValueProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kSpecialFormation = 325;
    static constexpr std::int32_t kSpecialValueA = 2;
    static constexpr std::int32_t kSpecialLayout = 4;

    std::int32_t VariantId() const override { return kVariantId; }

    std::int32_t ValueB(std::int32_t formationId) const override {
        return formationId == kSpecialFormation ? kSpecialLayout : RuleValueB();
    }
    std::int32_t ValueA(std::int32_t formationId) const override {
        return formationId == kSpecialFormation ? kSpecialValueA : RuleValueA();
    }
};

}  // namespace game
