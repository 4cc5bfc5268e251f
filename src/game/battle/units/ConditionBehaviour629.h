#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

class PartyUnitView;

// Condition 629 answers a command by chance: a command of category 1 is accepted in 25 of 100 cases, and an
// accepted one shows marker 84 on a party unit's view; a command of another category is never accepted.
class ConditionBehaviour629 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 629;
    static constexpr std::int32_t kAcceptedCategory = 1;
    static constexpr std::int32_t kAcceptedMarker = 84;
    static constexpr std::int32_t kDefaultChance = 25;

    void OnStart() override;
    bool AcceptsCommand(const MasterRecord* command, bool strict) const override;

    std::int32_t GetChance() const { return chance_; }
    PartyUnitView* GetView() const { return view_; }

private:
    std::int32_t chance_ = kDefaultChance;
    PartyUnitView* view_ = nullptr;
};

}  // namespace game
