#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::options {

// What the equipment screen asks of the build variant and the service hub's rule holders, one set per
// engine, asked at every use: a plain rule set, not a seam. Reset fills each entry with the game's own answer
// (the hub's holders); where nothing gives the variant's answer the entry keeps the base game's: the six slot
// kinds in order, formation-slot addressing, the class text shown, no class-kind notes, no paired slots, the
// first automatic routine, parameter comparison by flag 1, leaving pages 11 and 12 without reopening the
// menu, no restricted class, no pairing record or notice, the character id as the class id, an empty class
// text and no placeholder type. Tests and variants replace single entries.
struct EquipScreenRules {
    // The slot kind of each slot-panel row in layout order (0: the row is not used).
    std::function<std::vector<std::int32_t>()> slotKinds;
    // Members are addressed by the combined member order (roster mode) rather than by formation slot.
    std::function<bool()> rosterMode;
    // The roster rule of the hub is active (asked beside rosterMode where both count).
    std::function<bool()> rosterActive;
    std::function<bool()> showsClassText;
    // The slot rows (and the candidate list) note the slots of kinds 1 and 2 that match the class kind.
    std::function<bool()> showsClassKindNote;
    std::function<bool()> showsClassKindNoteInList;
    std::function<bool()> usesPairedSlots;
    // Choice 2 runs the first automatic routine (else the second).
    std::function<bool()> usesAutoEquipRoutineA;
    // Parameters are compared by the rule of flag 0 (else flag 1).
    std::function<bool()> statCompareRule;
    // Leaving pages 11 and 12 gives the menu its commands back and raises `closed`.
    std::function<bool()> leaveReopensMenu;
    // The class-slot rule: whether a member of the class may use the slot kind, and whether the class is
    // restricted to the accessory slots.
    std::function<bool(std::int32_t kind, std::int32_t classId)> allowsKind;
    std::function<bool(std::int32_t classId)> isRestricted;
    // The paired-slot rule: whether it applies to the member, whether an item record pairs two slots, and
    // whether fitting or removing the record needs the notice.
    std::function<bool(const OwnedCharacter&)> pairedEnabledFor;
    std::function<bool(std::int32_t recordId)> isPairingRecord;
    std::function<bool(std::int32_t recordId)> needsNotice;
    // The class id the rules above are asked with, and the class text shown beside the name.
    std::function<std::int32_t(const OwnedCharacter&)> classId;
    std::function<std::string(const OwnedCharacter&)> classText;

    // A parameter type that shows the placeholder text instead of a number in the comparison column.
    std::function<bool(std::int32_t type)> placeholderType;
    // The menus' sound effects.
    std::function<void(std::int32_t)> playSe;

    static EquipScreenRules& Current();
    void Reset();
};

// The input actions by their position in the action list (1 decide, 2 cancel, 4 the second auxiliary,
// 5-8 up, down, left, right, 9 and 10 previous and next, 13 and 14 page up and down), on any device.
bool PressedAt(int slot);
bool HeldAt(int slot);
void PlayEquipSe(std::int32_t id);

// The member at an index: a formation slot, or in roster mode a position of the member order. MemberAt
// answers null for an index without a character; ResolveMember falls forward to the next index that has one
// and writes it back.
std::shared_ptr<OwnedCharacter> MemberAt(std::int32_t index);
std::shared_ptr<OwnedCharacter> ResolveMember(std::int32_t& index);
std::int32_t NextMemberIndex(std::int32_t index);
std::int32_t PreviousMemberIndex(std::int32_t index);
// The item in the character's slot (an absent slot holds nothing).
std::shared_ptr<OwnedItem> ItemInSlot(const OwnedCharacter& character, std::int32_t kind);
// The kind's caption: the slot caption key of the kind's message place.
std::string SlotKindCaption(std::int32_t kind);
// The message text of a place of the key table.
std::string PlaceText(std::int32_t place);
// Trimmed text is not empty.
bool HasText(const std::string& text);

}  // namespace game::options
