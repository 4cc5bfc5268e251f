#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/units/BattleUnitView.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {

class BattleObjectSpawner;

// A foe's view drawn from one sprite record; it answers the actor as a foe (its steps are mirrored). The
// spawner sets it up from the monster's sprite record (or, while a look condition holds, the record its look
// maps to), puts the sprite on the body and lowers a sprite whose name carries one of the battle data's tags.
class EnemyUnitView : public BattleUnitView {
public:
    using ConditionList = std::vector<const ConditionRecord*>;
    // How far a view drawn in front stands nearer than the others, after every late update.
    static constexpr float kFrontDepth = 10.0f;
    static constexpr std::int32_t kHalfFormationKind = 2;

    bool IsEnemyView() const override { return true; }

    // The look the conditions give (BattleUtility::GetLookId); a look other than 0 sets the view up from its
    // mapped sprite record, 0 from spriteRecordId. In a battle of formation kind 2 the body shows in display
    // mode 1. The battle's spawner does it; a battle without one is a NullReferenceException naming the view.
    void RefreshLook(const ConditionList* conditions, std::int32_t defaultLook);
    void RefreshLook(BattleObjectSpawner& spawner, const ConditionList* conditions, std::int32_t defaultLook,
                     std::int32_t formationKind);
    void SetQuadSprite(eng::Sprite* sprite);
    // The body stands lower by the game constant of the first of the battle data's tags (in their order) that
    // the body sprite's name holds; no tag lowers it by 0.
    void ApplyNameOffset();
    // The constant key of the first tag the name holds; empty when none does.
    static std::string FindNameOffsetKey(const std::string& spriteName);

    void Update() override;
    void LateUpdate() override;

    std::int32_t spriteRecordId = 0;
    bool inFront = false;
    std::string TypeName() const override { return "EnemyUnitView"; }

protected:
    // The effect set is linked to the view before its quad is built.
    void OnBeforeSetup() override;

private:
    // The depth before the first lowering, for a view whose depth does not follow its height.
    bool lowered_ = false;
};

}  // namespace game
