#include "game/battle/ai/PartyUnitController.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiBehaviourBase.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/AutoBattleBehaviour.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/ai/CounterRoll.h"
#include "game/battle/ai/IdleBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/BattleUnitRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

void PartyUnitController::CreateBehaviour() {
    BattleUnit& owner = RequireOwner("PartyUnitController::CreateBehaviour");
    BehaviourPtr next;
    if (BattleManager::Instance().GetAutoControl().partyIdle) {
        next = std::make_shared<IdleBehaviour>();
    } else {
        // The hub's unit rules choose first (what the unit's conditions force, then its default); the build
        // variant's answers stand where they choose none.
        const BattleUnitRuleHook& rules = ServiceHub::Instance().GetSideHook<BattleUnitRuleHook>();
        const VariantImplC& variant = VariantImplSelector::GetSelectedC();
        next = rules.SelectForConditions(owner);
        if (next == nullptr)
            next = variant.GetUnitBehaviour(owner);
        if (next == nullptr && BehaviourSeams::MenuIsOpen())
            next = std::make_shared<AutoBattleBehaviour>();
        if (next == nullptr)
            next = rules.SelectPartyAutoBehaviour(owner.GetIdentityValue());
        if (next == nullptr)
            next = variant.GetIdentityBehaviour(owner.GetIdentityValue());
        if (next == nullptr)
            throw eng::NullReferenceException(
                fmt::format("PartyUnitController::CreateBehaviour: the build variant gives the party member "
                            "in slot {} no "
                            "behaviour (is the party-input behaviour registered?)",
                            owner.GetSlotIndex()));
    }
    Replace(std::move(next));
}

void PartyUnitController::Act() {
    RequireBehaviour("PartyUnitController::Act").Act();
}

void PartyUnitController::OnHit(const UnitList& targets, BattleUnit* attacker, std::int32_t /*resultCode*/,
                                const MasterRecord* command, const MasterRecord* item) {
    BattleUnit& owner = RequireOwner("PartyUnitController::OnHit");
    ActionPtr counter;
    if (MenuCommandRules::GetCategory(command) == MenuCommandRules::kCounteredCategory) {
        if (ConfigManager::GetVariantId() == kCounterVariant)
            counter = CounterRoll::TryCounter(&owner, attacker);
        if (counter == nullptr)
            counter = AiTargetRules::TryCondition626Reaction(attacker, &owner, command);
        if (counter == nullptr &&
            BattleUtility::IsNotPartyUnit(attacker) != BattleUtility::IsNotPartyUnit(&owner) &&
            BattleUtility::UnitHasConditionMatching(&owner, kCounterCondition) &&
            RandomUtil::Range(100) < kCounterChance) {
            counter = BattleUtility::CreateAttackAction(&owner, attacker, 1);
            counter->counter = true;
        }
    }
    AiBehaviourBase& behaviour = RequireBehaviour("PartyUnitController::OnHit");
    if (counter == nullptr) {
        behaviour.OnHitA(targets, attacker, command, item);
        return;
    }
    if (auto* timeSystem = dynamic_cast<BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem()))
        timeSystem->BeforeSchedule(*counter);
    behaviour.SubmitAction(std::move(counter));
}

void PartyUnitController::NotifyPair(std::int32_t /*first*/, std::int32_t /*second*/) {
    RequireBehaviour("PartyUnitController::NotifyPair").ActAlt();
}

}  // namespace game
