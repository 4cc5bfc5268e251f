#include "game/battle/units/ConditionBehaviour629.h"

#include <vector>

#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/RandomUtil.h"
#include "game/state/owned/MenuCommandRules.h"

namespace game {

void ConditionBehaviour629::OnStart() {
    SetConditionId(kConditionId);
    view_ = dynamic_cast<PartyUnitView*>(ConditionUnitParts::View(GetUnit()));
}

bool ConditionBehaviour629::AcceptsCommand(const MasterRecord* command, bool /*strict*/) const {
    if (MenuCommandRules::GetCategory(command) != kAcceptedCategory)
        return false;
    // A roll of 0 to 99: the command is accepted when the roll is below the chance.
    const int roll = RandomUtil::RangeInclusive(99);
    if (roll + 1 > chance_)
        return false;
    if (view_ != nullptr)
        view_->equipmentEffects.SetIds(std::vector<std::int32_t>{kAcceptedMarker});
    return true;
}

}  // namespace game
