/*
 * Steps through a sorted copy of the caller's chart nodes and turns input into callbacks. The node
 * shown and its index move together; the index is -1 while the node is not in the list. Configure
 * has to come before Show, which requests the node's assets from the cache stored there. Nodes are
 * held as plain pointers, so they must stay alive until Release or until another Show replaces
 * them.
 */
#include "game/field/chartset/RecordViewerView.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartModel.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

void RecordViewerView::Setup() {
    setUp_ = true;
}

void RecordViewerView::Configure(ChartAssetCache* cache, Callbacks callbacks, eng::Vector2 canvasSize,
                                 eng::Vector2 referenceSize, eng::GameObject* container) {
    cache_ = cache;
    callbacks_ = std::move(callbacks);
    canvasSize_ = canvasSize;
    referenceSize_ = referenceSize;
    container_ = container;
}

// Unlike a step with next or previous, this does not run the shown callback.
void RecordViewerView::Show(ChartNode* node, std::vector<ChartNode*> list) {
    // Null entries sort as id 0, and entries with equal ids keep the order given.
    std::stable_sort(list.begin(), list.end(), [](const ChartNode* a, const ChartNode* b) {
        return (a != nullptr ? a->id : 0) < (b != nullptr ? b->id : 0);
    });
    list_ = std::move(list);
    current_ = node;
    const auto found = std::find(list_.begin(), list_.end(), node);
    index_ = node != nullptr && found != list_.end() ? static_cast<int>(found - list_.begin()) : -1;
    if (node != nullptr && cache_ != nullptr)
        cache_->RequestNodeAssets(*node);
}

void RecordViewerView::ShowAt(int index) {
    current_ = list_[static_cast<std::size_t>(index)];
    index_ = index;
    if (current_ != nullptr && cache_ != nullptr)
        cache_->RequestNodeAssets(*current_);
    if (callbacks_.shown)
        callbacks_.shown(current_);
}

void RecordViewerView::ShowNext() {
    if (list_.empty())
        return;
    const int count = static_cast<int>(list_.size());
    // With three entries, index 2 gives 3 >= 3 and goes to 0; index -1 also gives 0.
    ShowAt(index_ + 1 >= count ? 0 : index_ + 1);
}

void RecordViewerView::ShowPrevious() {
    if (list_.empty())
        return;
    const int count = static_cast<int>(list_.size());
    // Index -1 goes to the last entry, just as 0 does.
    ShowAt(index_ <= 0 ? count - 1 : index_ - 1);
}

void RecordViewerView::Open() {
    open_ = true;
    if (screen_)
        screen_->gameObject()->SetActive(true);
}

void RecordViewerView::Refresh() {
    ++refreshes_;
}

void RecordViewerView::Update() {
    if (!open_ || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    // One input at most acts per update, and decide wins over the others.
    if (input.IsInput(InputAction::Decide)) {
        if (callbacks_.chosen && current_ != nullptr)
            callbacks_.chosen(current_);
    } else if (input.IsInput(InputAction::Cancel)) {
        if (callbacks_.back)
            callbacks_.back();
    } else if (input.IsInput(InputAction::PageDown)) {
        if (callbacks_.next)
            callbacks_.next();
    } else if (input.IsInput(InputAction::PageUp)) {
        if (callbacks_.previous)
            callbacks_.previous();
    }
}

void RecordViewerView::Release() {
    callbacks_ = {};
    list_.clear();
    current_ = nullptr;
    index_ = -1;
    open_ = false;
    cache_ = nullptr;
    container_ = nullptr;
    // With the screen reference gone, a later Open only sets the flag.
    screen_ = nullptr;
}

}  // namespace game
