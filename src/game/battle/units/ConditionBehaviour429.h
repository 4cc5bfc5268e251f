#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 429, a pair request: a party member holding it who submits a kind-36 command takes condition 430
// (the paired state), and so does the first other member holding 429 unless that partner is paired already
// or acting. Without a partner on its first tick the request leaves its bearer.
class ConditionBehaviour429 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 429;
    static constexpr std::int32_t kPairedCondition = 430;
    static constexpr std::int32_t kPairCommandKind = 36;

    void OnStart() override;
    void OnUpdate() override;
    void OnPartyActionSubmitted(BattleUnit* actor, std::int32_t code) override;

    // The first party unit other than the unit (another character) that holds condition 429; null without
    // one. 430 finds its partner with it too.
    static BattleUnit* FindPartner(const BattleUnit& unit);

private:
    bool partnerTested_ = false;
};

}  // namespace game
