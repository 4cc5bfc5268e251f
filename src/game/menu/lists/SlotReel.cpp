#include "game/menu/lists/SlotReel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/lists/SlotReelRow.h"

namespace game::lists {

namespace {

// How many of the rows next to reach the stop line a wanted symbol is looked for among.
constexpr std::size_t kWantedLookahead = 5;

SlotReelRow& RowOf(const eng::Ref<SlotReelRow>& row) {
    if (!row)
        throw eng::NullReferenceException("SlotReel: a row of the reel is missing");
    return *row;
}

}  // namespace

void SlotReel::SetSymbols(std::vector<std::int32_t> strip) {
    symbols_ = std::move(strip);
    for (const eng::Ref<SlotReelRow>& row : rows)
        RowOf(row).ResetView();
}

void SlotReel::DealNext(SlotReelRow& row) {
    const bool inside = nextSymbol_ >= 0 && static_cast<std::size_t>(nextSymbol_) < symbols_.size();
    row.SetSymbol(inside ? symbols_[static_cast<std::size_t>(nextSymbol_)] : 0);
    --nextSymbol_;
    if (nextSymbol_ < 0)
        nextSymbol_ = static_cast<std::int32_t>(symbols_.size()) - 1;
}

void SlotReel::Reset() {
    settleElapsed_ = 0.0f;
    nextSymbol_ = static_cast<std::int32_t>(symbols_.size()) - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SlotReelRow& row = RowOf(rows[i]);
        eng::Vector3 position = row.Position();
        position.y = -(row.Height() * static_cast<float>(i));
        row.SetPosition(position);
    }
    for (std::size_t n = rows.size(); n > 0; --n)
        DealNext(RowOf(rows[n - 1]));
    topRow_ = rows.empty() ? eng::Ref<SlotReelRow>() : rows.front();
}

bool SlotReel::IsBelowWindow(const SlotReelRow& row) const {
    if (!window)
        return false;
    return row.Position().y < -window->rect().height;
}

void SlotReel::Spin() {
    for (const eng::Ref<SlotReelRow>& ref : rows) {
        SlotReelRow& row = RowOf(ref);
        eng::Vector3 position = row.Position();
        position.y -= speed;
        row.SetPosition(position);
    }
    for (const eng::Ref<SlotReelRow>& ref : rows) {
        SlotReelRow& row = RowOf(ref);
        if (!IsBelowWindow(row))
            continue;
        eng::Vector3 position = row.Position();
        position.y = (topRow_ ? topRow_->Position().y : 0.0f) + row.Height();
        row.SetPosition(position);
        topRow_ = ref;
        DealNext(row);
    }
}

std::int32_t SlotReel::Stop(bool matchWanted, std::int32_t wanted, bool allowWanted) {
    std::vector<SlotReelRow*> candidates;
    for (const eng::Ref<SlotReelRow>& ref : rows) {
        SlotReelRow& row = RowOf(ref);
        if (row.Position().y > stopLineY)
            candidates.push_back(&row);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const SlotReelRow* a, const SlotReelRow* b) {
        return a->Position().y < b->Position().y;
    });
    // The layout keeps a row above the line; without one the rows stay where they are.
    if (candidates.empty()) {
        for (const eng::Ref<SlotReelRow>& ref : rows) {
            ref->SetStartPosition(ref->Position());
            ref->SetTargetPosition(ref->Position());
        }
        return GetResult();
    }
    SlotReelRow* chosen = candidates.front();
    if (matchWanted)
        for (std::size_t i = 0; i < candidates.size() && i < kWantedLookahead; ++i)
            if (candidates[i]->symbol() == wanted) {
                chosen = candidates[i];
                break;
            }
    const float offset = stopLineY - chosen->Position().y;
    for (const eng::Ref<SlotReelRow>& ref : rows) {
        const eng::Vector3 position = ref->Position();
        ref->SetStartPosition(position);
        ref->SetTargetPosition({position.x, position.y + offset, position.z});
    }
    std::int32_t result = GetResult();
    if (!matchWanted && !allowWanted && result == wanted) {
        for (const eng::Ref<SlotReelRow>& ref : rows) {
            eng::Vector3 target = ref->GetTargetPosition();
            target.y -= ref->Height();
            ref->SetTargetPosition(target);
        }
        result = GetResult();
    }
    return result;
}

std::int32_t SlotReel::GetResult() const {
    const SlotReelRow* nearest = nullptr;
    float distance = 0.0f;
    for (const eng::Ref<SlotReelRow>& ref : rows) {
        const SlotReelRow& row = RowOf(ref);
        const float d = std::fabs(stopLineY - row.GetTargetPosition().y);
        if (nearest == nullptr || d < distance) {
            nearest = &row;
            distance = d;
        }
    }
    return nearest != nullptr ? nearest->symbol() : 0;
}

void SlotReel::Settle() {
    if (settleElapsed_ >= settleDuration)
        return;
    settleElapsed_ += eng::Time::deltaTime();
    const bool done = settleElapsed_ >= settleDuration;
    for (const eng::Ref<SlotReelRow>& ref : rows) {
        SlotReelRow& row = RowOf(ref);
        const eng::Vector3& start = row.GetStartPosition();
        const eng::Vector3& target = row.GetTargetPosition();
        if (done) {
            row.SetPosition(target);
            continue;
        }
        const float y = start.y + (target.y - start.y) / settleDuration * settleElapsed_;
        row.SetPosition({start.x, y, start.z});
    }
}

}  // namespace game::lists
