/*
 * Shows an effect and, in build variant 6, hides it on a party unit while a covering condition is
 * present. The start stores the variant and the unit's side for the updates to read. The display
 * switch stores its setting in visible, which makes the updates leave a switched-off effect alone.
 */
#include "game/battle/units/ConditionBehaviour9.h"

#include <algorithm>
#include <optional>

#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/config/ConfigManager.h"

namespace game {

void ConditionBehaviour9::OnStart() {
    variantId = ConfigManager::GetVariantId();
    visible = true;
    isParty = GetUnit() != nullptr && GetUnit()->IsPartyUnit();
    PlayConditionEffect(kConditionId);
}

bool ConditionBehaviour9::HoldsCoverBehaviour() const {
    // Needs a unit; OnUpdate tests for one before it calls this.
    const auto& behaviours = GetUnit()->GetConditionBehaviours();
    return std::any_of(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
        return behaviour != nullptr &&
               (behaviour->GetConditionId() == kCoverIdA || behaviour->GetConditionId() == kCoverIdB);
    });
}

void ConditionBehaviour9::OnUpdate() {
    ConditionEffectDisplay* display = ConditionEffectDisplay::Current();
    if (variantId != kVariant6 || !visible || !isParty || display == nullptr || GetUnit() == nullptr)
        return;
    const std::optional<bool> shown = display->IsShown(*GetUnit(), kConditionId);
    // An empty answer means there is no shown state to compare, so nothing is switched.
    if (!shown)
        return;
    // Held conditions and running behaviours are tested apart. If 12 is held but has no behaviour
    // in the list, covered is true and coverBehaviour false, so neither branch runs and the effect
    // stays as it is.
    const bool covered = UnitHolds(kCoverIdA, true) || UnitHolds(kCoverIdB, true);
    const bool coverBehaviour = HoldsCoverBehaviour();
    if (!*shown && !covered && !coverBehaviour)
        display->SetShown(*GetUnit(), kConditionId, true);
    else if (*shown && covered && coverBehaviour)
        display->SetShown(*GetUnit(), kConditionId, false);
}

void ConditionBehaviour9::SetDisplayVisible(bool shown) {
    visible = shown;
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current(); display != nullptr && GetUnit())
        display->SetShown(*GetUnit(), kConditionId, shown);
}

}  // namespace game
