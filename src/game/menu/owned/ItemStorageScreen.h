#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/ItemListScreenBase.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class KeyGuideBar;
class StorageMemberRow;
class TransferCountPopup;
class UiComponentRef;
namespace owned {
class CommandRowView;
}

// The parts of the item storage screen.
class ItemStorageScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Text> headerLabel;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<RecyclingListView> itemList;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<KeyGuideBar> keyGuide;
    eng::Ref<eng::GameObject> listCursorParent;
    // Shown behind the count popup; the first is sized to the UI root.
    std::vector<eng::Ref<eng::GameObject>> backdrops;
    // Deposit, withdraw and close, in that order.
    std::vector<eng::Ref<owned::CommandRowView>> commandRows;
    eng::Ref<eng::Text> emptyNote;
    eng::Ref<eng::GameObject> commandMarker;
    eng::Ref<TransferCountPopup> countPopup;
    // One per party position.
    std::vector<eng::Ref<StorageMemberRow>> memberRows;

    // Labels emptied in the normal colour and shown, arrows, the first backdrop and the command marker
    // hidden, the guide cleared, the command marker shown again, the member rows prepared, the command rows
    // reset.
    void Initialize();
    // The member rows that exist, in order.
    std::vector<StorageMemberRow*> MemberRows() const;

    std::string TypeName() const override { return "ItemStorageScreenView"; }
};

// Moves items between the party's item list and the storage: a command menu (deposit, withdraw, close), the
// source side's items on a two-column list with their descriptions, and the count popup that moves up to
// the movable count. States: 0 closed, 1 and 2 the command menu, 3 and 4 the deposit list, 5 and 6 the
// withdraw list, 7 and 8 the deposit count, 9 and 10 the withdraw count (each pair its set-up and its input).
// An item that may not move (nothing movable, or the storage rule refuses it) is drawn disabled and refused
// with sound 4. Cancel on the command menu, or close, calls the host's close callback. Main thread only.
class ItemStorageScreen : public ItemListScreenBase {
public:
    static constexpr std::int32_t kPageSize = 14;
    static constexpr std::int32_t kColumns = 2;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr int kDetailInputSlot = 4;
    static constexpr float kBottomPosition = 0.0001f;
    static constexpr float kTopPosition = 0.999f;
    enum Command : std::int32_t { kDeposit = 0, kWithdraw = 1, kClose = 2 };

    // Scene settings.
    eng::Ref<ItemStorageScreenView> view;
    std::int32_t pageSize = kPageSize;
    // Shows and hides the list cursor with itself; may be missing.
    eng::Ref<UiComponentRef> cursorFollower;

    void Initialize() override;
    // Starts a visit: the deposit list set up behind the command menu, which takes the input.
    void Open(bool flag, std::function<void()> onClose);
    void Close();
    // True when the user data's map value is 0, else the open flag.
    bool UsesTransferPrompts() const;
    void SelectEntry(std::int32_t index, std::int32_t side);
    void HighlightCommand(std::int32_t index);
    void UpdateScrollArrows();
    void OnCommandClicked(std::int32_t row);
    void OnRowClicked(std::int32_t itemId);

    MenuCursor* commandCursor() const { return commandCursor_.get(); }
    bool longDescription() const { return longDescription_; }

    std::string TypeName() const override { return "ItemStorageScreen"; }

protected:
    void FillRow(eng::GameObject* row, std::int32_t index) override;
    virtual void PlaySe(std::int32_t id);

    void OnEnterState0() override;
    void OnEnterState1() override;
    void OnEnterState2() override;
    void OnUpdateState2() override;
    void OnEnterState3() override { EnterList(true); }
    void OnEnterState4() override { EnterListInput(true); }
    void OnUpdateState4() override { UpdateListInput(); }
    void OnEnterState5() override { EnterList(false); }
    void OnEnterState6() override { EnterListInput(false); }
    void OnUpdateState6() override { UpdateListInput(); }
    void OnEnterState7() override { EnterCount(true); }
    void OnEnterState8() override { OpenCount(true); }
    void OnUpdateState8() override;
    void OnEnterState9() override { EnterCount(false); }
    void OnEnterState10() override { OpenCount(false); }
    void OnUpdateState10() override;

private:
    using IndexAction = std::function<void(std::int32_t)>;

    RecyclingListView* ItemList() const;
    std::vector<ItemListRowView*> MemberRowViews() const;
    void EnterList(bool deposit);
    void EnterListInput(bool deposit);
    void EnterCount(bool deposit);
    void OpenCount(bool deposit);
    // Back to the list after a move the rules refused, with the list and its counts as they were.
    void LeaveCountRefused(bool deposit);
    void UpdateListInput();
    void MoveListCursor();
    void DecideEntry(std::int32_t index, bool deposit);
    void ToggleDetail(std::int32_t index);
    void PlaceListCursor(std::int32_t index);
    void ShowRowSelection(std::int32_t index, std::int32_t side, bool scroll);
    void ShowCommandGuide();
    void ShowCountGuide();
    void ShowListGuide(bool withDetail);
    const ItemRowRecord* OtherSideOf(const ItemRowRecord& entry) const;

    std::function<void()> onClose_;
    std::function<void()> cancelAction_;
    IndexAction decideAction_;
    IndexAction auxiliaryAction_;
    RepeatTimer repeatTimer_;
    eng::Ref<MenuCursor> commandCursor_;
    std::int32_t rememberedCommand_ = 0;
    bool flag_ = false;
    bool longDescription_ = false;
};

}  // namespace game
