/*
 * Appends finished actions to one shared list that is created on first use. For a party actor it
 * also stores the items in equipment slots 1 and 2, so a later equipment change does not alter
 * which items the entry names.
 */
#include "game/state/owned/ActionHistory.h"

#include <cstdint>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

std::shared_ptr<ActionHistory::EntryList> ActionHistory::Entries() {
    static std::shared_ptr<EntryList> entries;
    ENG_REGISTER_STATIC_RESET([] { entries.reset(); });
    if (!entries)
        entries = std::make_shared<EntryList>();
    return entries;
}

void ActionHistory::Add(std::shared_ptr<BattleAction> action,
                        std::shared_ptr<std::vector<std::any>> results) {
    if (action == nullptr)
        throw eng::NullReferenceException("ActionHistory::Add: the action is null");
    // The action pointer is copied, not moved, because the actor is read through it below.
    ActionHistoryEntry entry{action, std::move(results), nullptr, nullptr};
    const BattleUnit* actor = action->actor;
    if (actor != nullptr && actor->IsPartyUnit()) {
        const auto* status = dynamic_cast<const PartyMemberStatus*>(actor->GetParameters());
        if (status == nullptr || status->GetOwner() == nullptr)
            throw eng::InvalidCastException(
                "ActionHistory::Add: a party actor's parameters are not a character's member status");
        // An empty slot has no key in the equipment table; it is recorded as no entry.
        const auto& equipment = status->GetOwner()->Equipment();
        if (equipment.contains(1))
            entry.firstSlotEntry = equipment.at(1);
        if (equipment.contains(2))
            entry.secondSlotEntry = equipment.at(2);
    }
    // Appended last, so an action rejected by the checks above leaves the history unchanged.
    Entries()->push_back(std::move(entry));
}

void ActionHistory::Clear() {
    // Empties the list in place, so whoever still holds the pointer from Entries sees it emptied
    // too.
    Entries()->clear();
}

}  // namespace game
