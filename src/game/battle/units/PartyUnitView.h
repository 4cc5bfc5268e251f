#pragma once

#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EquipmentEffectList.h"

namespace game {

class BattleWeaponSprite;

// A party unit's view: the weapon sprite of each hand and the equipment effect list.
class PartyUnitView : public BattleUnitView {
public:
    eng::Ref<BattleWeaponSprite> firstHand;
    eng::Ref<BattleWeaponSprite> secondHand;
    EquipmentEffectList equipmentEffects;
    std::string TypeName() const override { return "PartyUnitView"; }
};

// A foe's view; it answers the actor as a foe (its steps are mirrored).
class EnemyUnitView : public BattleUnitView {
public:
    bool IsEnemyView() const override { return true; }
    std::string TypeName() const override { return "EnemyUnitView"; }
};

}  // namespace game
