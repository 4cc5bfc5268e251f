#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/options/EquipViews.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
}

namespace game {
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::options {

// The slot page of the equipment screen: one member at a time, one row per slot kind with the item fitted
// there, a cursor over a two-column grid (up and down by line over the active rows, wrapping only on a fresh
// press; left and right by one, skipping hidden rows), the member switch (previous and next), the caption
// toggle, and the pick of a slot, which goes to the host. It never changes user data. Main thread only.
class EquipSlotPanel : public eng::MonoBehaviour {
public:
    std::function<void(std::int32_t, std::int32_t)> onSlotChosen;
    std::function<void()> onClose;
    std::function<void(std::int32_t)> onMemberChanged;
    std::function<void(const std::shared_ptr<OwnedItem>&)> onRowFocused;
    bool focusedRowHasDescription = false;
    EquipSlotHeader header;
    eng::Ref<eng::Animator> switchAnimator;
    eng::Ref<eng::GameObject> conditionDisplay;

    // Header set up, condition display hidden, the caption and the member-shown report kept, the cursor made
    // under the first row's root (hidden) and the rows' clicks numbered and wired.
    void Initialize(ItemCaptionLabel* caption, std::function<void(const OwnedCharacter&)> memberShown);
    void ShowMember(std::int32_t index);
    void ChooseInitialRow(std::int32_t index);
    void MoveCursorToCurrent();
    void Resume();
    void ColourRowsByAvailability();
    void RefreshHighlight();
    void ShowCaptionFor(std::int32_t rowIndex, bool useStatsText);
    void ShowExtraTextOf(std::int32_t rowIndex);
    void SetRowClicksEnabled(bool on);
    void SetHeaderFrameVisible(bool visible);
    void SetCursorVisible(bool visible);
    void PlayHeaderOpen();
    void SwitchToNextMember();
    void SwitchToPreviousMember();
    // Input 9 or 10 pressed starts the switch routine; both sound.
    void UpdateMemberSwitch();
    void Tick();
    void RowClicked(std::int32_t position);
    std::int32_t GetMemberCharacterId(std::int32_t index) const;

    std::int32_t memberIndex() const { return memberIndex_; }
    bool showExtraText() const { return showExtraText_; }
    bool returningFromList() const { return returningFromList_; }
    const std::vector<eng::Ref<EquipSlotRow>>& rows() const { return header.rows; }
    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;
    EquipSlotRow* RowAt(std::int32_t index) const;

    std::string TypeName() const override { return "options::EquipSlotPanel"; }

private:
    std::shared_ptr<OwnedCharacter> ResolveShown();
    void FollowRow();
    void MoveCursor();
    void OnRepeat();
    void SettleBackward(std::int32_t index);
    void SettleForward(std::int32_t index);
    void ApplyPairedRows(const OwnedCharacter& character);
    std::int32_t ActiveRowCount() const;
    bool RowActive(std::int32_t index) const;
    eng::Routine SwitchRoutine(bool next);
    eng::Routine AnimatorWait(std::int32_t trigger, std::int32_t state);

    ItemCaptionLabel* caption_ = nullptr;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    std::function<void(const OwnedCharacter&)> onMemberShown_;
    std::int32_t memberIndex_ = 0;
    bool showExtraText_ = true;
    std::map<std::int32_t, std::int32_t> cursorMemory_;
    bool returningFromList_ = false;
};

}  // namespace game::options
