#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/grids/ScrollFrameParts.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class MapPlaceDetail;
class MapPlaceRow;
class MenuCursor;
class UiComponentRef;
struct MapScreenEntry;
struct MapScreenPlace;

// The list half of the map screen: a row per shown place (the party's place first), then a row per listed
// entry with a group; a cursor moved by the direction and page inputs with key repeat, the wheel and row
// clicks; scroll indicators above and below; and the detail panel of the selected row. Every cursor change
// reports the row's id and kind to the screen. Rows are made from the row template and reused. Main
// thread only.
class MapPlaceList : public eng::MonoBehaviour {
public:
    using SelectionCallback = std::function<void(std::int32_t id, bool kind)>;

    static constexpr const char* kMoreBelowTrigger = "MoreBelow";
    static constexpr const char* kMoreAboveTrigger = "MoreAbove";
    static constexpr std::int32_t kPageRows = 10;
    static constexpr std::int32_t kMoveSound = 2;

    void Initialize();
    void Setup(const std::shared_ptr<const MapScreenPlace>& currentPlace,
               const std::vector<std::shared_ptr<const MapScreenPlace>>& places,
               const std::vector<std::shared_ptr<const MapScreenEntry>>& entries, bool showCursor,
               SelectionCallback callback);
    // Each frame while open: the moves (a press steps at once, a held key repeats), then the wheel.
    void Tick();
    // The detail of the cursor's row and the report to the screen; with no shown row under the cursor the
    // detail hides and (0, false) is reported.
    void OnCursorChanged(std::int32_t scrollHint, bool allowPastEnd);
    void SetCursorVisible(bool show);
    // The cursor onto the first shown row of that record (identity), or left where it is.
    void SelectRecord(const void* record);
    void ResetColours();
    void RegisterRowClicks();
    void SetCursorPartVisible(bool show);
    std::int32_t ShownRowCount() const;

    // Prefab settings.
    ScrollFrameParts frame;
    eng::Ref<eng::Animator> moreAboveAnimator;
    eng::Ref<eng::Animator> moreBelowAnimator;
    eng::Ref<MapPlaceDetail> detail;
    // The switch on the list's viewport: hiding the viewport hides the cursor's visual part with it.
    eng::Ref<UiComponentRef> viewportClip;
    eng::Ref<MapPlaceRow> rowTemplate;
    // Rows hang down from the content's top a pitch apart; the content grows to the shown rows.
    float rowPitch = 32.0f;

    RepeatTimer repeatTimer;
    eng::Ref<MenuCursor> cursor;
    bool moreBelowStarted = false;
    bool moreAboveStarted = false;
    std::vector<eng::Ref<MapPlaceRow>> rows;
    SelectionCallback onSelected;

    std::string TypeName() const override { return "MapPlaceList"; }

private:
    MapPlaceRow* RowAt(std::size_t slot);
    eng::RectTransform* Content() const;
    MapPlaceRow* ShownRowAtCursor() const;
    void Step();
    void UpdateCursorVisual(bool scroll, std::int32_t hint, bool allowPastEnd);
    void ColourRows(bool highlight);
    void UpdateScrollIndicators();
    void StartUpIndicator();
    void StartDownIndicator();
    void Renumber();
    void OnRowClicked(const MapPlaceRow* row);
};

}  // namespace game
