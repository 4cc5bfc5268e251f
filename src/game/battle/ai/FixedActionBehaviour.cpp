/*
 * Carries one prepared action to the unit's turn and then hands the unit back to its controller.
 * The setters only store ability, targets and command; Act builds the action from them, so they
 * have to run first. Register supplies the battle loop with a function that prepares such a
 * behaviour from a command id and the unit's recent targets.
 */
#include "game/battle/ai/FixedActionBehaviour.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

void FixedActionBehaviour::Act() {
    BattleUnit& owner = RequireOwner("FixedActionBehaviour::Act");
    // Resolved before anything is submitted, because both paths below end in CreateBehaviour and
    // would have no way back to normal behaviour without it.
    auto* controller = dynamic_cast<AiController*>(owner.GetController());
    if (controller == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "FixedActionBehaviour::Act: the unit in slot {} has no controller", owner.GetSlotIndex()));
    if (ability_ == nullptr) {
        // Nothing to repeat (a repeat that found no command): the unit's normal behaviour comes back and
        // takes this turn. This object may be released by the replacement, so nothing of it is used after.
        controller->CreateBehaviour();
        // The comparison with this guards against endless recursion: were this object still
        // installed, its Act would come straight back here.
        if (AiBehaviourBase* normal = controller->GetBehaviour(); normal != nullptr && normal != this)
            normal->Act();
        return;
    }
    BattleAction::CommandList commands{ability_};
    SubmitAction(std::make_shared<BattleAction>(&owner, targets_, command_, &commands, 0, 0, 0, 0, 1, false));
    // Replaces this behaviour; the controller keeps it alive until the next replacement.
    controller->CreateBehaviour();
}

// The target list is copied, but the units and the record are held by plain pointer and must stay
// alive until Act has run. The stored command is left as it was.
void FixedActionBehaviour::SetAction(const MasterRecord* ability, const UnitList& targets) {
    ability_ = ability;
    targets_ = targets;
}

void FixedActionBehaviour::SetPartyAction(const MasterRecord* ability, BattleUnit* target) {
    FindCommand(ability);
    SetAction(ability, target);
}

void FixedActionBehaviour::FindCommand(const MasterRecord* ability) {
    constexpr int kFixedActionBehaviourAbilityColumn = 8;
    const BattleUnit* owner = GetOwner();
    const OwnedCharacter* character =
        owner != nullptr && owner->IsPartyUnit() ? owner->GetCharacter() : nullptr;
    // Leaves before the reset below, so a command found earlier survives this case, while a search
    // that runs and finds nothing leaves null.
    if (character == nullptr || ability == nullptr)
        return;
    command_ = nullptr;
    for (const MasterRecord* command : character->LinkedRecords())
        if (command != nullptr && command->GetInt(kFixedActionBehaviourAbilityColumn) == ability->GetId()) {
            command_ = command;
            return;
        }
}

void FixedActionBehaviour::Register() {
    BattleLoopSeams::Current().linkedCommandBehaviour = [](BattleUnit& unit, std::int32_t commandId,
                                                           bool keepCurrent) {
        auto* controller = dynamic_cast<AiController*>(unit.GetController());
        if (controller == nullptr)
            return;
        auto behaviour = std::make_shared<FixedActionBehaviour>();
        // An id without an ability record stores null, which sends Act down its path for nothing
        // to repeat. No command is looked up here, so the action carries a null one.
        behaviour->SetAction(AiRecords::Ability(commandId), unit.GetRecentTargets());
        controller->SetBehaviour(behaviour, keepCurrent, 0);
    };
}

}  // namespace game
