#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/managers/EntrySelectScreen.h"

namespace eng {
class GameObject;
}

namespace game {

class ButtonPopup;
class ItemUseScreenView;
class LabeledButton;
class OwnedCharacter;
class RecyclingListView;

// The pointer family's item use screen: the player picks one of the owned items on a list (a first click on
// a row selects it, a second one or the decide button chooses it), confirms it in a yes/no popup, then picks
// a party member on the target side, which shows the item's pictures and description and the member's face
// and name (again: a first click selects, a second one or the confirm button decides). The party rules use
// the item on that member when it would do something (else sound 4 and the player picks again), and the
// screen covers over a second and closes. Back on the list closes the screen. Over the owned-item base
// (EntrySelectScreen: the state machine, the item rows, the cursors); states: 0 closed, 1 entering the list,
// 2 the list, 5 entering the target side, 3 the target side, 7 leaving, 8 the confirmation. Main thread only.
class ItemUseScreen : public EntrySelectScreen {
public:
    static constexpr std::int32_t kMoveSe = 2;
    static constexpr std::int32_t kBackSe = 902;
    static constexpr std::int32_t kRefusedSe = 4;
    static constexpr float kFadeSeconds = 1.0f;
    // How much larger than its sprite's bounds an item picture shows.
    static constexpr float kPictureScale = 5.0f;
    static constexpr float kArrowTurned = 180.0f;

    // Prefab settings.
    eng::Ref<ItemUseScreenView> view;
    // When set, entering the list keeps the rows' selection and the cursor.
    bool keepSelection = false;
    // The host's close, run once the screen has closed itself.
    std::function<void()> onClosed;

    // The base's states, the view reset, the buttons bound, both cursors made and the backdrop fitted.
    void Initialize() override;
    // Initialises on the first open, then enters the list at once.
    void Open() override;
    void Close() override;
    bool IsOpen() const { return open_; }

    // --- list mode ---
    void EnterList();
    void BindForList();
    void RefreshItemList();
    void OnItemRowClicked(const ItemRowRecord& item);
    void MoveItemCursor(std::int32_t index, std::int32_t side);
    void ToggleDetail();
    void RotateArrow();
    // Sound 2, the item at the index chosen and the confirmation asked; outside the items sound 4 and
    // nothing changes.
    void ChooseItem(std::int32_t index);

    // --- target mode ---
    void EnterTarget();
    void BindForTarget();
    void FillTargetRows();
    void OnTargetClicked(std::int32_t index);
    void SelectTargetRow(std::int32_t index);
    void SetTargetSelected(std::int32_t index);
    void ShowTargetDetail(std::int32_t index);
    // The chosen item used on the member at the party position when the party rules say it would do
    // something (then the screen leaves); else sound 4 and the target side stays.
    void DecideTarget(std::int32_t index);

    // --- pictures and texts ---
    void ShowPreview();
    void ShowDescription();
    void ShowVariantBanner();
    void ShowVariantPicture();
    void HideGroups();
    // The item text of the row at the index: its description in detail mode, else its name; the toggle
    // interactable only for an item with a description.
    void ShowItemText(std::int32_t index);

    // --- confirmation and leaving ---
    // False while a popup is up; otherwise the yes/no popup is made and shown.
    bool ShowConfirmPopup();
    void ConfirmYes();
    void ConfirmNo();
    void Leave();
    void FitBackdrop();

    // The base's cursors under their names on this screen.
    MenuCursor* itemCursor() const { return entryCursor.get(); }
    MenuCursor* targetCursor() const { return memberCursor.get(); }
    bool targetMode() const { return targetMode_; }
    bool detailMode() const { return detailMode_; }
    const std::optional<ItemRowRecord>& chosenItem() const { return currentEntry(); }
    ButtonPopup* popup() const { return popup_.get(); }

    std::string TypeName() const override { return "ItemUseScreen"; }

protected:
    void FillRow(eng::GameObject* row, std::int32_t index) override;
    virtual void PlaySe(std::int32_t id);
    // The confirmation popup from the prefab factory; none when none can be made.
    virtual ButtonPopup* MakePopup();

    void OnEnterState0() override;
    void OnEnterState1() override { EnterList(); }
    void OnUpdateState1() override {}
    void OnEnterState2() override { BindForList(); }
    void OnUpdateState2() override {}
    void OnEnterState3() override { BindForTarget(); }
    void OnEnterState4() override {}
    void OnEnterState5() override { EnterTarget(); }
    void OnUpdateState5() override {}
    void OnEnterState6() override {}
    void OnUpdateState6() override {}
    void OnEnterState7() override {}
    void OnEnterState8() override { ShowConfirmPopup(); }
    void OnUpdateState8() override {}

private:
    RecyclingListView* ItemList() const;
    std::int32_t ItemIndex() const;
    std::int32_t TargetIndex() const;
    void SetButtonGrey(LabeledButton* button, bool grey) const;
    void ClosePopup();

    bool initialized_ = false;
    bool open_ = false;
    bool targetMode_ = false;
    bool detailMode_ = false;
    std::function<void(std::int32_t)> onDecideIndex_;
    std::function<void()> onCancel_;
    eng::Ref<ButtonPopup> popup_;
};

}  // namespace game
