#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/widgets/ScrollViewBase.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

// Shows any number of items in a scroll view with a fixed pool of rows: only the rows near the visible
// window are placed and filled, and as the list scrolls a row whose item has left the window moves to a newly
// needed place and is filled again through the callback. Item i is always shown by pool slot i mod poolSize.
// Positions are local positions inside the content, whose origin is its top-left corner (rows lie at negative
// y). Main thread only.
class RecyclingListView : public ScrollViewBase {
public:
    using FillRow = std::function<void(std::int32_t index, eng::GameObject* row)>;

    // Where rows not yet given an item wait: far outside the viewport, so they are reused without activation.
    static constexpr float kParked = -10000.0f;

    // Prefab settings.
    eng::Ref<eng::GameObject> rowTemplate;
    float extraHeight = 0.0f;
    float marginTop = 5.0f;
    float marginLeft = 5.0f;
    float rowGap = 5.0f;
    float columnGap = 5.0f;
    // Vertical: lines visible and items per line; horizontal: items per column and columns visible.
    std::int32_t rowCount = 1;
    std::int32_t columnCount = 1;
    bool centred = false;
    bool vertical = true;
    std::int32_t poolSize = 1;
    std::vector<eng::Ref<eng::RectTransform>> rows;
    std::int32_t rowPitch = 0;
    std::int32_t columnPitch = 0;
    eng::Ref<eng::RectTransform> content;
    eng::Vector3 rowOffset{};

    // Added at wake-up to the scroll rect's vertical scrollbar, so the scrollbar can be faded as one.
    eng::Ref<eng::CanvasGroup> scrollbarGroup;

    // While the game plays: hides the row template and gives the vertical scrollbar its canvas group.
    void Awake() override;

    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    std::int32_t itemCount() const { return itemCount_; }
    // The item each pool slot shows (-1: none); empty before Initialize.
    const std::vector<std::int32_t>& shownIndex() const { return shownIndex_; }
    // How many times the fill callback ran since the last Initialize.
    std::int64_t fillCount() const { return fillCount_; }

    // Binds the view to `count` items: forgets every row's item, parks the rows, sizes the content, replaces
    // the scroll listener and places and fills the rows the current position needs. Nothing without rows.
    void Initialize(std::int32_t count, FillRow fill);
    eng::Routine InitializeRoutine(std::int32_t count, FillRow fill);
    static eng::Routine WaitOneFrame();

    // The vertical placement pass.
    void OnScrollChanged(eng::Vector2 normalizedPosition) override;
    void PlaceRowsHorizontal(eng::Vector2 normalizedPosition);

    // The row showing the item, or null (not placed, or not initialised).
    eng::GameObject* GetRowById(std::int32_t id) const;
    // 0 inside the viewport (or no row), 1 above its top, 2 below its bottom. Vertical lists.
    std::int32_t GetRowVisibility(eng::GameObject* row) const;
    // The scroll fraction (0 top, 1 bottom) that shows the item's line at the top (alignment 0 and others),
    // centred (1) or at the bottom (2); 0 when the content is not taller than the viewport.
    float GetScrollFraction(std::int32_t index, std::int32_t alignment) const;
    void ScrollToIndex(std::int32_t index, std::int32_t alignment);
    eng::Routine ScrollToIndexStepped(std::int32_t index, std::int32_t alignment, std::int32_t steps);
    void RefreshAt(float verticalPosition);
    // Orders the pooled rows as siblings from top to bottom.
    void SortRowsByPosition();

    std::string TypeName() const override { return "RecyclingListView"; }

private:
    void PlacementPass(float t, std::int32_t perLine, std::int32_t visibleLines);
    eng::Vector3 RowPosition(std::int32_t i) const;

    FillRow fillRow_;
    std::vector<std::int32_t> shownIndex_;
    std::int32_t itemCount_ = 100;
    std::vector<eng::Ref<eng::RectTransform>> sortBuffer_;
    std::int64_t fillCount_ = 0;
};

}  // namespace game
