#include "game/state/owned/GrowthRules.h"

#include <memory>

#include "game/data/rules/LevelCurve.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

OwnedCharacter& DefaultVariantImplA::Apply(OwnedCharacter& character, std::int32_t /*seed*/) const {
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return character;
    const std::int32_t level = GameRules::ResolveValue(character.GetGrowthValueA(),
                                                       character.GetCappedValue(), LevelCurve::kMainCurve);
    status->SetPermanentBonus(ParameterKind::Level, level);
    // Through the clamping setters: a lower maximum lowers the current values with it.
    status->SetCurrentHp(status->GetCurrentHp());
    status->SetCurrentMp(status->GetCurrentMp());
    return character;
}

void GrowthRules::InitSelector() {
    VariantSelectorA& selector = VariantImplSelector::InstanceA();
    selector.Init();
    if (selector.Selected() == nullptr)
        selector.SetSelected(std::make_unique<DefaultVariantImplA>());
}

VariantImplA& GrowthRules::Selected() {
    if (VariantImplSelector::InstanceA().Selected() == nullptr)
        InitSelector();
    return *VariantImplSelector::InstanceA().Selected();
}

}  // namespace game
