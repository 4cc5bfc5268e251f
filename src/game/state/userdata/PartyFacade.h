#pragma once

#include <array>
#include <cstdint>

namespace game {

// Edits the party formations of the user-data store: the active formation (the slots in use), the stored
// formation of each formation id and the active formation id. After most edits the active slots are copied
// back into the stored formation of the active id (mirrored), so both stay in step. Slot indices count from
// 0; a slot value is 1 or 2 (new slots hold 1). Holds no state of its own; main thread only.
class PartyFacade {
public:
    // The formation ids, in the order a reset creates their stored formations.
    static constexpr std::array<std::int32_t, 3> kFormationIds{0, 1, 2};

    static PartyFacade& Instance();

    // Active and stored formations rebuilt with the party slot count of empty slots; active id 0.
    void Reset();
    // Replaces the active slot with a new entry, then mirrors. A bad index is logged and changes nothing.
    void SetActiveEntry(std::int32_t index, std::int32_t characterId, std::int32_t slotValue);
    // Empties the active slot's character (its value stays), then mirrors.
    void ClearActiveEntry(std::int32_t index);
    // Replaces a slot of a stored formation; the active slots follow when it is the active formation.
    void SetFormationEntry(std::int32_t formationId, std::int32_t index, std::int32_t characterId,
                           std::int32_t slotValue);
    void ClearFormationEntry(std::int32_t formationId, std::int32_t index);
    // Sets the active slot's value (nothing for a slot that is not there), then mirrors.
    void SetSlotValue(std::int32_t index, std::int32_t value);
    void SetSlotValueAt(std::int32_t index, std::int32_t value) { SetSlotValue(index, value); }
    // 1 becomes 2, anything else 1.
    void ToggleSlotValue(std::int32_t index);
    // The value of the first active slot holding the character; not mirrored.
    void SetSlotValueOfCharacter(std::int32_t characterId, std::int32_t value);
    // Exchanges the two characters' active slots, the values staying with the slots; a character in no slot
    // counts as standing in slot 0. Not mirrored.
    void SwapCharacters(std::int32_t characterA, std::int32_t characterB);
    // Exchanges the characters of two active slots, and their values when asked, then mirrors. Indices past
    // the slots change nothing, silently.
    void SwapEntries(std::int32_t indexA, std::int32_t indexB, bool alsoValues);
    // The active slots become copies of a stored formation; the active id is left as it is.
    void LoadFormation(std::int32_t formationId);

private:
    void Mirror();
    void RefreshActiveFrom(std::int32_t formationId);
    static void LogBadIndex(std::int32_t index);
};

}  // namespace game
