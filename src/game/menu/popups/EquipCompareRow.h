#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {
class AbilityRecord;
class OwnedCharacter;
class SpriteAnimationRow;
}  // namespace game

namespace game::title {
class LabelPair;
}  // namespace game::title

namespace game::popups {
class EquipSlotRow;
}  // namespace game::popups

namespace game {

// One party member's row in the pointer shop's equipment target list, while an ability item (kind 4) is
// offered to be bought straight into a slot: the member's name and a status (already learned from it, or may
// not take it), the member's animated figure, and one slot line per place of the member's slot table of the
// ability's kind. Only the slots of a member who may take it and has not learned from it can be chosen; the
// others are greyed and not interactable. Main thread only.
class EquipCompareRow : public eng::MonoBehaviour {
public:
    using SlotCallback = std::function<void(popups::EquipSlotRow&)>;

    // The status of a member who has learned from the item already, and of one who may not take it.
    static constexpr std::int32_t kEquippedPlace = 203;
    static constexpr std::int32_t kCannotEquipPlace = 202;

    // Prefab settings.
    eng::Ref<title::LabelPair> labels;
    eng::Ref<SpriteAnimationRow> sprite;
    std::vector<eng::Ref<popups::EquipSlotRow>> slotRows;

    // The labels emptied and shown, the figure reset, every slot line wired to the callback.
    void Clear(SlotCallback onSlotClicked);
    // The row for the member and the ability (`itemRecord`) the item (`itemId`) teaches; a missing usability
    // record leaves the status, the look and the slots as they were.
    void Show(const OwnedCharacter& member, std::int32_t itemId, const AbilityRecord& itemRecord);
    // The slot lines while the member can take the item, else none.
    std::vector<eng::Ref<popups::EquipSlotRow>> GetSelectableSlots() const;
    // The labels and slot lines in the normal colour when active, else greyed.
    void SetColors(bool active);
    void SetSlotsInteractable(bool on);
    bool canEquip() const { return canEquip_; }

    static eng::Sprite* GetNotUsableIcon();
    static eng::Sprite* GetSameItemIcon();
    static eng::Sprite* GetEmptySlotIcon(bool canEquip);

    void Update() override;

    std::string TypeName() const override { return "EquipCompareRow"; }

private:
    void FillSlots(const OwnedCharacter& member, const AbilityRecord& itemRecord);

    bool canEquip_ = false;
};

}  // namespace game
