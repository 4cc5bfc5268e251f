#pragma once

#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EquipmentEffectList.h"

namespace game {

class BattleWeaponSprite;
class ColorFadeWidget;

// A party unit's view: the weapon sprite of each hand and the equipment effect list.
class PartyUnitView : public BattleUnitView {
public:
    eng::Ref<BattleWeaponSprite> firstHand;
    eng::Ref<BattleWeaponSprite> secondHand;
    // The colour effect condition 8 runs on the member while it holds.
    eng::Ref<ColorFadeWidget> fadeWidget;
    EquipmentEffectList equipmentEffects;
    // Where the spawner placed it: (group id, id) and the formation slot; set when it stands in for a foe.
    std::int32_t formationGroupId = 0;
    std::int32_t formationId = 0;
    std::int32_t formationSlot = 0;
    bool fromOverride = false;
    std::string TypeName() const override { return "PartyUnitView"; }
};

// A foe's view; it answers the actor as a foe (its steps are mirrored).
class EnemyUnitView : public BattleUnitView {
public:
    bool IsEnemyView() const override { return true; }
    // The sprite record the view was set up from, and whether it stands in front of the others.
    std::int32_t spriteRecordId = 0;
    bool inFront = false;
    std::string TypeName() const override { return "EnemyUnitView"; }
};

}  // namespace game
