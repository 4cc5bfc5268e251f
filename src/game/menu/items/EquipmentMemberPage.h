#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class LabeledButton;
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
namespace owned {
class ConditionDisplay;
}
}  // namespace game

namespace game::items {

class RowListView;

// The member page's header: the member's name and title, the arrows to the previous and next member and
// the two command buttons. Every part is optional. Main thread only.
class EquipmentHeaderView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Button> previousArrow;
    eng::Ref<eng::Button> nextArrow;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<LabeledButton> secondButton;

    // Both texts emptied in colour 0; texts and arrows hidden and shown again.
    void Reset();
    void SetTextColor(std::int32_t colourEntry);
    void SetArrowsVisible(bool visible);

    std::string TypeName() const override { return "items::EquipmentHeaderView"; }
};

// One equipment slot of the member page: the name of the item in the slot, a click that reports the slot,
// and the selected and marked animator bools (marked restored on enable). Slot 0 is a row not in use.
class EquipmentSlotRow : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(std::int32_t slot)>;
    static constexpr const char* kSelected = "Selected";
    static constexpr const char* kMarked = "Marked";
    static constexpr std::int32_t kClickSe = 2;

    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;

    // Stores the slot, clears marked, resets the view (hidden, emptied, shown again) and wires the click.
    void Setup(std::int32_t slot, ClickAction action);
    // The item's display name without markup tags.
    void SetItem(std::shared_ptr<OwnedItem> item);
    void SetSelected(bool on);
    void SetMarked(bool on);
    void OnClicked();

    std::int32_t slotId() const { return slotId_; }
    bool selected() const { return selected_; }
    const std::shared_ptr<OwnedItem>& item() const { return item_; }

    std::string TypeName() const override { return "items::EquipmentSlotRow"; }

protected:
    void OnEnable() override;
    virtual void PlaySe(std::int32_t id);

private:
    std::int32_t slotId_ = 0;
    std::shared_ptr<OwnedItem> item_;
    ClickAction onClick_;
    bool marked_ = false;
    bool selected_ = false;
};

// The left page of the equipment screen: one member's name, job title, conditions and equipment by slot,
// arrows to the previous and next member (wrapping, empty formation slots skipped), a page dot per member and
// the two command buttons (automatic equipping and unequip all). The owner hears of a member change, a slot
// click and the two commands through its callbacks. Main thread only.
class EquipmentMemberPage : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kArrowSe = 2;
    // The shared UI-element registry's key of the first command button.
    static constexpr std::int32_t kRegistryKey = 3;

    // Prefab settings.
    eng::Ref<EquipmentHeaderView> header;
    eng::Ref<RowListView> pageDots;
    std::vector<eng::Ref<EquipmentSlotRow>> slotRows;
    eng::Ref<owned::ConditionDisplay> conditionDisplay;

    std::function<void(std::int32_t memberIndex)> onMemberChanged;
    std::function<void(std::int32_t slot)> onSlotSelected;
    std::function<void()> onFirstCommand;
    std::function<void()> onSecondCommand;

    void Init();
    // The rows' slots from the slot list (a row without an entry counts as slot 0 and is hidden), then the
    // cursor under the first row.
    void BuildSlotRows();
    void WireButtons();
    // Shows the member (nothing without one) with the slot highlighted.
    void Refresh(std::int32_t memberIndex, std::int32_t slot);
    void NextMember();
    void PreviousMember();
    void HighlightSlot(std::int32_t slot);
    // The condition display shows the character (not in its detailed form).
    void ShowCondition(const OwnedCharacter& character);
    void OnSlotRowClicked(std::int32_t slot);
    void SetArrowsVisible(bool visible);
    void SetPageDotsVisible(bool visible);
    void SetAutoEquipEnabled(bool enabled);
    void SetUnequipAllEnabled(bool enabled);
    std::shared_ptr<OwnedCharacter> GetCharacter(std::int32_t memberIndex);

    std::int32_t memberIndex() const { return memberIndex_; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "items::EquipmentMemberPage"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void StepMember(bool forward);

    eng::Ref<MenuCursor> cursor_;
    std::int32_t memberIndex_ = 0;
};

}  // namespace game::items
