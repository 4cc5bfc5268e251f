/*
 * Diverts actions that carry a certain flag to the unit bearing this condition, and keeps a
 * one-time amount for a later step to collect. The bearer is remembered at the start and used for
 * both the icon and the interception. Arm stores the amount and TakeArmedAmount hands it out and
 * disarms.
 */
#include "game/battle/units/ConditionBehaviour612.h"

#include <algorithm>
#include <vector>

#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"

namespace game {

namespace {

constexpr int kFlagGroupColumn = 21;

}  // namespace

void ConditionBehaviour612::OnStart() {
    bearer_ = GetUnit();
    SetConditionId(kConditionId);
    SetIcons(true);
    ClearArm();
}

void ConditionBehaviour612::OnEnd() {
    SetIcons(false);
}

void ConditionBehaviour612::SetIcons(bool shown) const {
    if (bearer_ == nullptr || !bearer_->IsPartyUnit())
        return;
    // Hiding passes an empty id list, so it clears the view's equipment effect ids as a whole
    // rather than taking out this one. A view of another class is left alone.
    if (auto* view = dynamic_cast<PartyUnitView*>(ConditionUnitParts::View(bearer_)))
        view->equipmentEffects.SetIds(shown ? std::vector<std::int32_t>{kCoverIcon}
                                            : std::vector<std::int32_t>{});
}

IdBehaviourBase::UnitList ConditionBehaviour612::GetInterceptingUnits(const BattleAction& action) const {
    RecordGroups::IdList ids;
    if (const MasterRecord* command = action.GetFirstCommand()) {
        // The action's own command decides when there is one; the item's command is looked up only
        // without it, and an id of 0 means there is none. With neither, the list stays empty and
        // nobody intercepts.
        ids = RecordGroups::CollectPairIdsD(command->GetInt(kFlagGroupColumn));
    } else if (const std::int32_t commandId = action.GetFirstItemCommandId(); commandId != 0) {
        const MasterRecord* performed = RecordLookup::Find<AbilityRecord>(commandId);
        ids = RecordGroups::CollectPairIdsD(MasterRecord::IntOrZero(performed, kFlagGroupColumn));
    }
    if (std::find(ids.begin(), ids.end(), kDrawnFlag) == ids.end())
        return {};
    return {bearer_};
}

void ConditionBehaviour612::Arm(std::int32_t value) {
    armed_ = true;
    armValue_ = value;
    flag_ = true;
}

// The separate flag that Arm raises stays up here; only ClearFlag lowers it.
void ConditionBehaviour612::ClearArm() {
    armed_ = false;
    armValue_ = 0;
}

std::optional<std::int32_t> ConditionBehaviour612::TakeArmedAmount() {
    if (!armed_)
        return std::nullopt;
    // The amount is copied before ClearArm zeroes it. After Arm(120) the first call returns 120
    // and the next returns nothing, while an armed 0 still comes back as 0.
    const std::int32_t amount = armValue_;
    ClearArm();
    return amount;
}

ConditionBehaviour612* ConditionBehaviour612::FindOn(const BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (auto* found = dynamic_cast<ConditionBehaviour612*>(behaviour.get()))
            return found;
    return nullptr;
}

void ConditionBehaviour612::RemoveSelf() {
    RemoveOwnRecord();
}

}  // namespace game
