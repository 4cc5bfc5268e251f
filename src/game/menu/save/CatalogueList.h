#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class CatalogueRow;
class MenuCursor;
class RecyclingListView;
class TaskRunner;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup

// The list half of the pointer catalogue screen: one CatalogueRow per entry, the cursor on the selected row,
// row clicks (a click on the row the cursor last settled on decides it), a decide button and the two scroll
// flags the host's arrow marks read. An entry the player does not have can be browsed but not decided: that
// plays the refusal sound. Rows settle the cursor one task step after the list filled them; the owner calls
// UpdateTasks once a frame. Main thread only.
class CatalogueList : public eng::MonoBehaviour {
public:
    using IndexChanged = std::function<void(std::int32_t value, setup::OverrideFlags* entry)>;
    using Decided = std::function<void(setup::OverrideFlags* entry)>;

    // Out of line: the task runner it owns is only declared here.
    CatalogueList();
    ~CatalogueList() override;

    static constexpr const char* kRowAssetKey = "CatalogueRow";
    static constexpr std::int32_t kCaptionKey = 157;
    static constexpr std::int32_t kSubCaptionKey = 215;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;

    // Prefab settings: the caption, the list view (its rows carry a CatalogueRow), where the cursor is made,
    // the decide button and the sub-caption.
    eng::Ref<eng::Text> caption;
    eng::Ref<RecyclingListView> scroll;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Text> subCaption;

    // The task runner started, the callbacks kept, the row asset resolved (none without resources), the
    // cursor made and hidden, decide bound to the decide button, both captions written.
    void Setup(setup::CatalogueResources* resources, IndexChanged onIndexChanged, Decided onDecide);
    void SetEntries(const std::vector<setup::OverrideFlags*>& entries, bool resetCursor);
    // The entry at the cursor, none outside the entries.
    setup::OverrideFlags* GetSelected() const;
    // The entry at the cursor to onDecide (sound 2) when the player has it, else sound 4; with the cursor
    // outside the entries (an empty list) only sound 4.
    void Decide();
    void OnRowClicked(CatalogueRow* row);
    void SelectRow(CatalogueRow* row, std::int32_t side, bool force);
    void PlaceCursor(bool scrollList, std::int32_t side, bool force);
    void HighlightRows(bool on);
    // The cursor onto the last entry with the given entry's record id; none given: unchanged.
    void SelectByRecord(const setup::OverrideFlags* entry);
    void RefreshCursor();
    void UpdateScrollArrows();
    // One step of the row tasks; the owner calls it once a frame.
    void UpdateTasks();
    void Dispose();

    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;
    const std::vector<setup::OverrideFlags*>& entries() const { return entries_; }
    eng::GameObject* rowPrefab() const { return rowPrefab_.get(); }
    TaskRunner* tasks() const { return tasks_.get(); }
    bool canScrollUp() const { return canScrollUp_; }
    bool canScrollDown() const { return canScrollDown_; }
    std::int32_t recordedIndex() const { return recordedIndex_; }

    std::string TypeName() const override { return "CatalogueList"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void BindRow(setup::OverrideFlags* entry, eng::GameObject* rowObject);
    eng::Routine CreateRefreshTask();
    CatalogueRow* RowAt(std::int32_t index) const;
    void ShowCursor(bool shown);
    void SetCanScrollUp(bool value);
    void SetCanScrollDown(bool value);

    eng::Ref<eng::GameObject> rowPrefab_;
    eng::Ref<MenuCursor> cursor_;
    std::vector<setup::OverrideFlags*> entries_;
    bool canScrollDown_ = false;
    bool canScrollUp_ = false;
    IndexChanged onIndexChanged_;
    Decided onDecide_;
    std::unique_ptr<TaskRunner> tasks_;
    std::int32_t recordedIndex_ = -1;
};

}  // namespace game
