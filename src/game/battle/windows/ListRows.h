#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;

// The parts of a slot-kind row: the root (the cursor's anchor), the button frame with its button and
// animator, the name and the marker.
class SlotKindRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Image> marker;

    // The name cleared, the marker disabled with its object active.
    void ResetAndShow();
    void Reset();

    std::string TypeName() const override { return "SlotKindRowView"; }
};

// The row of the list window's slot pane: an entry's name and a marker (hidden for entries of kind 2); a
// click reports the row's record and index.
class SlotKindRowWidget : public eng::MonoBehaviour {
public:
    using OnClick = std::function<void(const ItemRowRecord&, std::int32_t)>;
    static constexpr const char* kSelectedParameter = "Selected";

    ItemRowRecord data;
    eng::Ref<SlotKindRowView> view;
    OnClick onClick;
    bool selected = false;
    std::int32_t index = 0;
    // Whether `data` holds a record (a row not yet shown holds none).
    bool hasData = false;

    void SetCallback(OnClick callback);
    void SetRow(const ItemRowRecord& record);
    void BindClick();
    void ApplySelected();
    void OnClicked();
    eng::GameObject* GetAnchor() const;

    std::string TypeName() const override { return "SlotKindRowWidget"; }
};

// The parts of an item row.
class ItemRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> otherKindPart;
    eng::Ref<eng::GameObject> kind2Part;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Text> labelA;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> labelB;
    eng::Ref<eng::GameObject> otherKindMarker;
    eng::Ref<eng::GameObject> kind2Marker;

    // The values cleared and coloured, then the name, label A (key place 46), the count and label B (place
    // 13) shown.
    void Clear();
    void ClearValues();
    void ShowLabelA();
    void ShowLabelB();
    void ShowOtherKindMarker();
    void ShowKind2Marker();
    void SetName(const std::string& text);
    void SetNameColor(std::uint32_t packedColour);
    // The name, the count and label B.
    void SetColor(std::uint32_t packedColour);
    void SetCountVisible(bool visible);

    std::string TypeName() const override { return "ItemRowView"; }
};

// The row of the list window's main pane: an entry's name, its free count and the greyed look of an entry
// the member cannot use now.
class ItemRowWidget : public eng::MonoBehaviour {
public:
    using OnClick = std::function<void(const ItemRowRecord&)>;
    static constexpr const char* kHighlightParameter = "Highlight";
    static constexpr const char* kSelectedParameter = "Selected";

    eng::Ref<eng::GameObject> activePart;
    ItemRowRecord data;
    eng::Ref<ItemRowView> view;
    OnClick clickCallback;
    bool highlighted = false;
    bool selected = false;
    std::int32_t sortIndex = 0;

    void SetCallback(OnClick callback);
    void BindButton();
    void OnClicked();
    // The record shown: the kind's marker and part, the owned count less the held count, the name, and the
    // normal or the greyed colour.
    void SetRow(const ItemRowRecord& record, bool usable);
    void SetHighlighted(bool on);
    void SetSelected(bool on);
    void ReapplySelected();
    void SetColor(std::uint32_t packedColour);
    void SetButtonEnabled(bool on);
    void SetInteractable(bool on);
    void SetCountVisible(bool visible);

    std::string TypeName() const override { return "ItemRowWidget"; }
};

// One row of the battle list window, carrying an item row (mode 0, the main pane) and a slot-kind row (mode
// 1, the slot pane). In mode 1 the item row's looks are ignored.
class ListRowSlot : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kItemMode = 0;
    static constexpr std::int32_t kSlotMode = 1;

    eng::Ref<ItemRowWidget> itemRow;
    eng::Ref<SlotKindRowWidget> slotRow;
    ItemRowRecord data;
    bool hasData = false;
    std::int32_t mode = kItemMode;

    // The plain row's parts under the root, both parts included (the row prefabs).
    static void Build(eng::GameObject* root);

    void SetupItemRow(ItemRowWidget::OnClick callback, std::int32_t rowMode);
    void SetupSlotRow(SlotKindRowWidget::OnClick callback, std::int32_t rowMode);
    void SetRow(const ItemRowRecord& record, bool usable);
    eng::GameObject* GetAnchor() const;
    void SetSortIndex(std::int32_t index);
    void SetHighlighted(bool on);
    void SetSelected(bool on);
    void SetColor(std::uint32_t packedColour);
    void SetButtonEnabled(bool on);
    void SetInteractable(bool on);
    void SetCountVisible(bool visible);
    // Both parts' objects hidden.
    void HideParts();

    std::string TypeName() const override { return "ListRowSlot"; }

private:
    ItemRowWidget* ItemRowInMode0() const { return mode == kItemMode ? itemRow.get() : nullptr; }
};

// A button that locks the menu host: each rebind restarts its object and gives its button the one shared
// listener (the confirm sound, then MenuWindowHost::SetLocked(true)).
class MenuLockButton : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> button;

    void Rebind();
    // The shared listener, made once.
    static const std::function<void()>& LockCallback();

    std::string TypeName() const override { return "MenuLockButton"; }
};

}  // namespace game
