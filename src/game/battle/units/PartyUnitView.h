#pragma once

#include "game/battle/units/EnemyUnitView.h"
#include "game/battle/units/EquipmentEffectList.h"
#include "game/battle/units/SpriteUnitView.h"

namespace game {

class BattleWeaponSprite;
class ColorFadeWidget;

// A party unit's view (a sprite unit view): the weapon sprite of each hand and the equipment effect list.
class PartyUnitView : public SpriteUnitView {
public:
    eng::Ref<BattleWeaponSprite> firstHand;
    eng::Ref<BattleWeaponSprite> secondHand;
    // The colour effect condition 8 runs on the member while it holds.
    eng::Ref<ColorFadeWidget> fadeWidget;
    EquipmentEffectList equipmentEffects;
    // Whether it stands in for a foe.
    bool fromOverride = false;
    std::string TypeName() const override { return "PartyUnitView"; }
};

}  // namespace game
