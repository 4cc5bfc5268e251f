#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/controllers/EquipScreenControllerKeys.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class MenuCursor;
class MenuGuideHost;
class RecyclingListView;
class SlotRowView;
class UiComponentRef;

// The member slot editor of the party menu: the left list shows one member's slots, the right list every
// entry the member may put into one. The player picks a slot, then an entry, and the entry goes into the
// slot (the empty choice clears it). States: 0 closed, 1 the slot list, 2 the entry list, 3 applying the
// choice. Cancel or the close action in the slot list hands control back through the close callback. The
// member page that opens it steps it once a frame. Main thread only.
class MemberSlotScreen : public EquipScreenControllerKeys {
public:
    // The command record whose name is the screen's title.
    static constexpr std::int32_t kTitleCommandId = 25;
    // The scroll position at or past which the list counts as at its top, and at or below which at its
    // bottom.
    static constexpr float kTopPosition = 0.999f;
    static constexpr float kBottomPosition = 0.0001f;

    // Prefab settings.
    std::vector<eng::Ref<SlotRowView>> leftRows;
    eng::Ref<eng::GameObject> leftContainer;
    eng::Ref<RecyclingListView> rightList;
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::GameObject> upMarker;
    eng::Ref<eng::GameObject> downMarker;
    eng::Ref<UiComponentRef> rightCursorRef;

    // Set by the opener.
    std::function<void()> closeCallback;

    // The states built in state 0, the view reset, the two cursors made once, the title set.
    void Open(MenuGuideHost* guideHost);
    // The screen shown for the member at the party position and the slot list entered; without cursor
    // memory both lists start on their first row.
    void Show(std::int32_t member);
    void SelectLeftRow(std::int32_t index);
    void SelectRightRow(std::int32_t index);
    void FillLeftRows(const std::vector<EquipEntry>& entries);
    void UpdateScrollMarkers();

    MenuCursor* leftCursor() const { return leftCursor_.get(); }
    MenuCursor* rightCursor() const { return rightCursor_.get(); }

    std::string TypeName() const override { return "MemberSlotScreen"; }

protected:
    void PlaySe(std::int32_t id) override;
    void FillRow(const EquipEntry& entry, eng::GameObject* row) override;
    // The editor writes a choice through ApplyChoice in its apply state.
    void SetItem(std::int32_t /*first*/, std::int32_t /*second*/) override {}
    std::size_t RowCount() const override { return choiceSelected_.size(); }
    void SetRowSelected(std::size_t position, bool selected) override;

    void OnEnterState0() override;
    void OnEnterState1() override;
    void OnEnterState2() override;
    void OnEnterState3() override;
    void OnUpdateState1() override;
    void OnUpdateState2() override;

private:
    void Rebuild();
    void ShowLists(bool slotListActive);
    void OnSlotDecide(std::int32_t index);
    void OnSlotCancel();
    void OnSlotMoved(std::int32_t index);
    void OnChoiceDecide(std::int32_t index);
    void OnChoiceCancel();
    void OnChoiceMoved(std::int32_t index);
    void OnRowClicked(bool left, std::int32_t reported);
    void AttachRightCursor(eng::GameObject* row);
    void ShowRightCursor(bool shown);
    void SetView(bool shown);

    MenuGuideHost* guideHost_ = nullptr;
    eng::Ref<MenuCursor> leftCursor_;
    eng::Ref<MenuCursor> rightCursor_;
    std::vector<bool> choiceSelected_;
};

}  // namespace game
