#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/PickListViewBase.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;
class RecyclingListView;
class UiComponentRef;

// The parts of an item row.
class ItemPopupRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> partA;
    eng::Ref<eng::GameObject> partB;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::Text> captionText;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> anchor;

    // The name cleared, both parts hidden, count and caption in the normal colour.
    void Reset();
    // Reset, then the four parts shown and the caption's fixed text.
    void ResetAndShow();

    std::string TypeName() const override { return "ItemPopupRowView"; }
};

// One row of an item list: the item's name without its markup, its count and a fixed caption, a selected
// look (an animator flag) and a click that reports the row's value. Main thread only.
class ItemListRow : public PickListRow {
public:
    using Click = std::function<void(std::int32_t value)>;

    static constexpr const char* kSelectedFlag = "Selected";
    static constexpr std::int32_t kCaptionKey = 13;

    eng::Ref<ItemPopupRowView> view;

    // The view reset and shown, the button's click bound to OnClick, value 0 and not selected.
    void Reset();
    void Init(Click onClick, std::int32_t value);
    // The name (its message, variables substituted, markup removed) and the count.
    void SetData(const PickListEntry& item);
    void ShowParts(bool on);
    void SetSelected(bool on);
    void RefreshSelected() { SetSelected(selected_); }
    void OnClick();

    std::int32_t value() const { return value_; }
    bool selected() const { return selected_; }

    eng::GameObject* CursorAnchor() const override;
    eng::GameObject* DimmedCursorAnchor() const override { return CursorAnchor(); }

    std::string TypeName() const override { return "ItemListRow"; }

private:
    Click onClick_;
    std::int32_t value_ = 0;
    bool selected_ = false;
};

// The parts of the item list popup.
class ItemListPopupView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> descriptionRoot;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::GameObject> moneyRoot;
    eng::Ref<eng::Text> moneyCaption;
    eng::Ref<eng::Text> moneyText;
    eng::Ref<eng::Text> captionText;
    eng::Ref<RecyclingListView> scroll;
    eng::Ref<eng::Text> emptyText;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<UiComponentRef> cursorRef;
    eng::Ref<eng::Button> backButton;

    // The description and money hidden, the labels reset (the money caption in the caption colour).
    void Reset();
    // Reset, the four labels shown and the money caption's text.
    void ResetAll();

    std::string TypeName() const override { return "ItemListPopupView"; }
};

// A popup list of items with a cursor, an optional description and money line and a back button. A click
// on the row under the cursor decides it, a click on another row moves the cursor there (both with sound 2);
// back plays 902. States: 0 closed, 1 opened, 2 active, 3 finished by decide or back, 4 finished by the host.
// Main thread only.
class ItemListPopup : public PickListViewBase {
public:
    using Decided = std::function<void(std::int32_t index)>;
    using Back = std::function<void()>;

    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kBackSound = 902;
    static constexpr std::int32_t kEmptyKey = 320;
    static constexpr std::int32_t kMoneyKey = 11;

    eng::Ref<ItemListPopupView> view;
    bool showRowParts = false;
    bool showMoney = false;

    // The machine at state 0, the view reset, the cursor made and bound to its holder, back on the button.
    void Setup();
    // The click and cancel hooks installed; the cursor shown when there are items.
    void InitHooks();
    // The items shown from the start index; the three flags are the row parts, the description and the
    // money line.
    void Open(std::vector<PickListEntry> items, std::int32_t startIndex, bool rowParts, bool description,
              bool money, SelectHandler onDecide, CancelHandler onBack) override;
    // The lines the flags show, the cursor on its row, the empty note when there are no items; requests
    // the active state.
    void Activate();
    void Close() override;
    // The cursor hidden, the hooks dropped.
    void Release();
    // Finished by the host.
    void MarkFinished() { SetRequestedState(4); }
    void SetTitle(const std::string& messageKey) override;
    void SetMoney(std::int32_t amount);
    void MoveCursor(std::int32_t index, std::int32_t side);
    // Every item unselected but the one at the index (none outside them), which is returned.
    static PickListEntry* MarkSelected(std::int32_t index, std::vector<PickListEntry>& items);
    void ForwardClick(std::int32_t value);
    void Cancel();
    // The first item of the value (0 when none has it): decided when it is the cursor's, else the cursor
    // moves there; sound 2 both ways.
    void OnRowClicked(std::int32_t value);
    void OnBack();

    const std::vector<PickListEntry>& items() const { return items_; }
    std::int32_t CursorIndex() const;

    std::string TypeName() const override { return "ItemListPopup"; }

protected:
    void BindRows(const PickListEntry& entry, eng::GameObject* row) override;
    void OnState0Enter() override {}
    void OnState1Enter() override { Activate(); }
    void OnState2Enter() override {}
    void OnState2Update() override {}
    void OnState3Enter() override {}
    void OnState4Enter() override {}
    void OnState4Update() override {}
    virtual void PlaySe(std::int32_t id);

private:
    ItemListRow* RowAt(std::int32_t index) const;
    void ShowCursor(bool shown);

    std::vector<PickListEntry> items_;
    SelectHandler onDecide_;
    CancelHandler onBack_;
    std::function<void(std::int32_t)> clickHook_;
    std::function<void()> cancelHook_;
};

}  // namespace game
