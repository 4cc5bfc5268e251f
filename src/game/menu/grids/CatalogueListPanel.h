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
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Text;
}

namespace game {
class MenuCursor;
class RecyclingListView;
class TaskRunner;
class UiComponentRef;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup
}  // namespace game

namespace game::grids {

class CatalogueRow;

// The scrolling list of catalogue entries: one CatalogueRow per entry, a cursor on the selected row, two
// scroll arrows, key repeat on the directions (a fresh press wraps at the ends, a held key stops there), page
// jumps of 13 rows that bring the row to the top of the view, decide, and row clicks (a click on another row
// selects it, a click on the selected row decides). The owner drives Tick while the list has focus and
// UpdateTasks every frame; it hears of every selection (also one that stays on the same entry) and of a
// decide on a revealed entry. Rows settle their cursor and colours one task step after the list built them.
// Main thread only.
class CatalogueListPanel : public eng::MonoBehaviour {
public:
    using CursorChange = std::function<void(std::int32_t page, setup::OverrideFlags* entry)>;
    using Decided = std::function<void(setup::OverrideFlags* entry)>;

    static constexpr const char* kRowAssetKey = "CatalogueRow";
    static constexpr std::int32_t kHeaderKey = 157;
    static constexpr std::int32_t kPageStep = 13;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;

    // Prefab settings: the header, the list view (its rows carry a CatalogueRow), where the cursor is made,
    // the two arrows and the holder that shows the cursor with itself (may be none).
    eng::Ref<eng::Text> headerLabel;
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<UiComponentRef> cursorSwitch;

    // The task runner started, the callbacks kept, the row asset resolved, the cursor made (hidden), the
    // header written. NullReferenceException without resources.
    void Setup(setup::CatalogueResources* resources, CursorChange onCursorChange, Decided onDecide);
    void SetEntries(const std::vector<setup::OverrideFlags*>& entries, bool resetCursor);
    // The entry at the cursor, or null past the list.
    setup::OverrideFlags* GetSelectedEntry() const;
    // The cursor onto the entry with the same record id (the last such entry); null or no match: unchanged.
    void FindEntry(const setup::OverrideFlags* entry);
    void SelectCurrent(std::int32_t side, bool force);
    // The owner's per-frame input step while the list has focus.
    void Tick();
    void UpdateTasks();
    // False gives the cursor its parked (dimmed) look.
    void SetCursorActive(bool active);
    void SetCursorShown(bool shown);
    void SetLocked(bool locked) { locked_ = locked; }
    void Dispose();

    std::int32_t CursorIndex() const;
    MenuCursor* cursor() const { return cursor_.get(); }
    setup::OverrideFlags* currentEntry() const { return current_; }
    bool locked() const { return locked_; }
    const std::vector<setup::OverrideFlags*>& entries() const { return entries_; }
    eng::GameObject* rowAsset() const { return rowAsset_.get(); }
    // The click of the row at the list position (what the row's click target runs).
    void OnRowClicked(CatalogueRow* row);

    std::string TypeName() const override { return "grids::CatalogueListPanel"; }

protected:
    // Where the category screen's list behaves otherwise; it shares the rest of this list's behaviour.
    struct Rules {
        // The cursor change carries the cursor index (else 0).
        bool reportIndex = false;
        // Decide is refused while the third button is pressed in the same frame.
        bool thirdButtonBlocksDecide = true;
        // SetEntries shows the cursor before it selects.
        bool showCursorOnEntries = false;
        // The wheel is read only in frames after the list moved (else in every frame).
        bool wheelOnlyWhileMoving = false;
        // From this vertical position up only the down arrow shows.
        float topPosition = 1.0f;
    };
    // The wheel counts as moved past this change of the vertical position.
    static constexpr float kMoveThreshold = 0.0005f;

    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;
    // Setup without writing the header.
    void SetupList(setup::CatalogueResources* resources, CursorChange onCursorChange, Decided onDecide);
    void WaitForRow(std::int32_t index, const std::function<void()>& then);
    // The entry at the cursor decided: reported with sound 2 when revealed, else sound 4.
    void Decide();

    Rules rules_;

private:
    void BindRow(setup::OverrideFlags* entry, eng::GameObject* rowObject);
    eng::Routine WaitEndOfFrame(std::function<void()> action);
    void RunRowTask(eng::GameObject* rowObject);
    void HandleInput();
    void OnCursorStepped();
    void ScrollByWheel();
    void OnRowReady() { SelectCurrent(1, false); }
    void FollowCursor(bool scroll, std::int32_t side, bool force);
    void RefreshRowColours(bool highlightCurrent);
    void UpdateScrollArrows();
    CatalogueRow* RowAt(std::int32_t index) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }

    eng::Ref<eng::GameObject> rowAsset_;
    RepeatTimer timer_;
    eng::Ref<MenuCursor> cursor_;
    std::vector<setup::OverrideFlags*> entries_;
    CursorChange onCursorChange_;
    Decided onDecide_;
    std::unique_ptr<TaskRunner> tasks_;
    setup::OverrideFlags* current_ = nullptr;
    bool locked_ = false;
    float previousPosition_ = 0.0f;
};

}  // namespace game::grids
