#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/ToggleParts.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}

namespace game {
class MenuCursor;
class SpriteIconSet;
class VerticalListScroller;
}  // namespace game

namespace game::items {

class MapEntryDetailPane;
class MapListRow;
struct MapEntry;

// The scroll holder of the map viewer's entry list: the view, its content (the rows' parent), the cursor's
// parent and two parts that restart with the list.
struct MapListScroll {
    eng::Ref<VerticalListScroller> view;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::GameObject> cursorParent;
    ToggleParts parts;
};

// The map viewer's entry list: one row per listed entry (the shown points of the current-first point list,
// then the visited places with a place id), a cursor on the selected row, the row's highlight, the selected
// row scrolled into view, the screen's detail pane for it and the selection callback (value, kind) the
// screen uses to focus the marker. Rows are copies of the row template, made on demand and reused by
// every later fill. Main thread only.
class MapListPanel : public eng::MonoBehaviour {
public:
    using SelectionChanged = std::function<void(std::int32_t value, bool kind)>;

    // Restarts the scroll's parts, makes the detail pane's icon set from its template (built and handed to
    // the pane) and the cursor under its parent, hidden.
    void Init();
    void Fill(const std::shared_ptr<const MapEntry>& current,
              const std::vector<std::shared_ptr<const MapEntry>>& extras,
              const std::vector<std::shared_ptr<const MapEntry>>& places, bool showCursor,
              SelectionChanged callback);
    // The cursor on the first row like it (same value and kind), the row kept in view, highlighted and
    // shown in the detail pane, then the callback.
    void SelectRow(MapListRow* row);
    // SelectRow, then the click sound.
    void OnRowClicked(MapListRow* row);
    // Top of the list, the first row highlighted and the cursor on it; no callback. Nothing without a row.
    void SelectFirst();
    // The last active row holding this entry is selected; none: SelectFirst.
    void SelectEntry(const std::shared_ptr<const MapEntry>& entry);
    void Highlight(MapListRow* row, bool on);
    void ClearHighlights();
    // Scrolls the row to the view's top (side 1) or bottom (side 2); nothing without a view.
    void ScrollToRow(MapListRow* row, bool scroll, std::int32_t side);
    // A copy of the row template under the parent with its click bound; null (with a warning) without one.
    MapListRow* CreateRow(eng::GameObject* parent);

    // Prefab settings.
    MapListScroll scroll;
    eng::Ref<MapEntryDetailPane> detailPane;
    eng::Ref<MapListRow> rowTemplate;
    eng::Ref<SpriteIconSet> iconSetTemplate;
    // The rows' vertical distance in the content (0: the template's own place).
    float rowPitch = 0.0f;

    RepeatTimer repeatTimer;
    eng::Ref<MenuCursor> cursor;
    std::vector<eng::Ref<MapListRow>> rows;
    SelectionChanged selectionChanged;

    // The cursor's row index; -1 without a cursor.
    std::int32_t CursorIndex() const;
    // The row under the cursor; null when none.
    MapListRow* SelectedRow() const;

    std::string TypeName() const override { return "MapListPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    MapListRow* RowAt(std::size_t slot);
};

}  // namespace game::items
