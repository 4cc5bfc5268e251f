#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class EquipCompareRow;
class EquipTargetListView;
class MenuCursor;
class OwnedCharacter;
class RecordHolder;
}  // namespace game

namespace game::popups {
class EquipSlotRow;
}  // namespace game::popups

namespace game {

// The pointer shop's panel for buying an ability item (kind 4) straight into a member's slot: the item's
// header, one comparison row per party member, and a cursor over the slots of the members who may take it.
// The cursor starts on the first empty slot (else the first slot); a click moves it, a click on the slot
// under it (or the decide button) commits: the chosen member, slot and what the slot holds, then the decide
// callback. With nobody able to take the item the cursor is hidden and decide greyed. Main thread only.
class EquipTargetList : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kDecideSound = 2;

    // Prefab settings: one row per party place.
    eng::Ref<EquipTargetListView> view;
    std::vector<eng::Ref<EquipCompareRow>> memberRows;

    // The view reset, every row cleared (a frame each), the cursor made hidden and the decide wired.
    eng::Routine Initialize();
    // Nothing unless the record is a kind-4 goods entry whose ability exists.
    void Setup(const RecordHolder& shopRecord, const std::vector<std::shared_ptr<OwnedCharacter>>& members,
               std::function<void()> onDecide);
    void Select(MenuCursor* pointer, const popups::EquipSlotRow& row, bool commitIfSame);
    void OnRowClicked(const popups::EquipSlotRow& row);
    void OnDecidePressed();
    void Commit();

    std::int32_t chosenCharacterId() const { return chosenCharacterId_; }
    std::int32_t chosenEquippedItemId() const { return chosenEquippedItemId_; }
    std::int32_t chosenSlotNumber() const { return chosenSlotNumber_; }
    std::size_t SelectableCount() const { return selectable_.size(); }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "EquipTargetList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void SetRowsSelected(std::size_t index);
    popups::EquipSlotRow* SelectableAt(std::int32_t index) const;

    std::int32_t chosenCharacterId_ = 0;
    std::int32_t chosenEquippedItemId_ = 0;
    std::int32_t chosenSlotNumber_ = 1;
    std::vector<eng::Ref<popups::EquipSlotRow>> selectable_;
    eng::Ref<MenuCursor> cursor_;
    std::function<void()> decide_;
};

}  // namespace game
