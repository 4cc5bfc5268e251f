/*
 * Keeps the list of guide entries in step with two flags and passes clicks on listed entries to
 * the callbacks. Until Setup has run the list stays empty, whatever the flags say.
 */
#include "game/field/chartset/ChartPanelView.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

ChartPanelView::ChartPanelView(eng::GameObject* panelObject) : panelObject_(panelObject) {}

void ChartPanelView::Setup(ChartAssetCache* cache, Callbacks callbacks) {
    cache_ = cache;
    callbacks_ = std::move(callbacks);
    setUp_ = true;
    Rebuild();
}

// Clearing the flag makes the next SetSelectFlag(true) count as a change, which lists the select
// entry again.
void ChartPanelView::Show() {
    selectFlag_ = false;
    keyRepeat_.Reset();
    Rebuild();
}

void ChartPanelView::SetPageFlag(bool flag) {
    if (flag == pageFlag_)
        return;
    pageFlag_ = flag;
    Rebuild();
}

void ChartPanelView::SetSelectFlag(bool flag) {
    if (flag != selectFlag_) {
        selectFlag_ = flag;
        Rebuild();
    }
    // Outside the change test, so the timer advances on every call, even when the flag stays the
    // same.
    keyRepeat_.Tick(nullptr, RepeatTimer::kStartInterval, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
}

// With only the page flag set the list is page, jump, leave.
void ChartPanelView::Rebuild() {
    entries_.clear();
    if (!setUp_)
        return;
    if (selectFlag_)
        entries_.emplace_back(kSelectEntry);
    if (pageFlag_)
        entries_.emplace_back(kPageEntry);
    entries_.emplace_back(kJumpEntry);
    entries_.emplace_back(kLeaveEntry);
    ++rebuilds_;
}

bool ChartPanelView::Lists(const std::string& entry) const {
    return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
}

bool ChartPanelView::Click(const std::string& entry) {
    if (!Lists(entry))
        return false;
    const std::function<void()>* callback = nullptr;
    if (entry == kLeaveEntry)
        callback = &callbacks_.leave;
    else if (entry == kSelectEntry)
        callback = &callbacks_.select;
    else if (entry == kJumpEntry)
        callback = &callbacks_.third;
    // The page entry has no callback, so clicking it answers false even while it is listed.
    if (callback == nullptr || !*callback)
        return false;
    (*callback)();
    return true;
}

void ChartPanelView::Release() {
    callbacks_ = {};
    entries_.clear();
    cache_ = nullptr;
    panelObject_ = nullptr;
    setUp_ = false;
}

}  // namespace game
