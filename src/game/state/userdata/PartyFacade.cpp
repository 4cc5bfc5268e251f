/*
 * Edits the party's active slot list and the formations stored by id, both of which live in
 * UserDataManager; the facade holds no slots itself. Data flows two ways: Mirror copies the active
 * list over the stored formation with the active id, while edits to a stored formation flow back
 * through RefreshActiveFrom when it is the active one. Entries are copied on the way, so the two
 * lists do not share objects. SetSlotValueOfCharacter, SwapCharacters and LoadFormation change the
 * active list alone.
 */
#include "game/state/userdata/PartyFacade.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {
using EntryPtr = UserDataManager::EntryPtr;
using EntryList = UserDataManager::EntryList;

std::unique_ptr<PartyFacade>& Slot() {
    static std::unique_ptr<PartyFacade> instance;
    return instance;
}

EntryPtr NewEntry(std::int32_t characterId, std::int32_t slotValue) {
    auto entry = std::make_shared<FormationEntry>();
    entry->SetPlacement(slotValue);
    entry->SetCharacterId(characterId);
    return entry;
}

EntryList& Active() {
    return UserDataManager::Instance().Formation();
}

// The reference points into the store's map, so edits through it are edits of the stored
// formation. An unknown id throws instead of adding an empty formation, as operator[] would.
EntryList& Stored(std::int32_t formationId) {
    auto& formations = UserDataManager::Instance().FormationsById();
    auto it = formations.find(formationId);
    if (it == formations.end())
        throw eng::KeyNotFoundException("No formation is stored under id " + std::to_string(formationId));
    return it->second;
}

bool Inside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The active slot at the index, or null.
FormationEntry* ActiveAt(std::int32_t index) {
    EntryList& active = Active();
    return Inside(index, active.size()) ? active[static_cast<std::size_t>(index)].get() : nullptr;
}
}  // namespace

PartyFacade& PartyFacade::Instance() {
    std::unique_ptr<PartyFacade>& slot = Slot();
    if (slot == nullptr) {
        ENG_REGISTER_STATIC_RESET([] { Slot() = nullptr; });
        slot = std::make_unique<PartyFacade>();
    }
    return *slot;
}

void PartyFacade::LogBadIndex(std::int32_t index) {
    Log::Instance().Write(LogLevel::General, "PartyFacade: slot index " + std::to_string(index) +
                                                 " is outside the party slot count " +
                                                 std::to_string(ConfigManager::GetPartyLimit()));
}

// Entries are copied one by one because copying the list would copy only the pointers, and a later
// edit of an active slot would then change the stored formation too. If nothing is stored under
// the active id, the formation is added.
void PartyFacade::Mirror() {
    UserDataManager& store = UserDataManager::Instance();
    EntryList copies;
    for (const EntryPtr& entry : store.Formation())
        copies.push_back(std::make_shared<FormationEntry>(*entry));
    store.FormationsById()[store.GetActiveFormationId()] = std::move(copies);
}

// Slots get new entry objects, so a pointer to an active entry taken earlier no longer belongs to
// the list afterwards.
void PartyFacade::RefreshActiveFrom(std::int32_t formationId) {
    const EntryList& stored = Stored(formationId);
    EntryList& active = Active();
    // A stored list shorter than the active slots leaves the remaining slots as they are.
    const std::size_t count = std::min(active.size(), stored.size());
    for (std::size_t i = 0; i < count; ++i)
        active[i] = std::make_shared<FormationEntry>(*stored[i]);
}

void PartyFacade::Reset() {
    UserDataManager& store = UserDataManager::Instance();
    const std::int32_t limit = ConfigManager::GetPartyLimit();
    EntryList& active = store.Formation();
    active.clear();
    for (std::int32_t i = 0; i < limit; ++i)
        active.push_back(NewEntry(0, 1));
    auto& formations = store.FormationsById();
    formations.clear();
    for (std::int32_t id : kFormationIds) {
        // Each formation gets its own entries, as many as the active list has; sharing them would
        // let one edit show up in several formations.
        EntryList list;
        for (std::size_t i = 0; i < active.size(); ++i)
            list.push_back(NewEntry(0, 1));
        formations.emplace(id, std::move(list));
    }
    store.SetActiveFormationId(0);
}

void PartyFacade::SetActiveEntry(std::int32_t index, std::int32_t characterId, std::int32_t slotValue) {
    EntryList& active = Active();
    // The index must be below the configured limit and also inside the list, which can be shorter
    // or longer than the limit.
    if (index >= ConfigManager::GetPartyLimit() || !Inside(index, active.size())) {
        LogBadIndex(index);
        return;
    }
    active[static_cast<std::size_t>(index)] = NewEntry(characterId, slotValue);
    Mirror();
}

void PartyFacade::ClearActiveEntry(std::int32_t index) {
    FormationEntry* entry = ActiveAt(index);
    if (entry == nullptr) {
        LogBadIndex(index);
        return;
    }
    // Only the character is taken out; the slot keeps its placement.
    entry->SetCharacterId(0);
    Mirror();
}

void PartyFacade::SetFormationEntry(std::int32_t formationId, std::int32_t index, std::int32_t characterId,
                                    std::int32_t slotValue) {
    // The index is checked before the growth loop, so the party limit also bounds how far a stored
    // list can grow. With 3 slots stored, index 4 appends two empty ones and then replaces the
    // last.
    if (index < 0 || index >= ConfigManager::GetPartyLimit()) {
        LogBadIndex(index);
        return;
    }
    EntryList& stored = Stored(formationId);
    // A stored formation saved with fewer slots grows empty slots up to the index.
    while (stored.size() <= static_cast<std::size_t>(index))
        stored.push_back(NewEntry(0, 1));
    stored[static_cast<std::size_t>(index)] = NewEntry(characterId, slotValue);
    // The stored list is the newer one here, so the copy goes from it to the active slots; Mirror
    // would overwrite the edit.
    if (formationId == UserDataManager::Instance().GetActiveFormationId())
        RefreshActiveFrom(formationId);
}

void PartyFacade::ClearFormationEntry(std::int32_t formationId, std::int32_t index) {
    // The formation is looked up first, so an unknown id throws even when the index is bad too.
    EntryList& stored = Stored(formationId);
    if (!Inside(index, stored.size())) {
        LogBadIndex(index);
        return;
    }
    stored[static_cast<std::size_t>(index)]->SetCharacterId(0);
    if (formationId == UserDataManager::Instance().GetActiveFormationId())
        RefreshActiveFrom(formationId);
}

void PartyFacade::SetSlotValue(std::int32_t index, std::int32_t value) {
    if (FormationEntry* entry = ActiveAt(index))
        entry->SetPlacement(value);
    Mirror();
}

void PartyFacade::ToggleSlotValue(std::int32_t index) {
    FormationEntry* entry = ActiveAt(index);
    if (entry == nullptr)
        return;
    // Only 1 turns into 2; any other placement goes to 1.
    SetSlotValue(index, entry->GetPlacement() == 1 ? 2 : 1);
    Mirror();
}

// Stops at the first slot that holds the character; an id that no slot holds changes nothing.
void PartyFacade::SetSlotValueOfCharacter(std::int32_t characterId, std::int32_t value) {
    for (const EntryPtr& entry : Active()) {
        if (entry->GetCharacterId() == characterId) {
            entry->SetPlacement(value);
            return;
        }
    }
}

void PartyFacade::SwapCharacters(std::int32_t characterA, std::int32_t characterB) {
    EntryList& active = Active();
    // The look-up below answers position 0 for an id it does not find, and both positions are then
    // dereferenced, so there must be at least one slot.
    if (active.empty())
        return;
    auto positionOf = [&active](std::int32_t id) {
        for (std::size_t i = 0; i < active.size(); ++i)
            if (active[i]->GetCharacterId() == id)
                return i;
        return std::size_t{0};
    };
    const std::size_t a = positionOf(characterA);
    const std::size_t b = positionOf(characterB);
    auto copyA = std::make_shared<FormationEntry>(*active[a]);
    auto copyB = std::make_shared<FormationEntry>(*active[b]);
    const std::int32_t valueA = active[a]->GetPlacement();
    const std::int32_t valueB = active[b]->GetPlacement();
    // Whole entries change places, but each placement stays with its slot: character 5 at
    // placement 1 and character 9 at placement 2 become 9 at 1 and 5 at 2.
    copyB->SetPlacement(valueA);
    copyA->SetPlacement(valueB);
    active[a] = std::move(copyB);
    active[b] = std::move(copyA);
}

// Works on the two entries in place. Without alsoValues only the characters change places and the
// placements stay with the slots; with it both move. A bad index returns without a log entry or a
// mirror.
void PartyFacade::SwapEntries(std::int32_t indexA, std::int32_t indexB, bool alsoValues) {
    const std::int32_t limit = ConfigManager::GetPartyLimit();
    FormationEntry* a = ActiveAt(indexA);
    FormationEntry* b = ActiveAt(indexB);
    if (indexA >= limit || indexB >= limit || a == nullptr || b == nullptr)
        return;
    const std::int32_t idA = a->GetCharacterId();
    const std::int32_t valueA = a->GetPlacement();
    a->SetCharacterId(b->GetCharacterId());
    b->SetCharacterId(idA);
    if (alsoValues) {
        a->SetPlacement(b->GetPlacement());
        b->SetPlacement(valueA);
    }
    Mirror();
}

// Replaces the whole active list, so its length becomes that of the stored one, unlike in
// RefreshActiveFrom. The active id is not changed here, and a later Mirror writes to the formation
// under that id.
void PartyFacade::LoadFormation(std::int32_t formationId) {
    const EntryList& stored = Stored(formationId);
    EntryList copies;
    for (const EntryPtr& entry : stored)
        copies.push_back(std::make_shared<FormationEntry>(*entry));
    Active() = std::move(copies);
}

}  // namespace game
