#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/battle/effects/BattleEffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BattleUnitView;
class EffectActionContext;
class MirrorGroup;

// Plays one effect prefab on each of a list of targets in turn, from its owner's view: a copy of the prefab
// under the parent transform for each target, its effect player started with the owner's body as the caster,
// the target's body as the only target, the owner's effect parts that are present and drawn, the battle's
// action context and facing holder, the full play only for the first target and the owner's hit callback;
// kTargetGapSeconds between targets. A routine of this component on the main loop (started and not waited
// for).
class TargetEffectController : public eng::MonoBehaviour {
public:
    static constexpr float kTargetGapSeconds = 0.3f;

    eng::Routine PlayOnTargetsRoutine(std::vector<BattleUnitView*> targets);
    // The owner's effect parts the players take: those present and enabled.
    BattleEffectPlayer::SpriteList PlayedParts() const;

    eng::Ref<eng::GameObject> effectPrefab;
    eng::Ref<eng::Transform> parent;
    eng::Ref<BattleUnitView> ownerView;
    std::vector<eng::Ref<BattleSpriteRenderer>> effectParts;
    EffectActionContext* context = nullptr;
    eng::Ref<MirrorGroup> holder;
    BattleEffectPlayer::HitCallback onPlay;

    std::string TypeName() const override { return "TargetEffectController"; }
};

}  // namespace game
