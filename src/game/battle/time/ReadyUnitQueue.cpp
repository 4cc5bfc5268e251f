/*
 * Keeps an ordered list of waiting party units without duplicates and reorders it on three input
 * codes. The direction flag decides whether a cycling input reverses the list or rotates it, so
 * the flag and the order have to change together. The queue does not own the units.
 */
#include "game/battle/time/ReadyUnitQueue.h"

#include <algorithm>

#include "game/state/owned/BattleUnit.h"

namespace game {

void ReadyUnitQueue::Add(BattleUnit* unit) {
    if (unit == nullptr || !unit->IsPartyUnit())
        return;
    if (std::find(units_.begin(), units_.end(), unit) == units_.end())
        units_.push_back(unit);
}

void ReadyUnitQueue::Remove(const BattleUnit* unit) {
    const auto found = std::find(units_.begin(), units_.end(), unit);
    if (found != units_.end())
        units_.erase(found);
}

void ReadyUnitQueue::Clear() {
    units_.clear();
    reversed_ = false;
}

void ReadyUnitQueue::Prune() {
    std::erase_if(units_, [](const BattleUnit* unit) { return unit == nullptr || !unit->IsIdle(); });
}

void ReadyUnitQueue::Rotate() {
    // An empty list has no second position, so begin() + 1 would be invalid.
    if (!units_.empty())
        std::rotate(units_.begin(), units_.begin() + 1, units_.end());
}

void ReadyUnitQueue::Reverse() {
    std::reverse(units_.begin(), units_.end());
}

void ReadyUnitQueue::HandleInput(std::int32_t code, BattleUnit* unit) {
    switch (code) {
        // From A B C, forward gives B C A. A backward input then reverses this to A C B, and a
        // second one rotates it to C B A.
        case kCycleForward:
            if (reversed_) {
                Reverse();
                reversed_ = false;
            } else {
                Rotate();
            }
            break;
        case kCycleBackward:
            if (!reversed_) {
                Reverse();
                reversed_ = true;
            } else {
                Rotate();
            }
            break;
        case kBringToFront: {
            if (unit == nullptr || !unit->IsPartyUnit())
                break;
            const auto found = std::find(units_.begin(), units_.end(), unit);
            // This is a swap, not a rotation: bringing C forward in A B C gives C B A. The
            // direction flag stays as it was.
            if (found != units_.end())
                std::iter_swap(units_.begin(), found);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
