/*
 * Shows a list of input steps on a fixed row of slots. SetSteps fills slots and marks them used;
 * ShowWindow then chooses by those marks, so it has something to show only after SetSteps. Both
 * begin by hiding the whole row.
 */
#include "game/menu/title/InputSequenceBar.h"

#include "engine/core/Errors.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/CommandInputSlot.h"

namespace game {

void InputSequenceBar::ShowAll() {
    SetAllShown(true);
}

void InputSequenceBar::HideAll() {
    SetAllShown(false);
}

void InputSequenceBar::SetAllShown(bool shown) {
    for (const auto& slot : slots)
        UiExtensions::SetComponentActive(slot.get(), shown);
}

void InputSequenceBar::ClearUsed() {
    for (const auto& slot : slots)
        if (eng::Alive(slot.get()))
            slot->used = false;
}

std::int32_t InputSequenceBar::SetSteps(const std::vector<std::int32_t>& steps) {
    ClearUsed();
    HideAll();
    // Checked after the clearing, so a list that is too long leaves the bar blank instead of
    // showing the previous steps.
    if (steps.size() > slots.size())
        throw eng::ArgumentOutOfRangeException("InputSequenceBar: " + std::to_string(steps.size()) +
                                               " steps for " + std::to_string(slots.size()) + " slots");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        CommandInputSlot* slot = slots[i].get();
        if (!eng::Alive(slot))
            continue;
        UiExtensions::SetComponentActive(slot, true);
        slot->SetStep(steps[i]);
        slot->used = true;
    }
    return static_cast<std::int32_t>(steps.size());
}

void InputSequenceBar::ShowWindow(std::int32_t start, std::int32_t count) {
    HideAll();
    if (start < 0)
        return;
    // Comparing `at - start` avoids the overflow that `start + count` could hit with a large
    // count. With 6 slots, start 4 and count 3, positions 4 and 5 are visited.
    for (std::int32_t at = start; at < static_cast<std::int32_t>(slots.size()) && at - start < count; ++at) {
        CommandInputSlot* slot = slots[static_cast<std::size_t>(at)].get();
        // A skipped slot still uses up its place in the window; if it is the one at `start`, no
        // slot is highlighted.
        if (!eng::Alive(slot) || !slot->used)
            continue;
        slot->SetHighlighted(at == start);
        UiExtensions::SetComponentActive(slot, true);
    }
}

}  // namespace game
