// The battle script bridge's forced actions, conditions, and the members and foes brought into the battle.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterData.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// Gives null when no master data instance exists, so callers cover that case and a null from Get
// with a single check.
template <class C>
const C* BattleScriptBridgeActionsFindRecord(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<C>(id) : nullptr;
}

// The condition record the bridge adds for a condition id; null (logged) for an id without a record.
const ConditionRecord* ConditionFor(const char* operation, std::int32_t conditionId) {
    const ConditionRecord* record = BattleScriptBridgeActionsFindRecord<ConditionRecord>(conditionId);
    if (record == nullptr)
        eng::Debug::LogError(fmt::format("BattleScriptBridge::{}: no condition record {}; nothing is added",
                                         operation, conditionId));
    return record;
}

// Each status receives the record's address, not a copy, so the record has to outlive the status's
// list. There is no check for a condition already present: adding the same one twice leaves two
// entries. Null units and units without parameters are passed over.
void AppendCondition(const BattleScriptBridge::UnitList& units, const ConditionRecord& record) {
    for (BattleUnit* unit : units)
        if (BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters())
            status->Conditions().push_back(&record);
}

// Takes at most one entry from each unit. If a list holds condition 5 twice, one call leaves one
// of them. The match is on int 0 of the record, whereas ClearReplacementConditions tests the held
// condition on int 1, so the two numbers must not be mixed up.
void RemoveFirstCondition(const BattleScriptBridge::UnitList& units, std::int32_t conditionId) {
    for (BattleUnit* unit : units) {
        BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        if (status == nullptr)
            continue;
        auto& list = status->Conditions();
        const auto it = std::find_if(list.begin(), list.end(), [conditionId](const ConditionRecord* record) {
            return record != nullptr && record->GetInt(0) == conditionId;
        });
        if (it != list.end())
            list.erase(it);
    }
}

}  // namespace

// --- forced actions -------------------------------------------------------------------------------------

void BattleScriptBridge::ForceAction(BattleUnit* actor, std::int32_t actorId, bool actorIsEnemy,
                                     const UnitList& targets, std::int32_t commandId) {
    // The sign of the actor id picks the mode. With -3 and actorIsEnemy set, the foe on slot 3
    // becomes the default actor and the action goes out with a null actor. If that foe is not
    // found, the earlier default actor stays in place and the action is still posted.
    if (actorId < 0) {
        actor = nullptr;
        if (actorIsEnemy)
            SetDefaultActorFromEnemy(-actorId);
        else
            SetDefaultActorFromCharacter(-actorId);
    } else if (actor == nullptr) {
        // A missing actor is only logged. The call goes on and posts the action with a null actor.
        LogNoMatch("ForceAction", actorIsEnemy ? "foe on slot" : "party member with character id", actorId);
    }
    // Checked after the default actor is handled, so a negative id still changes the default actor
    // even when there is nobody to act on.
    if (targets.empty())
        return;
    PostForcedAction(actor, targets, commandId);
}

// A negative slot is not looked up, but it is handed on unchanged because ForceAction reads its
// sign. The targets are found before ForceAction runs, so a change of default actor there cannot
// affect which foes are chosen.
void BattleScriptBridge::EnemyActsOnEnemies(std::int32_t actorSlot, std::int32_t targetSlot,
                                            std::int32_t commandId) {
    ForceAction(actorSlot < 0 ? nullptr : FindEnemyUnit(actorSlot), actorSlot, true, FindEnemies(targetSlot),
                commandId);
}

void BattleScriptBridge::EnemyActsOnParty(std::int32_t actorSlot, std::int32_t targetCharacterId,
                                          std::int32_t commandId) {
    ForceAction(actorSlot < 0 ? nullptr : FindEnemyUnit(actorSlot), actorSlot, true,
                FindPartyUnits(targetCharacterId), commandId);
}

// The false flag sends a negative id to SetDefaultActorFromCharacter: -12 makes character 12 the
// default actor, where the foe variants would read it as slot 12.
void BattleScriptBridge::PartyActsOnEnemies(std::int32_t actorCharacterId, std::int32_t targetSlot,
                                            std::int32_t commandId) {
    ForceAction(actorCharacterId < 0 ? nullptr : FindPartyUnit(actorCharacterId), actorCharacterId, false,
                FindEnemies(targetSlot), commandId);
}

void BattleScriptBridge::PartyActsOnParty(std::int32_t actorCharacterId, std::int32_t targetCharacterId,
                                          std::int32_t commandId) {
    ForceAction(actorCharacterId < 0 ? nullptr : FindPartyUnit(actorCharacterId), actorCharacterId, false,
                FindPartyUnits(targetCharacterId), commandId);
}

// Checks the command and then the targets before it builds anything, so a failed call leaves the
// roster without a half-made request. The actor may be null here; ForceAction passes null for a
// default actor or for one it could not find.
void BattleScriptBridge::PostForcedAction(BattleUnit* actor, const UnitList& targets,
                                          std::int32_t commandId) {
    const AbilityRecord* command = BattleScriptBridgeActionsFindRecord<AbilityRecord>(commandId);
    if (command == nullptr) {
        eng::Debug::LogError(fmt::format(
            "BattleScriptBridge::PostForcedAction: no command record {}; nothing is posted", commandId));
        return;
    }
    // A target that matched nothing is not acted on.
    UnitList present;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(present),
                 [](const BattleUnit* unit) { return unit != nullptr; });
    // A list holding only null entries gets past the empty check in ForceAction and is stopped
    // here.
    if (present.empty()) {
        LogNoMatch("PostForcedAction", "target for command", commandId);
        return;
    }
    const BattleAction::CommandList commands{command};
    auto action = std::make_shared<BattleAction>(actor, present, nullptr, &commands, kForcedActionKind, 0, 0,
                                                 0, 1, false);
    // The roster takes over the action through the move, so it must not be used after this call.
    BattleManager::Instance().GetRoster().RequestAction(std::move(action));
}

// Expects the slot with its minus sign already removed by ForceAction. When the lookup fails, both
// the bridge's default actor and the override in BattleActivity keep their earlier values.
void BattleScriptBridge::SetDefaultActorFromEnemy(std::int32_t slot) {
    BattleUnitStatus* parameters = GetEnemyParameters(slot);
    if (parameters == nullptr) {
        LogNoMatch("SetDefaultActorFromEnemy", "foe on slot", slot);
        return;
    }
    // The same pointer is held in two places, here and in BattleActivity. Set them together, or
    // the bridge and the activity will disagree about the default actor.
    defaultActor_ = parameters;
    BattleActivity::Instance().SetDefaultParametersOverride(parameters);
}

// Searches the user's characters rather than the units in battle, so the character does not have
// to be on the field. The first matching id ends the search; if that character has no parameters,
// the case is logged like a missing character.
void BattleScriptBridge::SetDefaultActorFromCharacter(std::int32_t characterId) {
    BattleUnitStatus* parameters = nullptr;
    for (const auto& character : UserDataManager::Instance().GetCharacters(true))
        if (character != nullptr && character->GetCharacterId() == characterId) {
            parameters = character->GetParameters();
            break;
        }
    if (parameters == nullptr) {
        LogNoMatch("SetDefaultActorFromCharacter", "character", characterId);
        return;
    }
    defaultActor_ = parameters;
    BattleActivity::Instance().SetDefaultParametersOverride(parameters);
}

// --- conditions -----------------------------------------------------------------------------------------

void BattleScriptBridge::AddConditionToEnemies(std::int32_t slot, std::int32_t conditionId) {
    // The record is resolved first, so an id without one ends the call before any foe is looked
    // up.
    if (const ConditionRecord* record = ConditionFor("AddConditionToEnemies", conditionId))
        AppendCondition(FindEnemies(slot), *record);
}

void BattleScriptBridge::AddConditionToParty(std::int32_t characterId, std::int32_t conditionId) {
    if (const ConditionRecord* record = ConditionFor("AddConditionToParty", conditionId))
        AppendCondition(FindPartyUnits(characterId), *record);
}

// Needs no condition record, since removal only compares ids. An id that no foe carries changes
// nothing and is not logged.
void BattleScriptBridge::RemoveConditionFromEnemies(std::int32_t slot, std::int32_t conditionId) {
    RemoveFirstCondition(FindEnemies(slot), conditionId);
}

void BattleScriptBridge::RemoveConditionFromParty(std::int32_t characterId, std::int32_t conditionId) {
    RemoveFirstCondition(FindPartyUnits(characterId), conditionId);
}

// Goes through BattleUtility instead of appending the record directly as AddConditionToEnemies
// does, and tells the caller whether the list grew.
bool BattleScriptBridge::AddConditionToEnemy(std::int32_t slot, std::int32_t key) {
    BattleUnitStatus* status = GetEnemyParameters(slot);
    if (status == nullptr) {
        eng::Debug::LogError(fmt::format("BattleScriptBridge::AddConditionToEnemy: no foe on slot {}", slot));
        return false;
    }
    // The result comes from comparing sizes: 3 entries before and 4 after gives true, 3 and 3
    // gives false. A change that leaves the size as it was therefore counts as not added.
    const std::size_t before = status->Conditions().size();
    BattleUtility::AddConditionByKey(status, key, false);
    return status->Conditions().size() > before;
}

// --- members and foes brought in ------------------------------------------------------------------------

void BattleScriptBridge::JoinPartyMember(std::int32_t characterId) {
    // The stored character itself: the unit keeps a pointer to it for the rest of the battle (a copy the
    // store hands out would be gone once the spawn step is dropped).
    std::shared_ptr<OwnedCharacter> character;
    for (const auto& owned : UserDataManager::Instance().Characters())
        if (owned != nullptr && owned->GetCharacterId() == characterId) {
            character = owned;
            break;
        }
    if (character == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleScriptBridge::JoinPartyMember: no owned character with id {}", characterId));
        return;
    }
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleScriptBridge::JoinPartyMember: the battle has no party slots for character {}",
                        characterId));
        return;
    }
    auto& entries = spawner->GetPartySlots().entries;
    // A slot is free when its entry exists and holds id 0; null entries cannot be claimed. With
    // ids 11, 0, 0 the second entry is taken.
    const auto free =
        std::find_if(entries.begin(), entries.end(), [](const std::shared_ptr<FormationEntry>& entry) {
            return entry != nullptr && entry->GetCharacterId() == 0;
        });
    if (free == entries.end()) {
        eng::Debug::LogError(fmt::format(
            "BattleScriptBridge::JoinPartyMember: every party slot is taken; character {} does not join",
            characterId));
        return;
    }
    (*free)->SetCharacterId(character->GetId());
    // The slot entry is filled before this step is queued, so a second join made before the step
    // runs picks another slot. The captured shared pointer keeps the character alive while the
    // step waits. The step returns true even if the spawn fails, so it is not tried again.
    AddDeferredStep([this, character] {
        SpawnMemberOnItsSlot(*character);
        return true;
    });
}

// Relies on JoinPartyMember having written the character's GetId() into an entry. The search uses
// that value, while the log messages show GetCharacterId().
BattleUnit* BattleScriptBridge::SpawnMemberOnItsSlot(OwnedCharacter& character) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        return nullptr;
    const auto& entries = spawner->GetPartySlots().entries;
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const std::shared_ptr<FormationEntry>& entry) {
            return entry != nullptr && entry->GetCharacterId() == character.GetId();
        });
    if (it == entries.end()) {
        eng::Debug::LogError(fmt::format("BattleScriptBridge: no party slot entry holds character {}",
                                         character.GetCharacterId()));
        return nullptr;
    }
    // The index is the position in the whole entry list, with null entries counted: for 11, null,
    // 12 the entry holding 12 has index 2.
    const auto slotIndex = static_cast<std::int32_t>(it - entries.begin());
    const auto& spawn = BattleStageSeams::Current().spawnPartyMember;
    // The spawn hook may be unset; that ends in the same null result and log as a spawn that
    // fails.
    BattleUnit* unit = spawn ? spawn(character, slotIndex, partyParent_) : nullptr;
    if (unit == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleScriptBridge: character {} could not be brought into the battle",
                        character.GetCharacterId()));
        return nullptr;
    }
    if (unit->GetMotionControl() != nullptr)
        unit->SetMotion(kSpawnMotion);
    return unit;
}

// Only prepares the change. The old foe stays on its slot until the deferred step removes it, and
// an unknown monster id returns before anything is requested or queued.
void BattleScriptBridge::ReplaceEnemy(std::int32_t monsterId, std::int32_t slot) {
    const EnemyRecord* monster = BattleScriptBridgeActionsFindRecord<EnemyRecord>(monsterId);
    if (monster == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleScriptBridge::ReplaceEnemy: no monster record {}", monsterId));
        return;
    }
    if (BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner())
        spawner->RequestEnemy(*monster);
    // The step keeps a plain pointer to the record, which must stay valid until the step has
    // finished, possibly many runs later.
    AddDeferredStep([this, monster, slot] { return RunReplacementStep(*monster, slot); });
}

// Returning false asks for another run, true ends the step. Nothing has been changed when it
// returns false, so waiting runs can repeat freely. After the old foe is removed, each path
// returns true.
bool BattleScriptBridge::RunReplacementStep(const MasterRecord& monster, std::int32_t slot) {
    BattleManager& battle = BattleManager::Instance();
    if (BattleUnit* old = FindEnemyUnit(slot)) {
        const BattleUnit::MotionControl* motion = old->GetMotionControl();
        // The foe leaves only once its way out has played (a foe without pictures leaves at once).
        if (motion != nullptr && motion->GetActorStateKey() != kRemovableState)
            return false;
        // Must come before the spawn so that the newcomer does not share the slot with the old
        // foe. The old pointer is not used past this point.
        battle.GetRoster().RemoveEnemyBySlot(slot);
    }
    const auto& spawn = BattleStageSeams::Current().spawnEnemy;
    // The cast is valid only if the caller passes an EnemyRecord, as ReplaceEnemy does.
    BattleUnit* unit = spawn ? spawn(static_cast<const EnemyRecord&>(monster), slot, enemyParent_) : nullptr;
    if (unit == nullptr) {
        eng::Debug::LogError(fmt::format("BattleScriptBridge: monster {} could not be placed on slot {}",
                                         monster.GetInt(0), slot));
        // Ends the step after a failed spawn. The old foe is already gone by then, so the slot is
        // left empty.
        return true;
    }
    if (unit->GetMotionControl() != nullptr)
        unit->SetMotion(kSpawnMotion);
    // Started before the shedding and refill below, so whatever this call itself does to the new
    // foe's conditions, HP or MP is still subject to them.
    if (EventManager::HasInstance())
        EventManager::Instance()->StartSlotScript(slot);
    ClearReplacementConditions(*unit, slot);
    if (BattleUnitStatus* status = unit->GetParameters()) {
        // The maximum is read after the conditions have been shed, and the current values are
        // raised or lowered to match it.
        status->SetCurrentHp(status->GetMaxHp());
        status->SetCurrentMp(status->GetMaxMp());
    }
    return true;
}

void BattleScriptBridge::ClearReplacementConditions(BattleUnit& unit, std::int32_t slot) {
    BattleUnitStatus* status = unit.GetParameters();
    if (status == nullptr)
        return;
    // Kind 1 conditions (int 2), those that disable (int 19) and the held condition leave a new foe.
    std::vector<const ConditionRecord*> collected;
    // Walks a copy and only collects; the erasing happens in the second loop. The status's own
    // list is thus not altered while it is being examined.
    for (const ConditionRecord* record : std::vector<const ConditionRecord*>(status->Conditions())) {
        if (record == nullptr)
            continue;
        // One of the three tests is enough for a condition to leave.
        const bool leaves =
            record->GetInt(2) == 1 || record->GetInt(19) == 1 || record->GetInt(1) == kHeldCondition;
        if (leaves && std::find(collected.begin(), collected.end(), record) == collected.end()) {
            collected.push_back(record);
            eng::Debug::Log(
                fmt::format("BattleScriptBridge: slot {} sheds condition {}", slot, record->GetInt(1)));
        }
    }
    auto& list = status->Conditions();
    for (const ConditionRecord* record : collected) {
        // Searches anew for each record because an erase invalidates earlier iterators. The match
        // is by record address, not by id.
        const auto it = std::find(list.begin(), list.end(), record);
        if (it != list.end())
            list.erase(it);
        eng::Debug::Log(
            fmt::format("BattleScriptBridge: slot {} condition {} removed", slot, record->GetInt(1)));
    }
}

}  // namespace game
