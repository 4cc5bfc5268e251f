#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Coroutine.h"

namespace game {

// What a menu's transition needs of the screen that plays it: its panel's state (a screen without a panel
// ignores it), the formation the three values apply, and the menu controller's two transition routines over
// the values.
class MenuTransitionOwner {
public:
    virtual ~MenuTransitionOwner() = default;

    virtual void SetPanelState(std::int32_t state) = 0;
    virtual void ApplyFormation(std::int32_t first, std::int32_t second, std::int32_t third) = 0;
    virtual eng::Routine FirstRoutine(std::int32_t first, std::int32_t second, std::int32_t third) = 0;
    virtual eng::Routine SecondRoutine(std::int32_t first, std::int32_t second, std::int32_t third) = 0;
};

// A menu's two-part transition: the panel to state 0, the formation applied, the controller's first routine
// played; then the first callback and the second routine; then the second callback and the panel to state 1.
// A missing callback is skipped. Main thread only.
class MenuTransitionRoutine {
public:
    MenuTransitionRoutine() = delete;

    static eng::Routine Run(MenuTransitionOwner& owner, std::int32_t first, std::int32_t second,
                            std::int32_t third, std::function<void()> afterFirst,
                            std::function<void()> afterSecond);
};

}  // namespace game
