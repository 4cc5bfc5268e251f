/*
 * Passes calls on to the held indicator set, whose own index checks still apply.
 */
#include "game/ui/widgets/IndicatorSetHolder.h"

#include "game/ui/widgets/IndicatorSet.h"

namespace game {

void IndicatorSetHolder::ResetToBase() {
    if (IndicatorSet* set = indicators.get())
        set->ResetToBase();
}

void IndicatorSetHolder::SetItem(std::int32_t index, bool shown) {
    if (IndicatorSet* set = indicators.get())
        set->SetItem(index, shown);
}

void IndicatorSetHolder::ShowItemsOneAndThree() {
    // Indexes count from 0; a set of three items shows its second and logs the other call.
    SetItem(1, true);
    SetItem(3, true);
}

}  // namespace game
