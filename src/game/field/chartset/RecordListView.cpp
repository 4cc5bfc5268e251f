/*
 * Holds a list of borrowed nodes and a cursor into it, and turns input into cursor moves or
 * callbacks. SetList comes before Show, which searches the list held at that moment. One update
 * acts on at most one input.
 */
#include "game/field/chartset/RecordListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

void RecordListView::Configure(ChartAssetCache* cache, Callbacks callbacks) {
    cache_ = cache;
    callbacks_ = std::move(callbacks);
    if (builds_ == 0)
        ++builds_;
}

void RecordListView::SetList(std::vector<ChartNode*> nodes) {
    list_ = std::move(nodes);
    cursor_ = 0;
}

void RecordListView::Show(ChartNode* node, bool firstOpen) {
    firstOpen_ = firstOpen;
    const auto found = std::find(list_.begin(), list_.end(), node);
    // A null node gives 0 without regard to the search result.
    cursor_ = node != nullptr && found != list_.end() ? static_cast<int>(found - list_.begin()) : 0;
}

ChartNode* RecordListView::Selected() const {
    // An empty list leaves the cursor at 0, which fails the size test and gives null.
    return cursor_ >= 0 && static_cast<std::size_t>(cursor_) < list_.size()
               ? list_[static_cast<std::size_t>(cursor_)]
               : nullptr;
}

void RecordListView::Update() {
    if (!InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    const int count = static_cast<int>(list_.size());
    // Handled before the empty test, so that an empty list can still be left.
    if (input.IsInput(InputAction::Cancel)) {
        if (callbacks_.back)
            callbacks_.back();
        return;
    }
    if (count == 0)
        return;
    if (input.IsInput(InputAction::Down)) {
        // With 3 entries, down goes 0, 1, 2, 0, and up from 0 gives 2.
        cursor_ = cursor_ + 1 >= count ? 0 : cursor_ + 1;
    } else if (input.IsInput(InputAction::Up)) {
        cursor_ = cursor_ <= 0 ? count - 1 : cursor_ - 1;
    } else if (input.IsInput(InputAction::Decide)) {
        if (callbacks_.viewing)
            callbacks_.viewing(Selected());
    } else if (input.IsInput(InputAction::Option1)) {
        if (callbacks_.numbered)
            callbacks_.numbered(Selected(), 0);
    }
}

void RecordListView::Release() {
    callbacks_ = {};
    list_.clear();
    cache_ = nullptr;
    screenRoot_ = nullptr;
}

}  // namespace game
