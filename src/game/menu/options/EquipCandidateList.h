#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/options/EquipViews.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
class UiComponentRef;
class OwnedCharacter;
class OwnedItem;
class RecyclingListView;
}  // namespace game

namespace game::options {

// One candidate of the list: the owned item it stands for (by kind and id), its texts and whether it is
// the selected row.
struct EquipCandidate {
    std::int32_t masterId = 0;
    std::int32_t masterKind = 0;
    std::string name;
    std::string description;
    std::string statsText;
    bool selected = false;
    // The slot's empty item, offered first.
    bool special = false;

    static EquipCandidate FromItem(const OwnedItem& item, bool special);
};

// The view of one candidate row: its name, the selected marker and the click part.
class CandidateRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> name;
    eng::Ref<eng::GameObject> selectedMarker;
    // Where the cursor stands beside the row: the main anchor, or the alternate one for the cursor's other
    // look (either missing: the row itself).
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::GameObject> alternateAnchor;
    ClickPart clickPart;

    void Bind(const EquipCandidate& candidate);

    std::string TypeName() const override { return "options::CandidateRowView"; }
};

// A line naming an item fitted in another slot of the member.
class CandidateTextRow : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;

    void SetText(const std::string& text);
    void ShowEmpty();
    void ClearAndHide();

    std::string TypeName() const override { return "options::CandidateTextRow"; }
};

// The candidate page of the equipment screen: for a member and a slot kind, the slot's empty item (when the
// party has one) and every owned item the member can fit there with a free copy, the item fitted now left
// out, shown by a recycling list view (its rows are made from the row prefab when the view has none); a
// cursor with key repeat (wrapping only on a fresh press; pages of six that stop at the ends) that keeps its
// row in view, the mouse wheel scrolling the list, previews through the host, and Decide fits the item into
// the member's slot in the user data. Cancel is the host's. Main thread only.
class EquipCandidateList : public eng::MonoBehaviour {
public:
    static constexpr const char* kRowKey = "EquipCandidateRow";
    static constexpr const char* kTextRowKey = "EquipCandidateTextRow";
    static constexpr std::int32_t kPageRows = 6;

    std::function<void(std::int32_t, std::int32_t)> onItemFitted;
    std::function<void(const EquipCandidate&)> onRowFocused;
    // The list view's parts.
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> classText;
    eng::Ref<eng::Text> slotCaption;
    eng::Ref<eng::Text> noteText;
    eng::Ref<eng::Text> currentItemLabel;
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::GameObject> textRowParent;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<eng::GameObject> conditionDisplay;
    // The holder that shows or hides the cursor with itself (may be none).
    eng::Ref<UiComponentRef> cursorSwitch;
    // How rows are made under their parent (the list view's content, for a view without rows); by default
    // copies of the row prefabs.
    std::function<CandidateRowView*(eng::GameObject*)> makeRow;
    std::function<CandidateTextRow*(eng::GameObject*)> makeTextRow;

    using Preview = std::function<void(const OwnedCharacter&, const OwnedItem&, std::int32_t)>;

    // The open value is the one the screen was opened with.
    void Initialize(ItemCaptionLabel* caption, Preview preview, bool flag, std::int32_t openValue = 0);
    std::int32_t openValue() const { return openValue_; }
    void ShowFor(std::int32_t memberIndex, std::int32_t slotKind);
    void Tick();
    void Decide();
    void RowClicked(std::int32_t masterId);
    void SetCursorVisible(bool visible);
    // Shows the cursor and makes it follow anchor B under its alternate look, else anchor A.
    static void FollowAnchor(eng::GameObject* anchorA, eng::GameObject* anchorB, MenuCursor* cursor);
    void ClearTextRows();
    // The arrows by the scroll position: at the top only the down arrow, at the bottom only the up arrow,
    // both between; none when the rows fit the viewport.
    void UpdateScrollArrows();
    void HideScrollArrows();
    // The cursor shows while the list view has a row for its index.
    void UpdateCursorVisibility();

    const std::vector<EquipCandidate>& candidates() const { return candidates_; }
    const std::vector<eng::Ref<CandidateTextRow>>& textRows() const { return textRows_; }
    // The row showing the candidate at the index, or null while it is not placed.
    CandidateRowView* RowViewAt(std::int32_t index) const;
    std::int32_t CursorIndex() const;
    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t memberIndex() const { return memberIndex_; }
    std::int32_t slotKind() const { return slotKind_; }
    bool showExtraText() const { return showExtraText_; }

    std::string TypeName() const override { return "options::EquipCandidateList"; }

private:
    std::vector<EquipCandidate> BuildCandidates(const OwnedCharacter& character, std::int32_t fittedId) const;
    void EnsureRows();
    void BindRows();
    void FillRow(const EquipCandidate& candidate, eng::GameObject* row);
    void MoveCursor();
    // Keeps the cursor's row in view and the cursor on it; the arrows and the cursor's visibility are
    // looked at again at the end of the frame, once the view has placed its rows.
    void FollowRow(std::int32_t index);
    void RefreshAtEndOfFrame();
    void ShowCaptionFor(std::int32_t index, bool useStatsText);
    void OnRepeat();
    std::shared_ptr<OwnedItem> FindOwned(const EquipCandidate& candidate) const;

    ItemCaptionLabel* caption_ = nullptr;
    Preview onPreview_;
    bool flag_ = false;
    std::int32_t openValue_ = 0;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    std::vector<EquipCandidate> candidates_;
    std::vector<eng::Ref<CandidateTextRow>> textRows_;
    std::int32_t memberIndex_ = 0;
    std::int32_t slotKind_ = 0;
    bool endOfFramePending_ = false;
    bool showExtraText_ = true;
};

}  // namespace game::options
