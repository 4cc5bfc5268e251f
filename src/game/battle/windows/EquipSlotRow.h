#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class EquipSlotRowView;
class OwnedCharacter;
class OwnedItem;

// One slot row of the battle equipment change window: the slot kind the prefab gives it (0: the row is not
// used), the item in the slot and the row's index, which a tap on the row hands to its click callback. Main
// thread only.
class EquipSlotRow : public eng::MonoBehaviour {
public:
    using ClickCallback = std::function<void(const std::shared_ptr<OwnedItem>& item, std::int32_t rowIndex)>;

    // The class kind that takes both hands' items.
    static constexpr std::int32_t kEitherHandClassKind = 3;
    static constexpr const char* kSelectedFlag = "Selected";

    eng::Ref<EquipSlotRowView> view;
    std::int32_t slotKind = 0;
    ClickCallback onClick;

    // Keeps the callback and the index, resets the view (shown with its name and caption) and binds the
    // button frame's click to OnClick.
    void Bind(ClickCallback callback, std::int32_t rowIndex);
    // The slot's caption and the item's name; the empty-slot marker for no item or an item whose marker
    // flag is set; the hand note of a hand slot when the options allow it and the member's class kind is the
    // slot's or either hand.
    void SetContent(const OwnedCharacter* member, std::shared_ptr<OwnedItem> slotItem);
    // The view's Selected flag, then the stored flag.
    void SetSelected(bool flag);
    void SetCaption(const std::string& text);
    // The button frame's run-time click listeners replaced by OnClick.
    void BindClick();
    // The click callback with the item and the index.
    void OnClick();

    const std::shared_ptr<OwnedItem>& item() const { return item_; }
    bool selected() const { return selected_; }
    std::int32_t index() const { return index_; }
    // The row's view root (the row's own object without a view).
    eng::GameObject* Root() const;

    std::string TypeName() const override { return "EquipSlotRow"; }

private:
    std::shared_ptr<OwnedItem> item_;
    bool selected_ = false;
    std::int32_t index_ = 0;
};

}  // namespace game
