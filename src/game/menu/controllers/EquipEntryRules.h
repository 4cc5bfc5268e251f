#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/menu/controllers/EquipEntry.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
}  // namespace eng

namespace game {

class CharacterRulesHook;
class ContentRecord;
class OwnedCharacter;
class RecyclingListView;

// What the equipment screens' controller bases and the member grid share, in one place: making an entry from
// an item record, the member's equipment ids and slots, equipping a choice, the icon row of an entry, the two
// rule checks and the two one-frame routines. A member's equipment list is its equipment table in table order
// (an empty slot holds id 0); slot position p of the list is the table's p-th slot. Main thread only.
class EquipEntryRules {
public:
    using Images = std::vector<eng::Image*>;

    EquipEntryRules() = delete;

    // The character-rules hook of the service hub; null while the hub has none.
    static const CharacterRulesHook* Hook();

    // The id and the item record of the id; the detail record comes from the record's kind (4: the ability
    // table, 7: the command table, by its int 3). Any other kind, or no record, gives a plain entry of the
    // id.
    static EquipEntry MakeEntry(std::int32_t id, const ContentRecord* itemRecord, bool notSlot, bool carried);
    // The removal entry that heads every candidate list: id 0 and the removal text.
    static EquipEntry RemovalEntry();
    // The item ids of the member's equipment list (0 for an empty slot).
    static std::vector<std::int32_t> EquipmentIds(const OwnedCharacter& character);
    static bool Carries(const OwnedCharacter& character, std::int32_t id);
    // The equipment slot at a position of the list: the table's slot there, or position + 1 past its end.
    static std::int32_t SlotAt(const OwnedCharacter& character, std::int32_t position);
    // Equips the item with the id into the slot at the position, or empties that slot for id 0.
    static void Equip(const OwnedCharacter& character, std::int32_t position, std::int32_t id);
    // Equips the candidate at the position into the slot of the slot row, the rows that are no slot not
    // counted (the removal entry empties it). A position outside the candidates throws; no character:
    // nothing.
    static void ApplyChoice(const OwnedCharacter* character, const std::vector<EquipEntry>& slotEntries,
                            const std::vector<EquipEntry>& candidateEntries, std::int32_t candidatePosition,
                            std::int32_t slotRow);
    // The member position after (wrapping to the first) or before (wrapping to the last) the given one, over
    // the occupied slots of the formation.
    static std::int32_t NextMember(std::int32_t memberIndex);
    static std::int32_t PreviousMember(std::int32_t memberIndex);

    // The icons the hook names for the item go into the images: an icon-table record's sprite is shown (an
    // image whose sprite is not loaded is left as it was), a missing id or record hides the image.
    static void SetEntryIcons(std::int32_t itemId, const Images& images);
    static void HideAll(const Images& images);
    static void SetShown(eng::GameObject* part, bool shown);

    // The rule value of the member's progress entry of the id (0 without one).
    static std::int32_t ResolveEntryValue(const OwnedCharacter* character, std::int32_t id);
    // Whether the rule answers 0 for the id against the member's current progress entry.
    static bool IsBlockedByRule(const OwnedCharacter* character, std::int32_t id);

    // Binds the items to the list, each row filled by the action; nothing without a list.
    static void BindList(RecyclingListView* listView, const std::vector<EquipEntry>& items,
                         std::function<void(const EquipEntry&, eng::GameObject*)> fill);
    // One end-of-frame wait, then the action.
    static eng::Routine RunNextFrame(std::function<void()> action);
    // Scrolls the list so that the index is at its top, one end-of-frame wait, then the action.
    static eng::Routine ScrollThenRun(RecyclingListView* listView, std::int32_t index,
                                      std::function<void()> action);
    // The marker shows exactly while the list shows the row of the marker's id as an active object.
    static void ShowIfRowShown(const RecyclingListView* listView, eng::GameObject* marker,
                               std::int32_t markerId);
};

}  // namespace game
