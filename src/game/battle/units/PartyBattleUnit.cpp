/*
 * Links a party member's character data to its battle unit and decides what happens when the
 * unit's busy count goes up. Parameters and identity come from the character, which the unit
 * points at but does not own. The busy hook first informs the time system, then filters by the
 * queue's current action and its command, and calls the battle rules only if every test passes.
 */
#include "game/battle/units/PartyBattleUnit.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

PartyBattleUnit::PartyBattleUnit(OwnedCharacter* character)
    : BattleUnit(kPartySide, character == nullptr ? nullptr : character->GetParameters()),
      character_(character) {}

std::int32_t PartyBattleUnit::GetIdentityValue() const {
    return character_ == nullptr ? 0 : character_->GetCharacterId();
}

void PartyBattleUnit::OnConditionRemoved(const ConditionRecord& record) {
    PausableConditionBehaviour::MarkEnded(*this, record.GetConditionId());
}

namespace {

constexpr int kIdColumn = 0;
constexpr int kKindColumn = 4;
// The command kind whose busy step the rules' own continuation question decides.
constexpr std::int32_t kRuleDecidedKind = 16;
// The build variant in which the commands of the battle id lists go on.
constexpr std::int32_t kListedCommandVariant = 6;

}  // namespace

void PartyBattleUnit::OnBusyRaised() {
    // This comes before every early return, so the time system hears of each raise, even when
    // another unit is acting.
    if (const auto& notify = BattleSeams::Current().partyUnitBusy)
        notify(*this);
    BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    const BattleAction* action = queue.GetCurrentAction();
    if (action == nullptr || action->actor != this)
        return;
    const MasterRecord* command = action->GetFirstCommand();
    // An action without a command counts as id 0 and kind 0, so it never takes the kind 16 branch.
    const std::int32_t commandId = command == nullptr ? 0 : command->GetInt(kIdColumn);
    const std::int32_t commandKind = command == nullptr ? 0 : command->GetInt(kKindColumn);
    const BattleRules& rules = BattleRules::Current();
    // The kind is tested before the id, so a kind 16 command that is also in the id lists follows
    // the rules' answer and the variant plays no part.
    if (commandKind == kRuleDecidedKind) {
        if (!rules.ContinuesKind16Command(*this))
            return;
    } else if (!BattleCommandFlow::IsMirroredSpriteCommand(commandId)) {
        // One of the two repeat rules is enough, but the action must also pass the next test.
        if (!rules.DoublesRepeats(*this) && !rules.QuadruplesRepeats(*this))
            return;
        if (!rules.ContinuesBusyAction(*action, queue.GetTask()))
            return;
    } else if (ConfigManager::GetVariantId() != kListedCommandVariant) {
        return;
    }
    // Every branch that goes on meets here, and the unit must still be in the priority queue for
    // the hook to run.
    if (queue.IsUnitInPriorityQueue(this))
        rules.OnPartyUnitBusy();
}

}  // namespace game
