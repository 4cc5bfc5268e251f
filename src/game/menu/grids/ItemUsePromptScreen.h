#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/EntrySelectScreen.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class ChoicePopup;
class ItemUsePromptView;
class MemberNameRow;

// The key-driven screen an event script opens (through StateFacadeA and the selection launcher) to have the
// player use an owned item on a party member. The player picks an item on a two-column list, confirms it in
// a two-option popup, then picks a member while the pictures of the item's linked records show; the fader
// covers the screen and the prompt ends through StateFacadeA::Finish, which hands the choice to the script.
// Cancel on the item list ends the prompt with no item and no member (an opening and a No clear the
// chosen row). States: 0 closed, 1 opening, 2 the item list, 3
// waiting for the fader, 5 member set-up, 6 the member row, 7 finishing, 8 the confirmation popup (4 is not
// used). Main thread only.
class ItemUsePromptScreen : public EntrySelectScreen {
public:
    // Rows moved by the page inputs: seven rows of two columns.
    static constexpr std::int32_t kPageSize = 14;
    static constexpr std::int32_t kColumns = 2;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    // The input that switches the description to the detail text.
    static constexpr int kDetailInputSlot = 4;
    static constexpr float kFadeSeconds = 1.0f;
    // How much larger than its sprite's bounds an item picture shows.
    static constexpr float kPictureScale = 5.0f;
    static constexpr float kTopPosition = 0.0001f;

    // Scene settings.
    eng::Ref<ItemUsePromptView> view;
    std::int32_t pageSize = kPageSize;

    void Initialize() override;
    void Open() override;
    void Close() override;
    // The list bound again over fresh rows.
    void RefreshList();
    // The item guide bar over the popup (under the UI layer root) or back in its home.
    void SetGuideOnTop(bool onTop);

    // The item cursor on the row at the index: its cursor place, the only selected row, the description,
    // the list scrolled to show it (side 0 takes the side from the list, 1 top, 2 bottom) and the guide.
    void SelectItem(std::int32_t index, std::int32_t side);
    // The member cursor on an active member row, its name highlighted and its detail shown.
    void SelectMember(std::int32_t index);
    static void HighlightMember(std::int32_t index, const std::vector<eng::Ref<MemberNameRow>>& rows);
    void UpdateScrollArrows();
    // The item cursor's moves over the two-column list, by the first held input: up and down a row, left
    // and right a place, back and forward a page.
    enum class Move { Up, Down, Left, Right, PageBack, PageForward };
    // Moves the cursor over count rows (a fresh move, the press's first, is the only one that wraps; a page
    // move stops at the ends and lands on its row's left column). True for a page move.
    static bool MoveItemCursor(MenuCursor& cursor, Move move, std::int32_t count, bool fresh,
                               std::int32_t pageSize);
    // The member slot a move lands on from index: the nearest slot with a character in the move's direction
    // (forward: at or above, below activeRows; back: at or below), else the first from the other end, else
    // index itself.
    static std::int32_t SkipToMember(std::int32_t index, std::int32_t activeRows,
                                     const std::vector<bool>& present, bool forward);
    // The page move's landing: the final index when a page more passes the end, in the left column.
    static std::int32_t PageLanding(std::int32_t index, std::int32_t pageSize, std::int32_t count);

    void OnRowClicked(std::int32_t itemId);
    void OnMemberClicked(std::int32_t index);

    bool IsOpen() const { return open_; }
    std::int32_t mode() const { return mode_; }
    bool listNotEmpty() const { return listNotEmpty_; }
    bool detailMode() const { return pending(); }
    ChoicePopup* popup() const { return popup_.get(); }

    std::string TypeName() const override { return "ItemUsePromptScreen"; }

protected:
    // The item list's row fill.
    void FillRow(eng::GameObject* row, std::int32_t index) override;
    virtual void PlaySe(std::int32_t id);

    void OnEnterState0() override;
    void OnEnterState1() override;
    void OnUpdateState1() override {}
    void OnEnterState2() override;
    void OnUpdateState2() override;
    void OnEnterState3() override {}
    void OnEnterState4() override {}
    void OnEnterState5() override;
    void OnUpdateState5() override {}
    void OnEnterState6() override;
    void OnUpdateState6() override;
    void OnEnterState7() override {}
    void OnEnterState8() override;
    void OnUpdateState8() override;

private:
    using IndexAction = std::function<void(std::int32_t)>;

    RecyclingListView* ItemList() const;
    void HidePanels();
    void ChooseItem(std::int32_t index);
    void ToggleDescription(std::int32_t index);
    void EndPrompt();
    void ChooseMember(std::int32_t index);
    void OnConfirmYes();
    void OnConfirmNo();
    void MoveItem();
    void MoveMember(std::int32_t activeRows);
    void ShowItemPanel();
    void FillMemberRows();
    void ShowItemPicture();
    void ShowVariantBanner();
    void ShowLanguageImage();
    void ShowMemberDetail(std::int32_t index);
    void ShowItemGuide(bool withDescription);
    void ShowConfirmGuide();
    void ShowMemberGuide();
    void PlaceItemCursor(std::int32_t index);
    std::int32_t ActiveMemberRows() const;

    RepeatTimer repeatTimer_;
    IndexAction decideAction_;
    IndexAction optionAction_;
    std::function<void()> cancelAction_;
    eng::Ref<ChoicePopup> popup_;
    std::int32_t mode_ = 0;
    bool listNotEmpty_ = false;
    bool open_ = false;
};

}  // namespace game
