/*
 * Applies the changes scripts make to one owned character through the party, status and equipment
 * rules, then brings what depends on them in line. By-number calls turn the number into an
 * instance id and run a small action on it; most by-id calls pass through Require, which stops an
 * unknown id before anything is changed. Condition changes end in RefreshField, which reaches the
 * field through the current seams and skips a provider that is absent.
 */
#include "game/event/interpreter/PartyScriptHelper.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

// A null entry answers 0, which matches neither kind 5 nor kind 11; LiftDownConditions relies on
// this when it reads a matching entry's id without a null check.
std::int32_t KindOf(const ConditionRecord* record) {
    return record == nullptr ? 0 : record->GetInt01();
}

bool HoldsKind(const PartyMemberStatus& status, std::int32_t kind) {
    return std::any_of(status.Conditions().begin(), status.Conditions().end(),
                       [kind](const ConditionRecord* held) { return KindOf(held) == kind; });
}

// Re-equips the character's slots with what they hold, optionally leaving the slots' empty items alone.
void Reequip(std::int32_t instanceId, bool skipEmpty) {
    OwnedCharacter* character = CharacterLookup::Find(instanceId);
    if (character == nullptr)
        return;
    // Copied first: each equip changes the table it walks.
    std::vector<std::pair<std::int32_t, std::shared_ptr<OwnedItem>>> slots(character->Equipment().begin(),
                                                                           character->Equipment().end());
    for (const auto& [slot, item] : slots) {
        // A slot with a null item is passed over in both modes. The shared_ptr in the copy keeps
        // each item alive while the equip call works on its slot.
        if (item == nullptr || (skipEmpty && item->IsSubKind2()))
            continue;
        CharacterEquipment::EquipById(instanceId, slot, item, false, false);
    }
}

}  // namespace

// The parameters of the character returned are never null, so callers dereference GetParameters()
// unchecked. A character without parameters fails with the same exception as an unknown id.
OwnedCharacter& PartyScriptHelper::Require(std::int32_t instanceId) {
    OwnedCharacter* character = CharacterLookup::Find(instanceId);
    if (character == nullptr || character->GetParameters() == nullptr)
        throw eng::NullReferenceException(
            fmt::format("No owned character has the instance id {}", instanceId));
    return *character;
}

// True only says that the character was found and the action ran; the action has no way to report
// a result of its own.
bool PartyScriptHelper::WithCharacter(std::int32_t number, const Action& action) {
    const std::optional<std::int32_t> id = CharacterScriptHelper::FindInstanceId(number);
    if (!id)
        return false;
    action(*id);
    return true;
}

// Either look-up can end in null: the number may have no instance id, or the id no stored
// character.
OwnedCharacter* PartyScriptHelper::FindCharacter(std::int32_t number) {
    const std::optional<std::int32_t> id = CharacterScriptHelper::FindInstanceId(number);
    return id ? CharacterLookup::Find(*id) : nullptr;
}

bool PartyScriptHelper::ReturnMemberRecords(std::int32_t number) {
    return WithCharacter(number, [](std::int32_t id) {
        PartyRules::ReturnEquipment(id);
        // Checked last, so that the party is judged after the pieces have moved.
        PartyRules::CheckPartyState();
    });
}

bool PartyScriptHelper::TakeMemberRecords(std::int32_t number) {
    return WithCharacter(number, [](std::int32_t id) {
        PartyRules::TakeEquipment(id);
        PartyRules::CheckPartyState();
    });
}

bool PartyScriptHelper::RefreshMemberRecords(std::int32_t number) {
    return WithCharacter(number, [](std::int32_t id) { Reequip(id, false); });
}

bool PartyScriptHelper::ReapplyMemberRecords(std::int32_t number) {
    return WithCharacter(number, [](std::int32_t id) { Reequip(id, true); });
}

void PartyScriptHelper::HealHp(std::int32_t instanceId, std::int32_t amount, const Gate& gate) {
    // An empty gate converts to false, so a call without one goes ahead. The gate is asked before
    // Require: when it refuses, even an unknown id passes without an exception.
    if (gate && !gate())
        return;
    OwnedCharacter& character = Require(instanceId);
    PartyMemberStatus& status = *character.GetParameters();
    // With a maximum of 320, amount 0 passes 320 and so fills the HP from any value, while amount
    // 50 passes 50.
    CharacterStatus::RestoreHp(instanceId, amount == 0 ? status.GetMaxHp() : amount);
    BattleUtility::UpdateLowHpCondition(status);
}

void PartyScriptHelper::AddHp(std::int32_t instanceId, std::int32_t amount) {
    // Called only for its exception on an unknown id.
    Require(instanceId);
    CharacterStatus::RestoreHp(instanceId, amount);
}

std::int32_t PartyScriptHelper::RestoreMp(std::int32_t instanceId, std::int32_t amount, bool perAbility,
                                          const Gate& gate) {
    if (gate && !gate())
        return 0;
    OwnedCharacter& character = Require(instanceId);
    PartyMemberStatus& status = *character.GetParameters();
    if (!perAbility) {
        CharacterStatus::RestoreMp(instanceId, amount == 0 ? status.GetMaxMp() : amount);
        return 0;
    }
    // The kinds are gathered first, so that no pool is changed while the charge table is being
    // walked.
    std::vector<std::int32_t> abilities;
    for (const auto& [kind, uses] : status.CurrentCharges())
        abilities.push_back(static_cast<std::int32_t>(kind));
    // Amount 0 is worked out per ability: with maxima of 4 and 2, the calls add 4 and 2, and the
    // method answers 2.
    for (const std::int32_t ability : abilities)
        CharacterStatus::AddToPool(character, ability,
                                   amount == 0 ? GetCappedSum(character, ability) : amount);
    // Counts the charge kinds visited, including those already full, not the uses added.
    return static_cast<std::int32_t>(abilities.size());
}

std::int32_t PartyScriptHelper::GetCappedSum(const OwnedCharacter& character, std::int32_t ability) {
    const PartyMemberStatus* status = character.GetParameters();
    return status == nullptr ? 0 : status->GetChargeMaximum(static_cast<ChargeKind>(ability));
}

// The two flags act separately: a character holding only kind 5 fails with (false, true) and
// passes with (true, false).
bool PartyScriptHelper::IsFreeOfConditions(std::int32_t instanceId, bool ignoreKind5, bool ignoreKind11) {
    const PartyMemberStatus& status = *Require(instanceId).GetParameters();
    if (!ignoreKind5 && HoldsKind(status, kKindDown))
        return false;
    if (ignoreKind11)
        return true;
    return !HoldsKind(status, kKindEleven);
}

void PartyScriptHelper::AddCondition(std::int32_t instanceId, std::int32_t conditionId) {
    Require(instanceId);
    // Both ids are checked before the first change, so a bad one leaves the character as it was.
    if (RecordLookup::Find<ConditionRecord>(conditionId) == nullptr)
        throw ScriptException(fmt::format("No condition record has the id {}", conditionId));
    // The HP step after this goes by the record's id, whereas RemoveCondition goes by its kind
    // when it gives HP back.
    CharacterStatus::AddCondition(instanceId, conditionId);
    // Condition 5 takes the character down: its whole HP is lost.
    if (conditionId == kDownConditionId)
        CharacterStatus::DamageHp(instanceId, Require(instanceId).GetParameters()->GetCurrentHp(), true);
    RefreshField();
}

void PartyScriptHelper::SetCondition(std::int32_t instanceId, std::int32_t conditionId,
                                     bool removeIfPresent) {
    const PartyMemberStatus& status = *Require(instanceId).GetParameters();
    // Matched by record id, so a different record of the same kind does not count as held.
    const bool held = std::any_of(
        status.Conditions().begin(), status.Conditions().end(),
        [conditionId](const ConditionRecord* c) { return c != nullptr && c->GetId() == conditionId; });
    if (!held)
        AddCondition(instanceId, conditionId);
    else if (removeIfPresent)
        RemoveCondition(instanceId, conditionId, nullptr);
}

void PartyScriptHelper::RemoveCondition(std::int32_t instanceId, std::int32_t conditionId,
                                        ScriptContext* context) {
    PartyMemberStatus& status = *Require(instanceId).GetParameters();
    if (conditionId == 0) {
        const EventScriptCommands::CommandTable* shared = EventScriptCommands::SharedTable();
        EventCommandFunc filter = nullptr;
        if (shared != nullptr && context != nullptr) {
            if (const auto it = shared->find(kConditionFilterCommand); it != shared->end())
                filter = it->second;
        }
        // A copy, because the removals in the loop change the status's own list.
        const CharacterParameter::ConditionList held = status.Conditions();
        for (const ConditionRecord* condition : held) {
            if (condition == nullptr)
                continue;
            if (filter != nullptr) {
                // This overwrites the script's int register 0 with each id tested, so the script
                // cannot keep a value there across the command.
                context->SetInt(0, condition->GetId());
                if (filter(*context) == 0)
                    continue;
            }
            CharacterStatus::RemoveCondition(instanceId, condition->GetId(), false);
            // The point is added to the present HP, so a character at 0 ends at 1.
            if (KindOf(condition) == kKindDown)
                AddHp(instanceId, 1);
        }
    } else {
        const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(conditionId);
        if (record == nullptr)
            throw ScriptException(fmt::format("No condition record has the id {}", conditionId));
        // Asked before the removal, which may take the evidence away. Without this test, naming a
        // down record would give 1 HP to a character who was never down.
        const bool hadDown = HoldsKind(status, kKindDown);
        CharacterStatus::RemoveCondition(instanceId, conditionId, true);
        if (KindOf(record) == kKindDown && hadDown)
            AddHp(instanceId, 1);
    }
    // Reached on both paths, even when nothing was removed.
    RefreshField();
}

void PartyScriptHelper::LiftDownConditions(std::int32_t instanceId) {
    const PartyMemberStatus& status = *Require(instanceId).GetParameters();
    // Leaves without a field refresh too, since nothing has changed.
    if (status.GetCurrentHp() <= 0)
        return;
    // Copied first: each removal changes the list walked.
    const CharacterParameter::ConditionList held = status.Conditions();
    // No HP is added here, unlike in RemoveCondition: the character already has more than 0.
    for (const ConditionRecord* condition : held)
        if (KindOf(condition) == kKindDown)
            CharacterStatus::RemoveCondition(instanceId, condition->GetId(), true);
    RefreshField();
}

void PartyScriptHelper::RefreshPlayerActor(eng::GameObject* actor) {
    IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
    if (objects == nullptr || actor == nullptr || !actor->activeInHierarchy())
        return;
    eng::GameObject* player = objects->GetPlayerObject();
    // Nothing is copied when the actor is the player object itself.
    if (player == nullptr || player == actor || !player->activeInHierarchy())
        return;
    TakeStanding(*actor, *player);
}

void PartyScriptHelper::TakeStanding(eng::GameObject& target, const eng::GameObject& source) {
    // Local positions are copied as they stand, so the two objects coincide in the world only if
    // their parents' transforms agree.
    target.transform()->set_localPosition(source.transform()->localPosition());
    target.set_layer(source.layer());
    const FieldActor* from = source.GetComponent<FieldActor>();
    FieldActor* to = target.GetComponent<FieldActor>();
    // Position and layer are already taken by now; an object without a FieldActor keeps those and
    // only misses the facing.
    if (from == nullptr || to == nullptr || from == to)
        return;
    const eng::Vector3 facing = from->GetFacing();
    to->SetFacing(eng::Vector2(facing.x, facing.y), true);
}

void PartyScriptHelper::RefreshField() {
    // The providers are tested separately, so one being absent does not stop the other's step. The
    // party is refreshed first, and the actor is fetched only afterwards; RefreshPlayerActor
    // accepts a null one.
    const EventCommandSeams& seams = EventCommandSeams::Current();
    if (IEventScriptProvider* scripts = seams.ScriptProvider())
        scripts->RefreshParty(false);
    if (IEventObjectProvider* objects = seams.ObjectProvider())
        RefreshPlayerActor(objects->GetObject(-1010));
}

}  // namespace game
