#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class CommandInputSlot;

// A row of slots showing a sequence of input steps (directions followed by a button, say): a screen fills it
// with the steps of the entry under its cursor and may show a window of them with its first step
// highlighted. Main thread only.
class InputSequenceBar : public eng::MonoBehaviour {
public:
    // Prefab settings: the slots in their order.
    std::vector<eng::Ref<CommandInputSlot>> slots;

    void Show() { ShowAll(); }
    void ShowAll();
    void HideAll();
    // Every slot's used mark cleared.
    void ClearUsed();
    // Slot i draws step i, shown and marked used; the other slots hidden and unused. Answers the number of
    // steps. ArgumentOutOfRangeException for more steps than slots.
    std::int32_t SetSteps(const std::vector<std::int32_t>& steps);
    // Only the used slots from `start` on, at most `count` of them counted by position, shown: the one at
    // `start` highlighted, the others plain. A start outside the slots shows nothing.
    void ShowWindow(std::int32_t start, std::int32_t count);

    std::string TypeName() const override { return "InputSequenceBar"; }

private:
    void SetAllShown(bool shown);
};

}  // namespace game
