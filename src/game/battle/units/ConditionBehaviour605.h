#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 605 seals one of the unit's eight numbered slots (keys 1 to 8 of its table B, value 1 sealed) at
// random as it starts and tells the player which one on the battle menu's message line, holding the battle
// until the notice has been shown. A unit whose source record's group has trait 15 is immune; trait 16
// spares slot 3, condition 409 spares slot 4. With every slot sealed nothing changes.
class ConditionBehaviour605 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 605;
    static constexpr std::int32_t kSlotCount = 8;
    static constexpr std::int32_t kSealed = 1;
    static constexpr std::int32_t kImmuneTrait = 15;
    static constexpr std::int32_t kSpareThirdTrait = 16;
    static constexpr std::int32_t kSpareFourthCondition = 409;
    static constexpr int kGroupColumn = 38;
    // The notice of each slot, and of any other value.
    static constexpr std::array<const char*, 8> kSlotNoticeKeys = {
        "battle.seal.slot1", "battle.seal.slot2", "battle.seal.slot3", "battle.seal.slot4",
        "battle.seal.slot5", "battle.seal.slot6", "battle.seal.slot7", "battle.seal.slot8"};
    static constexpr const char* kOtherNoticeKey = "battle.seal.other";

    void OnStart() override;
    void OnEnd() override { StopConditionEffect(); }

    // The slots still open to the seal, in key order (see the class comment); empty for an immune unit.
    std::vector<std::int32_t> Candidates() const;
    // The slot the start sealed; 0 when none was.
    std::int32_t GetSealedSlot() const { return sealedSlot_; }
    static const char* NoticeKey(std::int32_t slot);

private:
    std::int32_t sealedSlot_ = 0;
};

}  // namespace game
