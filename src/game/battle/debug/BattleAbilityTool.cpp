/*
 * Walks the user through three steps, actor, ability and targets, and then requests the chosen
 * ability as a forced action. StartTool opens the selectors, whose callbacks gather the ability
 * ids and call ActorChosen; the list then calls ChooseAbility, which opens the target step, and
 * Execute finishes the run. The actor, chosenAbility and targets members carry the choices between
 * steps, so StartTool clears them first.
 */
#include "game/battle/debug/BattleAbilityTool.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/MonsterBattleData.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

// Hide comes last so that the selectors and the bar are already set up when they are hidden.
void BattleAbilityTool::Setup() {
    if (memberSelector) {
        memberSelector->Setup();
    }
    if (enemySelector) {
        enemySelector->Setup();
    }
    BindTargetBar();
    Hide();
}

void BattleAbilityTool::StartTool(bool battleData) {
    actor = nullptr;
    chosenAbility = nullptr;
    targets.clear();
    UiExtensions::SetComponentActive(this, true);
    SetPrompt("Choose the actor");
    ShowSelectors(
        [this](int member, std::int32_t flag) {
            ActorChosen(PartyUnitAt(member), PartyAbilityIds(member), flag);
        },
        [this](int slot, std::int32_t flag) {
            BattleUnit* foe = DebugEnemySelector::FindEnemyAt(slot);
            ActorChosen(foe, EnemyAbilityIds(foe, flag != 0), flag != 0);
        },
        battleData ? 1 : 0);
}

void BattleAbilityTool::Hide() {
    UiExtensions::SetComponentActive(promptLabel.get(), false);
    UiExtensions::SetComponentActive(this, false);
    HideSelectors();
    if (abilityList) {
        abilityList->Hide();
    }
    HideTargetBar();
}

// The fixed id is returned before the party is looked at, so it applies even to an empty place.
// Ids that occur in both sources are kept twice.
std::vector<std::int32_t> BattleAbilityTool::PartyAbilityIds(int member) const {
    if (fixedAbilityId != 0) {
        return {fixedAbilityId};
    }
    std::vector<std::int32_t> ids;
    // Member numbers count from 1 and party positions from 0: member 3 reads position 2.
    const UserDataManager::CharacterPtr character =
        UserDataManager::Instance().GetPartyCharacterAt(member - 1);
    if (character == nullptr) {
        return ids;
    }
    ids = character->IdListA();
    for (const MasterRecord* record : character->LinkedRecords()) {
        if (record != nullptr) {
            ids.push_back(record->GetId());
        }
    }
    return ids;
}

// The order of the checks matters: a fixed id wins even without the flag, and without the flag the
// empty result comes before any lookup, so no warning is logged for it.
std::vector<std::int32_t> BattleAbilityTool::EnemyAbilityIds(const BattleUnit* unit, bool battleData) const {
    if (fixedAbilityId != 0) {
        return {fixedAbilityId};
    }
    if (!battleData) {
        return {};
    }
    const MasterRecord* monster = unit != nullptr ? unit->GetUnitRecord() : nullptr;
    if (monster == nullptr) {
        eng::Debug::LogWarning("BattleAbilityTool: the chosen foe has no monster record, so no battle data");
        return {};
    }
    const std::optional<SlotScriptAsset> asset = BattleObjectSpawner::GetMonsterDataAsset(monster->GetId());
    if (!asset) {
        eng::Debug::LogWarning(
            fmt::format("BattleAbilityTool: no battle data at {} lists monster {}'s abilities",
                        BattleObjectSpawner::MonsterDataAddress(monster->GetId()), monster->GetId()));
        return {};
    }
    const MonsterBattleData data = MonsterBattleData::Read(asset->Text, asset->Name);
    const std::vector<std::int32_t>* ids = data.Find(MonsterBattleData::kAbilityEntry);
    if (ids == nullptr) {
        eng::Debug::LogWarning(fmt::format("BattleAbilityTool: {} has no \"{}\" entry", asset->Name,
                                           MonsterBattleData::kAbilityEntry));
        return {};
    }
    // The list is returned by value, so the result doesn't depend on data, which is destroyed on
    // return.
    return *ids;
}

void BattleAbilityTool::ActorChosen(BattleUnit* unit, std::vector<std::int32_t> ids, bool battleData) {
    actor = unit;
    SetPrompt("Choose the ability");
    if (abilityList) {
        abilityList->Show([this](const AbilityRecord& ability) { ChooseAbility(ability); }, std::move(ids),
                          battleData);
    }
    HideSelectors();
}

// Only the record's address is kept, so the record must stay alive until Execute has used it.
void BattleAbilityTool::ChooseAbility(const AbilityRecord& ability) {
    chosenAbility = &ability;
    SetPrompt("Choose the targets");
    if (abilityList) {
        abilityList->Hide();
    }
    ShowTargetStep();
}

void BattleAbilityTool::Execute(std::vector<BattleUnit*> chosen, std::int32_t /*targetType*/) {
    // Closes the prompt, the selectors and the bar but leaves the tool component itself active,
    // unlike Hide. The ability list was already hidden by ChooseAbility.
    UiExtensions::SetComponentActive(promptLabel.get(), false);
    HideSelectors();
    HideTargetBar();
    const CommandRecord& command = MasterData::GetRequired<CommandRecord>(kForcedCommandId);
    // The action derives its target type from the targets and the ability.
    RequestForcedAction(std::move(chosen), &command, chosenAbility, BattleAction::kNoTarget);
}

}  // namespace game
