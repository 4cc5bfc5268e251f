/*
 * Plays a menu transition as one coroutine, each nested routine finishing before its callback
 * runs.
 */
#include "game/menu/controllers/MenuTransitionRoutine.h"

namespace game {

// The owner is held by reference across both waits, so it must outlive the routine.
eng::Routine MenuTransitionRoutine::Run(MenuTransitionOwner& owner, std::int32_t first, std::int32_t second,
                                        std::int32_t third, std::function<void()> afterFirst,
                                        std::function<void()> afterSecond) {
    owner.SetPanelState(0);
    owner.ApplyFormation(first, second, third);
    co_yield owner.FirstRoutine(first, second, third);
    if (afterFirst)
        afterFirst();
    co_yield owner.SecondRoutine(first, second, third);
    if (afterSecond)
        afterSecond();
    owner.SetPanelState(1);
}

}  // namespace game
