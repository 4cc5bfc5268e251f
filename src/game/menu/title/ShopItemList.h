#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng

namespace game {
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
class RecordHolder;
class ScrollViewBase;
}  // namespace game

namespace game::title {

class EquipPreviewRow;
class ShopItemRow;

// The scrolling list of the key-driven shop: one row per article (the shop's offer when buying, the owned
// items when selling), a cursor with key repeat, two scroll arrows and the row clicks, and for shop types
// other than 1 a panel of member rows previewing who gains or loses by the selected article. It trades
// nothing: it reports the decided row's id, cancel, the selected row's description and the text toggle to its
// owner. Rows are made once (50 at set-up, one a frame, more when a list is longer) and reused; rows not
// needed are hidden. Main thread only.
class ShopItemList : public eng::MonoBehaviour {
public:
    // Rows moved by the page keys.
    static constexpr std::int32_t kPageStep = 11;
    static constexpr std::int32_t kPreparedRows = 50;
    static constexpr std::int32_t kPreparedMemberRows = 20;
    // The asset-name group of the row prefabs, and the suffix after the shop type's prefix.
    static constexpr const char* kRowGroup = "ui_menu_window";
    static constexpr const char* kItemRowSuffix = "_row";
    static constexpr const char* kMemberRowSuffix = "_member";
    static constexpr const char* kMemberPanelKey = "shop_member_panel";
    // The arrows' animator triggers.
    static constexpr const char* kUpperTrigger = "PulseUp";
    static constexpr const char* kLowerTrigger = "PulseDown";
    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr float kSlideSeconds = 0.7f;

    // Prefab settings.
    eng::Ref<ScrollViewBase> scrollView;
    eng::Ref<eng::GameObject> upperArrow;
    eng::Ref<eng::GameObject> lowerArrow;
    eng::Ref<eng::Animator> upperArrowAnimator;
    eng::Ref<eng::Animator> lowerArrowAnimator;
    eng::Ref<eng::GameObject> cursorParent;
    // The member panel is made under its parent; the mover slides between its two anchors' local positions,
    // and the party marker spans the party's rows.
    eng::Ref<eng::Transform> memberPanelParent;
    eng::Ref<eng::Transform> memberMover;
    eng::Ref<eng::Transform> memberFromAnchor;
    eng::Ref<eng::Transform> memberToAnchor;
    eng::Ref<eng::RectTransform> partyMarker;

    // Set by the owner.
    std::function<void(std::int32_t id)> onDecide;
    std::function<void()> onCancel;
    // The selected row's description and whether its item has a parameter text.
    std::function<void(const std::string& text, bool hasParameter)> onDescribe;
    std::function<void(const std::string& text)> onToggleText;
    // Navigation and decide are on; while off only cancel works.
    bool active = true;

    ShopItemList();

    // The set-up routine, run once by the host: the rows of the shop type one a frame, for a type other than
    // 1 with a member panel parent the member panel and its rows one a frame, then the cursor (hidden) and
    // the row clicks.
    eng::Routine Initialize(std::int32_t layoutKind);
    // A row of the shop type made from its prefab under the parent, reset and shown; NullReferenceException
    // naming the prefab when it is not loaded.
    static ShopItemRow* CreateItemRow(eng::Transform* parent, std::int32_t layoutKind);
    // A member row of the shop type made from its prefab under the parent (not reset); NullReferenceException
    // naming the prefab when it is not loaded.
    static EquipPreviewRow* CreateMemberRow(eng::Transform* parent, std::int32_t layoutKind);

    // The member rows for the characters, the party first: under the formation list rule a divider row
    // follows the party's last member when others follow, and one frame later the party marker spans the
    // party's rows; otherwise the marker is hidden.
    void ShowMembers(const std::vector<std::shared_ptr<OwnedCharacter>>& characters);
    // The preview of the article on every member row; an item that grants an ability article previews that
    // article. Nothing for id 0 or with no member row shown.
    void ShowPreview(std::int32_t itemId);
    // Every shown member row cleared, every shown item row enabled.
    void ClearPreview();
    // The member rows walk while the panel slides from the first anchor to the second; the callback runs
    // when it arrives. Without the mover or an anchor nothing moves and the callback does not run.
    void SlideInMembers(std::function<void()> callback);
    // The party marker shown and as wide as the member rows 0 to partyCount - 1; skipped when there are not
    // that many rows.
    void FitFrame(std::int32_t partyCount);

    // The shop's offer with the party's owned and equipped counts; keeping the cursor, it goes to the row of
    // the selected id (row 0 when none has it). An empty list shows no cursor.
    void ShowBuyList(const std::vector<RecordHolder>& entries, std::int32_t money, bool keepCursor,
                     std::int32_t selectedId);
    // The owned items; keeping the cursor, a sold-out row moves it up one unless the list was left by
    // cancel. An empty list shows no cursor and leaves cancel working.
    void ShowSellList(const std::vector<std::shared_ptr<OwnedItem>>& items, bool keepCursor,
                      std::int32_t selectedId);

    void BindRowClicks();
    // 1: the rows take clicks; 0: they ignore them.
    void SetRowsInputValue(std::int32_t value);

    // Describes the selected row, moves the cursor to it (side 0 scrolls only when the row is out of view,
    // 1 and 2 always, aligning the row's top or bottom) and highlights it when it is enabled.
    void RefreshSelection(std::int32_t scrollSide);
    void Refresh() { RefreshSelection(0); }
    void ResetCursor(bool show);
    void FollowCursor(bool scroll, std::int32_t side);
    void HighlightSelection(bool on);
    // While another panel has the input the cursor waits on the selected row's parked anchor.
    void ParkCursor(bool parked);
    // The input of a frame while the list has the focus; with wheelOnly the wheel alone.
    void UpdateInput(bool wheelOnly);

    void UpdateArrows();
    void PlayUpperArrow();
    void PlayLowerArrow();
    void ResetArrowTriggers();
    void EnableParameterText() { preferParameterText_ = true; }

    // A routine that waits one frame, then runs the action.
    static eng::Routine InvokeNextFrame(std::function<void()> action);
    // Moves the target from one local offset to another (both in the target's own frame, so turned by its
    // rotation) with an ease in and out: placed on the routine's first frame already, then once a frame; the
    // completion runs on the first resumption after the move has ended.
    static eng::Routine Slide(eng::Transform* target, eng::Vector3 from, eng::Vector3 to, float seconds,
                              std::function<void()> completion);
    // The list's slide into view.
    static eng::Routine SlideIn(eng::Transform* target, eng::Vector3 from, eng::Vector3 to,
                                std::function<void()> completion) {
        return Slide(target, from, to, kSlideSeconds, std::move(completion));
    }

    const std::vector<eng::Ref<ShopItemRow>>& itemRows() const { return itemRows_; }
    const std::vector<eng::Ref<EquipPreviewRow>>& memberRows() const { return memberRows_; }
    eng::GameObject* memberPanel() const { return memberPanel_.get(); }
    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;
    std::int32_t layoutKind() const { return layoutKind_; }
    std::int32_t ShownRowCount() const;
    bool leftByCancel() const { return leftByCancel_; }
    bool preferParameterText() const { return preferParameterText_; }

    std::string TypeName() const override { return "title::ShopItemList"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // Whether the member rows list the formation's members, then the other members behind a divider.
    virtual bool FormationMemberList() const;

private:
    ShopItemRow* RowAt(std::int32_t index) const;
    ShopItemRow* AddRow();
    void Cancel();
    void StepCursor();
    void OnRowClicked(ShopItemRow* row);
    void ToggleText();
    void HideRows();
    // The member panel made under its parent; NullReferenceException when its prefab is not loaded.
    eng::GameObject* LoadMemberPanel();

    RepeatTimer repeatTimer_;
    eng::Ref<MenuCursor> cursor_;
    std::vector<eng::Ref<ShopItemRow>> itemRows_;
    eng::Ref<eng::GameObject> memberPanel_;
    std::vector<eng::Ref<EquipPreviewRow>> memberRows_;
    std::int32_t layoutKind_ = 1;
    bool lowerArrowPlayed_ = false;
    bool upperArrowPlayed_ = false;
    bool leftByCancel_ = false;
    bool preferParameterText_ = true;
};

}  // namespace game::title
