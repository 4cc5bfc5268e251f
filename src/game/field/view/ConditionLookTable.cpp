/*
 * Keeps a short ordered list of condition kinds with the actor whose look stands for each, and
 * answers which one applies to a character, a record or a list of kinds. The character queries
 * read the conditions from the character's status and share one search, so the look and the actor
 * id they give come from the same entry.
 */
#include "game/field/view/ConditionLookTable.h"

#include <algorithm>

#include "game/data/master/ConditionRecord.h"
#include "game/field/actors/FieldActor.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// A null record reads as kind 0, which matches no entry because Build takes only kinds above 0.
std::int32_t KindOf(const ConditionRecord* record) {
    return record != nullptr ? record->GetInt(1) : 0;
}

const std::vector<const ConditionRecord*>* ConditionsOf(const OwnedCharacter& character) {
    const PartyMemberStatus* status = character.GetParameters();
    return status != nullptr ? &status->Conditions() : nullptr;
}

}  // namespace

// Entries from an earlier Build stay and are merged with the new pairs unless Clear is called
// first. With all actors present, the pairs (4, 10), (2, 11), (4, 12) leave kind 4 with actor 12,
// then kind 2 with actor 11.
void ConditionLookTable::Build(const std::map<std::int32_t, eng::Ref<FieldActor>>& entities,
                               const LookPairs& pairs) {
    for (const auto& [kind, id] : pairs) {
        const auto found = entities.find(id);
        if (!IsLookKind(kind) || found == entities.end())
            continue;
        Entry entry{kind, id, found->second};
        const auto same = std::find_if(entries_.begin(), entries_.end(),
                                       [&entry](const Entry& e) { return e.kind == entry.kind; });
        if (same != entries_.end())
            *same = entry;
        else
            entries_.push_back(entry);
    }
}

const ConditionLookTable::Entry* ConditionLookTable::FindForConditions(
    const std::vector<const ConditionRecord*>& conditions) const {
    // The table's order decides, not that of the conditions: with entries 4 then 2, conditions of
    // kinds 2 and 4 give the entry of kind 4.
    for (const Entry& entry : entries_)
        if (std::any_of(conditions.begin(), conditions.end(),
                        [&entry](const ConditionRecord* record) { return KindOf(record) == entry.kind; }))
            return &entry;
    return nullptr;
}

const ConditionLookTable::Entry* ConditionLookTable::FindForKinds(
    const std::vector<std::int32_t>& kinds) const {
    for (const Entry& entry : entries_)
        if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end())
            return &entry;
    return nullptr;
}

const ConditionLookTable::Entry* ConditionLookTable::FindByRecord(const ConditionRecord* record) const {
    for (const Entry& entry : entries_)
        if (record != nullptr && entry.kind == KindOf(record))
            return &entry;
    return nullptr;
}

FieldActor* ConditionLookTable::GetLook(const OwnedCharacter& character) const {
    const auto* conditions = ConditionsOf(character);
    return conditions != nullptr ? LookOf(FindForConditions(*conditions)) : nullptr;
}

bool ConditionLookTable::TryGetLook(const std::vector<std::int32_t>& kinds, FieldActor*& look) const {
    const Entry* entry = FindForKinds(kinds);
    look = LookOf(entry);
    return entry != nullptr;
}

// Still gives the id when the entry's actor is gone, where GetLook gives null.
std::int32_t ConditionLookTable::GetEntityId(const OwnedCharacter& character) const {
    const auto* conditions = ConditionsOf(character);
    const Entry* entry = conditions != nullptr ? FindForConditions(*conditions) : nullptr;
    return entry != nullptr ? entry->entityId : -1;
}

}  // namespace game
