/*
 * Supplies the progression rules object and falls back to a default when selection finds none.
 * Selected runs the set-up on demand, so it also works before the start-up step.
 */
#include "game/state/owned/ProgressionRules.h"

#include <memory>

#include "engine/platform/DateTime.h"
#include "game/state/owned/DefaultVariantImplA.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

void ProgressionRules::InitSelector() {
    VariantSelectorA& selector = VariantImplSelector::InstanceA();
    selector.Init();
    // Tested after Init so that a matched choice is not replaced.
    if (selector.Selected() == nullptr)
        selector.SetSelected(std::make_unique<DefaultVariantImplA>());
}

std::int32_t ProgressionRules::ClockSeed() {
    return eng::DateTime::Now().millisecond();
}

VariantImplA& ProgressionRules::Selected() {
    if (VariantImplSelector::InstanceA().Selected() == nullptr)
        InitSelector();
    return *VariantImplSelector::InstanceA().Selected();
}

}  // namespace game
