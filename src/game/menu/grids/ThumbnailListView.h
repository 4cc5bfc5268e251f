#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class RecyclingListView;
class ThumbnailRow;

namespace setup {
class OverrideFlags;
}

// A scrolling list of catalogue entries shown as icons, with a header, the count of revealed entries and the
// total. A click on another row selects it and tells the owner its index; a click on the selected row
// confirms it. The owner moves the selection itself (SetCurrent) and calls FrameUpdate every frame, which
// keeps the scroll arrows right and lets the mouse wheel scroll the list while it moves. The entries belong
// to the owner and must outlive the binding. Main thread only.
class ThumbnailListView : public eng::MonoBehaviour {
public:
    using Entry = setup::OverrideFlags;
    using IconLookup = std::function<eng::Sprite*(const Entry&)>;

    // The wheel is read only after the list moved by more than this since the last reading.
    static constexpr float kMoveThreshold = 0.0005f;
    // Near the bottom (1 is the top) only the up arrow shows.
    static constexpr float kBottomEdge = 0.99f;

    // Prefab parts; the list's rows carry a ThumbnailRow.
    eng::Ref<eng::Text> headerLabel;
    eng::Ref<eng::Text> revealedCountLabel;
    eng::Ref<eng::Text> totalCountLabel;
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;

    void Setup(IconLookup iconLookup, std::function<void(std::int32_t)> onSelect,
               std::function<void()> onConfirm);
    void SetEntries(std::vector<Entry*> entries);
    void SetCurrent(std::int32_t index, Entry* entry);
    void RefreshSelection(std::int32_t index);
    // Scrolls the row of the index into view when it lies outside it: to the top edge from above, to the
    // bottom edge from below.
    void ScrollToRow(eng::GameObject* row, std::int32_t index);
    void UpdateScrollArrows();
    // The per-frame step its owner calls (the engine does not: the owner decides when the list is live).
    void FrameUpdate();

    const std::vector<Entry*>& entries() const { return entries_; }
    Entry* currentEntry() const { return current_; }
    float previousPosition() const { return previousPosition_; }

    std::string TypeName() const override { return "ThumbnailListView"; }

private:
    void BindRow(Entry* entry, eng::GameObject* rowObject);
    void OnRowClicked(ThumbnailRow* row);
    // Gives every built row the index of the entry it shows and, unless `keepSelection`, clears its frame.
    void ResetRows(bool keepSelection);
    ThumbnailRow* RowAt(std::int32_t index) const;

    std::vector<Entry*> entries_;
    IconLookup iconLookup_;
    Entry* current_ = nullptr;
    std::function<void(std::int32_t)> onSelect_;
    std::function<void()> onConfirm_;
    float previousPosition_ = 0.0f;
};

}  // namespace game
