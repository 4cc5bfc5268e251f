#pragma once

#include <cstdint>
#include <vector>

#include "game/field/view/FieldStepHandler.h"

namespace game {

// When the game rules say the share applies to the party, every member that has the shared item (item 328)
// equipped and neither condition 34 nor 5 gets a quarter (rounded down) of its parameter of kind 5 at each
// step. The step controller owns one. Main thread only.
class ShareStepHandler final : public FieldStepHandler {
public:
    static constexpr std::int32_t kSharedItemId = 328;
    static constexpr std::int32_t kShareParameterKind = 5;

    std::int32_t GetKind() const override { return 4; }
    void Initialize() override { eligible_.clear(); }
    bool Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX, std::int32_t cellY) override;
    bool Apply(PartyEffectSink& /*sink*/, FieldActor& /*actor*/) override { return true; }
    void Clear() override { eligible_.clear(); }

    // The share of a parameter value: a quarter, rounded down.
    static std::int32_t ShareOf(std::int32_t value) { return value / 4; }

private:
    std::vector<OwnedCharacter*> eligible_;
};

}  // namespace game
