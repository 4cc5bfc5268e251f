/*
 * Keeps a list of entry ids with a parallel list of fills and draws each fill as the x scale of
 * the part at the same index. SetEntries starts a list at zero fills, SetEntryValue changes one of
 * them, and the closing steps run in the order A, B, C.
 */
#include "game/menu/party/BattleResultWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"

namespace game {

void BattleResultWidget::SetEntries(const std::vector<std::int32_t>& entries) {
    entries_ = entries;
    fills_.assign(entries_.size(), 0.0f);
    held_ = false;
    for (std::size_t i = 0; i < fills_.size(); ++i)
        ApplyFill(i);
}

void BattleResultWidget::SetEntryValue(std::int32_t entry, std::int32_t value) {
    if (held_)
        return;
    // The first match wins if an id is listed twice. A value of 45 gives a fill of 0.45, 150 gives
    // 1 and -5 gives 0.
    const auto found = std::find(entries_.begin(), entries_.end(), entry);
    if (found == entries_.end())
        return;
    const auto index = static_cast<std::size_t>(found - entries_.begin());
    fills_[index] = std::clamp(static_cast<float>(value) / 100.0f, 0.0f, 1.0f);
    ApplyFill(index);
}

void BattleResultWidget::ApplyFill(std::size_t index) {
    if (index >= parts.size() || !parts[index])
        return;
    eng::GameObject* part = parts[index].get();
    // A part with no fill of its own counts as 0 and is hidden, which is how CloseC can run over
    // the parts after a Reset.
    const float fill = index < fills_.size() ? fills_[index] : 0.0f;
    UiExtensions::SetObjectActive(part, fill > 0.0f);
    eng::Vector3 scale = part->transform()->localScale();
    scale.x = fill;
    part->transform()->set_localScale(scale);
}

void BattleResultWidget::Reset() {
    entries_.clear();
    fills_.clear();
    held_ = false;
}

eng::Routine BattleResultWidget::CreateRoutine(std::int32_t frames) {
    // Yields once per frame; a count of zero or less ends the routine at once.
    for (std::int32_t i = 0; i < frames; ++i)
        co_yield nullptr;
}

void BattleResultWidget::CloseA() {
    // From here on SetEntryValue is ignored, until SetEntries or Reset lifts the hold.
    held_ = true;
}

void BattleResultWidget::CloseB() {
    // The fills are kept on purpose of the next step: CloseC still reads them after the ids are
    // gone.
    entries_.clear();
}

void BattleResultWidget::CloseC() {
    for (std::size_t i = 0; i < parts.size(); ++i)
        ApplyFill(i);
}

}  // namespace game
