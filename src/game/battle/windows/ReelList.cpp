/*
 * Runs one reel as a column of items whose heights alone decide what is seen. Reset lays the
 * column out, Spin lowers it each frame and moves items that leave the bottom back to the top with
 * a new symbol, Stop gives every item a glide target, and Settle moves them there. Only Reset
 * clears the glide's time, so it has to come before each new spin and stop.
 */
#include "game/battle/windows/ReelList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/ReelItemView.h"

namespace game {

void ReelItem::SetSymbol(std::int32_t value) {
    symbol = value;
    if (view)
        view->SetSymbol(value);
}

void ReelItem::RestartImage() const {
    if (view)
        view->RestartImage();
}

eng::GameObject* ReelItem::GetViewRoot() const {
    return view ? view->root.get() : nullptr;
}

// Leaves the hand-out index alone, so Reset has to follow before Spin uses the new list.
void ReelList::SetSymbols(std::vector<std::int32_t> symbols) {
    symbols_ = std::move(symbols);
    for (const ReelItem& item : items)
        item.RestartImage();
    if (!button)
        return;
    // Without this a second call would make one click run the callback twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] {
        // Runs a copy, so the callback may replace clickCallback while it is running.
        if (std::function<void()> callback = clickCallback)
            callback();
    });
}

// With three symbols the index runs 2, 1, 0 and then 2 again.
void ReelList::HandOut(ReelItem& item) {
    if (symbols_.empty())
        return;
    item.SetSymbol(symbols_[static_cast<std::size_t>(symbolIndex_)]);
    --symbolIndex_;
    if (symbolIndex_ < 0)
        symbolIndex_ = static_cast<std::int32_t>(symbols_.size()) - 1;
}

void ReelList::Reset() {
    settleElapsed_ = 0.0f;
    symbolIndex_ = static_cast<std::int32_t>(symbols_.size()) - 1;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].y = -(items[i].height * static_cast<float>(i));
    for (std::size_t n = items.size(); n-- > 0;)
        HandOut(items[n]);
    topItem_ = items.empty() ? -1 : 0;
}

bool ReelList::IsBelowViewport(const ReelItem& item) const {
    return viewportHeight.has_value() && item.y < -*viewportHeight;
}

void ReelList::Spin() {
    for (ReelItem& item : items)
        item.y -= spinStep;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ReelItem& item = items[i];
        if (!IsBelowViewport(item) || topItem_ < 0)
            continue;
        // Uses the top item's height after this frame's step, so the column stays gapless.
        item.y = items[static_cast<std::size_t>(topItem_)].y + item.height;
        topItem_ = static_cast<std::int32_t>(i);
        HandOut(item);
    }
}

std::int32_t ReelList::Stop(bool force, std::int32_t symbol, bool allowMatch) {
    std::vector<const ReelItem*> candidates;
    for (const ReelItem& item : items)
        if (item.y > stopLineY)
            candidates.push_back(&item);
    // Lowest first, so the front is the next item to reach the line.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ReelItem* a, const ReelItem* b) { return a->y < b->y; });
    float shift = 0.0f;
    if (!candidates.empty()) {
        const ReelItem* chosen = candidates.front();
        if (force) {
            const std::size_t reach = std::min<std::size_t>(candidates.size(), kForcedCandidates);
            for (std::size_t i = 0; i < reach; ++i)
                if (candidates[i]->symbol == symbol) {
                    chosen = candidates[i];
                    break;
                }
        }
        // With the line at -700 and the chosen item at -640, every item shifts by -60.
        shift = stopLineY - chosen->y;
    }
    for (ReelItem& item : items) {
        item.startY = item.y;
        item.targetY = item.y + shift;
    }
    // Lowering all targets by one height brings the item above onto the line instead.
    if (!allowMatch && !force && !items.empty() && GetTargetSymbol() == symbol)
        for (ReelItem& item : items)
            item.targetY -= item.height;
    return GetTargetSymbol();
}

void ReelList::Settle() {
    SettleBy(eng::Time::deltaTime());
}

void ReelList::SettleBy(float seconds) {
    if (settleElapsed_ >= settleSeconds)
        return;
    settleElapsed_ += seconds;
    const bool ended = settleElapsed_ >= settleSeconds;
    // From -640 to -700 in 2 seconds, y is -655 after 0.5; the last step takes the target itself,
    // so no rounding error remains.
    for (ReelItem& item : items)
        item.y = ended ? item.targetY
                       : item.startY + (item.targetY - item.startY) / settleSeconds * settleElapsed_;
}

std::int32_t ReelList::GetTargetSymbol() const {
    const ReelItem* nearest = nullptr;
    for (const ReelItem& item : items)
        if (nearest == nullptr ||
            std::fabs(item.targetY - stopLineY) < std::fabs(nearest->targetY - stopLineY))
            nearest = &item;
    return nearest != nullptr ? nearest->symbol : 0;
}

void ReelList::SetInteractable(bool interactable) {
    if (button)
        button->set_interactable(interactable);
}

bool ReelList::IsInteractable() const {
    return button && button->interactable();
}

}  // namespace game
