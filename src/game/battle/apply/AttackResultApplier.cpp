/*
 * Adapts the standard applier to attacks at three points: who is hit, how long the display lasts
 * and which extra appliers follow. RetargetIfEmpty settles the targets, ArmDisplayTimer decides
 * whether the quick display applies, and IsDisplayFinished acts on that decision at each poll.
 * GetExtraAppliers keeps no state and builds its list afresh from the action's equipment.
 */
#include "game/battle/apply/AttackResultApplier.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/battle/ai/AiBehaviourBase.h"
#include "game/battle/apply/EquipmentAppliersResultApplier.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kAttackVariantSix = 6;
constexpr int kAttackScopeColumn = 18;

}  // namespace

// Runs whether or not the action already has targets. Cover is applied first, so the later steps
// work on the action it returns.
void AttackResultApplier::RetargetIfEmpty() {
    BattleAction& action =
        BattleActionFactory::ApplyCover(RequireAction("AttackResultApplier::RetargetIfEmpty"));
    if (GetParameterA() == kRandomTargets) {
        BattleAction::UnitList targets;
        // With B = 3 the target builder is called three times and its units are appended without
        // removing repeats. The return below keeps a scope 13 command from being retargeted a
        // second time.
        for (std::int32_t draw = 0; draw < GetParameterB(); ++draw)
            for (BattleUnit* unit : AiBehaviourBase::BuildCommandTargets(&action, true, true))
                targets.push_back(unit);
        action.SetTargets(targets);
        return;
    }
    const MasterRecord* command = action.GetFirstCommand();
    if (command != nullptr && command->GetInt(kAttackScopeColumn) == kRetargetScope) {
        // The type is set first so that Create sees it when it works on the action.
        action.targetType = kRetargetType;
        BattleActionFactory::Create(action);
    }
}

void AttackResultApplier::ArmDisplayTimer() {
    StandardResultApplier::ArmDisplayTimer();
    if (ConfigManager::GetVariantId() != kAttackVariantSix)
        return;
    const BattleAction& action = RequireAction("AttackResultApplier::ArmDisplayTimer");
    const MasterRecord* command = action.GetFirstCommand();
    if (command == nullptr || command->GetId() != kBasicAttackCommand)
        return;
    // Cleared on each arming, so an earlier attack's elapsed time cannot cut this one short. Hand
    // 1 is quick at once, hand 0 asks the rules, and other values stay with the standard display.
    quickDisplay_ = false;
    quickTimer_ = 0.0f;
    quickDisplay_ = action.attackHand == 1 ||
                    (action.attackHand == 0 && BattleRules::Current().ShowsBriefAttack(action.actor));
}

bool AttackResultApplier::IsDisplayFinished() {
    bool finished = StandardResultApplier::IsDisplayFinished();
    if (quickDisplay_) {
        quickTimer_ += eng::Time::deltaTime();
        // The quick timer can only end the display earlier, never prolong it: at 0.06 s a frame,
        // the third poll reaches 0.18 s and finishes.
        finished = finished || quickTimer_ >= kQuickSeconds;
    }
    return finished;
}

ActionResultHandler::EntryList AttackResultApplier::GetExtraAppliers(BattleAction& action) const {
    EntryList extra;
    if (BattleUtility::IsNotPartyUnit(action.actor) || !BattleRules::Current().AllowsEquipmentEffects(action))
        return extra;
    const auto equipment = BattleUtility::BuildActionEquipment(&action, action.actor->GetCharacter());
    if (!equipment)
        return extra;
    for (const auto& [slot, entry] : *equipment)
        EquipmentAppliersResultApplier::AppendAppliersOf(entry, extra);
    return extra;
}

}  // namespace game
