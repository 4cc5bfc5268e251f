// The battle script bridge as the battle event commands' host: party units by party slot, foes by slot.
#include <fmt/format.h>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

// Matches the slot number exactly, so 0 has no whole-party meaning here as it does in
// CharacterIdOnSlot.
BattleUnit* BattleScriptBridge::FindPartyUnitOnSlot(std::int32_t partySlot) const {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == partySlot)
            return unit;
    return nullptr;
}

// Has three outcomes. Slot 0 or below gives 0, which stands for the whole party; slot 2 with
// character 14 on it gives 14; an empty slot 2 is logged and gives no value. Callers must test
// whether a value is present, not whether it is nonzero, or whole-party calls would be dropped.
std::optional<std::int32_t> BattleScriptBridge::CharacterIdOnSlot(const char* operation,
                                                                  std::int32_t partySlot) const {
    if (partySlot <= 0)
        return 0;
    const BattleUnit* unit = FindPartyUnitOnSlot(partySlot);
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    if (character == nullptr) {
        LogNoMatch(operation, "party member on party slot", partySlot);
        return std::nullopt;
    }
    return character->GetCharacterId();
}

CharacterParameter* BattleScriptBridge::GetPartyParameters(std::int32_t partySlot) {
    BattleUnit* unit = FindPartyUnitOnSlot(partySlot);
    return unit == nullptr ? nullptr : unit->GetParameters();
}

BattleUnitStatus* BattleScriptBridge::GetEnemyStatus(std::int32_t slot) {
    return GetEnemyParameters(slot);
}

void BattleScriptBridge::OrderEnemyOnParty(std::int32_t actorSlot, std::int32_t targetPartySlot,
                                           std::int32_t commandId) {
    // An empty target slot drops the order. The actor slot is passed on unchecked, so a negative
    // one still selects the default actor in ForceAction.
    if (const auto target = CharacterIdOnSlot("OrderEnemyOnParty", targetPartySlot))
        EnemyActsOnParty(actorSlot, *target, commandId);
}

void BattleScriptBridge::OrderEnemyOnEnemies(std::int32_t actorSlot, std::int32_t targetSlot,
                                             std::int32_t commandId) {
    EnemyActsOnEnemies(actorSlot, targetSlot, commandId);
}

void BattleScriptBridge::OrderPartyOnEnemies(std::int32_t actorPartySlot, std::int32_t targetSlot,
                                             std::int32_t commandId) {
    // The actor is one member: a slot nobody stands on is no actor.
    const BattleUnit* unit = FindPartyUnitOnSlot(actorPartySlot);
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    if (character == nullptr) {
        LogNoMatch("OrderPartyOnEnemies", "party member on party slot", actorPartySlot);
        return;
    }
    // The slot is translated to a character id because PartyActsOnEnemies looks up its actor by
    // id. The target slot goes through unchanged.
    PartyActsOnEnemies(character->GetCharacterId(), targetSlot, commandId);
}

// Actor and target follow different rules: the actor must be one member standing on the slot,
// while a target slot of 0 or below means the whole party. The actor is checked first, so when
// both are missing only the actor is logged.
void BattleScriptBridge::OrderPartyOnParty(std::int32_t actorPartySlot, std::int32_t targetPartySlot,
                                           std::int32_t commandId) {
    const BattleUnit* unit = FindPartyUnitOnSlot(actorPartySlot);
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    if (character == nullptr) {
        LogNoMatch("OrderPartyOnParty", "party member on party slot", actorPartySlot);
        return;
    }
    if (const auto target = CharacterIdOnSlot("OrderPartyOnParty", targetPartySlot))
        PartyActsOnParty(character->GetCharacterId(), *target, commandId);
}

void BattleScriptBridge::RemoveEnemyOnSlot(std::int32_t slot) {
    BattleManager::Instance().GetRoster().RemoveEnemyBySlot(slot);
}

// Only records the style and slot; the foe itself is not removed here, unlike in
// RemoveEnemyOnSlot.
void BattleScriptBridge::ShowEnemyRemoval(std::int32_t style, std::int32_t slot) {
    removals_.emplace_back(style, slot);
}

void BattleScriptBridge::StartSequence(std::int32_t sequenceId) {
    sequences_.push_back(sequenceId);
}

// All three must hold: no pending action, no effect task left and an idle action queue. An effect
// that is never updated to its end therefore keeps the battle unsettled.
bool BattleScriptBridge::IsSettled() const {
    return HasNoPendingAction() && HasNoEffectTasks() && IsActionQueueIdle();
}

void BattleScriptBridge::SetPartyMotion(std::int32_t partySlot, std::int32_t motion) {
    if (const auto id = CharacterIdOnSlot("SetPartyMotion", partySlot))
        SetPartyMemberPose(*id, motion);
}

void BattleScriptBridge::PlayPartyEffect(const std::vector<std::int32_t>& partySlots, std::int32_t effectId) {
    std::vector<std::int32_t> ids;
    for (const std::int32_t slot : partySlots) {
        // A whole-party slot plays the effect on every member.
        if (slot <= 0) {
            // Ends the whole call and discards ids gathered so far, so slots 1, 0 play the effect
            // once on the party and not a second time on member 1.
            PlayEffectOnParty({}, effectId);
            return;
        }
        // Empty slots are logged and left out, so the remaining members still get the effect.
        if (const auto id = CharacterIdOnSlot("PlayPartyEffect", slot))
            ids.push_back(*id);
    }
    // Without this check, a list with no member found would start an effect with no units, which
    // StartEffectTask logs as playing on the stage.
    if (!ids.empty())
        PlayEffectOnPartyMembers(ids, effectId);
}

void BattleScriptBridge::SetPartyGauge(std::int32_t partySlot, float value) {
    if (const auto id = CharacterIdOnSlot("SetPartyGauge", partySlot))
        SetPartyMemberGauge(*id, value);
}

// An empty slot reads as 0.0, the same as a gauge at zero; only the log tells them apart.
float BattleScriptBridge::GetPartyGauge(std::int32_t partySlot) {
    const auto id = CharacterIdOnSlot("GetPartyGauge", partySlot);
    return id ? GetPartyMemberGauge(*id) : 0.0f;
}

void BattleScriptBridge::AddPartyCondition(std::int32_t partySlot, std::int32_t conditionId) {
    if (const auto id = CharacterIdOnSlot("AddPartyCondition", partySlot))
        AddConditionToParty(*id, conditionId);
}

// A slot of 0 or below passes id 0 on, so the removal is aimed at the whole party and takes at
// most one matching entry per member.
void BattleScriptBridge::RemovePartyCondition(std::int32_t partySlot, std::int32_t conditionId) {
    if (const auto id = CharacterIdOnSlot("RemovePartyCondition", partySlot))
        RemoveConditionFromParty(*id, conditionId);
}

}  // namespace game
