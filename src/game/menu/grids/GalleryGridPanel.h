#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/grids/GalleryItem.h"
#include "game/menu/grids/GridClickHandlers.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class GalleryGridRow;
class MenuCursor;
class RecyclingListView;

// The gallery list's grid: one cell per picture record in two columns, numbered row by row, over a
// recycling list view with a menu cursor. Up and down move by whole rows and wrap round inside the column
// only on the step of a fresh press (a held repeat stays on the top or bottom row); left and right step in
// reading order without wrapping; the page keys jump 26 cells, clamped. Every step plays sound 2, also one
// that did not move. Decide writes the cell's record id into the gallery cache's current value and calls
// `decided`; decide on an empty grid plays sound 4 and calls nothing. Cancel plays 902 and calls
// `cancelled`. Input is read only while the screen is revealed again after a fade. A click on a cell moves
// the cursor there (sound 2); a click on the current cell decides. Main thread only.
class GalleryGridPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kColumns = 2;
    static constexpr std::int32_t kPageStep = 26;

    // Prefab settings.
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;

    std::function<void()> decided;
    std::function<void()> cancelled;

    // Builds the cells from the picture table, makes the cursor on cell 0 and binds the list view.
    void Setup();
    // The cursor goes to the gallery cache's current value (scrolling its row in when it is not built).
    void RestoreSelection();
    // The frame's work: input while revealed, then the scroll arrows and the pending row refresh.
    void Frame();
    void RefreshList();
    void SetCursorImageVisible(bool visible);

    // The cells of the picture table in table order: id (int column 0) and name text (text 2, a message key).
    static std::vector<GalleryItem> BuildItems();
    // The cursor steps of up and down from cell `index` of `count` (see HandleInput).
    static std::int32_t UpStep(std::int32_t index, std::int32_t count);
    static std::int32_t DownStep(std::int32_t index, std::int32_t count);

    std::int32_t CursorIndex() const;
    const std::vector<GalleryItem>& items() const { return items_; }
    const GalleryItem& currentItem() const { return current_; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "GalleryGridPanel"; }

protected:
    // A sound effect of the sound manager (nothing without one).
    virtual void PlaySe(std::int32_t id);

private:
    void BindRow(const GalleryItem& item, eng::GameObject* row);
    void RunRowTask();
    // The grid's cells as the shared click actions act on them: a click on the current cell decides; on
    // another, the cursor goes there once its row is ready.
    GridClickHandlers::GridCell Cells();
    void HandleInput();
    void OnCursorStepped();
    void SelectCurrent(std::int32_t side);
    void FollowCursor(bool scroll, std::int32_t side);
    void RefreshRowColours(bool highlightCurrent);
    void Decide();
    void UpdateScrollArrows();
    GalleryGridRow* RowAt(std::int32_t index) const;
    // Scrolls the row in when it is not built, waits a frame, then runs `then`.
    eng::Routine WaitForRow(std::int32_t index, std::function<void()> then);
    void StartWaitForRow(std::int32_t side);

    std::vector<GalleryItem> items_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer timer_;
    bool rowTaskPending_ = false;
    GalleryItem current_;
};

}  // namespace game
