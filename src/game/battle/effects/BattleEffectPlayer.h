#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/BattleEffectBase.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MirrorGroup.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {

class EffectActionContext;
class EffectHitSource;

// The root of a one-shot battle effect: `Play` decides which way it faces, places each piece on the caster or
// the first target in its layer, sets the tracks up and arranges the hit callback for the effect's hit
// moment; then each frame advances tracks and pieces and destroys the effect once all of it has played out.
class BattleEffectPlayer : public BattleEffectBase {
public:
    // (caster, first target, hit kind, immediate): immediate at the play, later at a piece's hit time.
    using HitCallback = std::function<void(BattleSpriteRenderer*, BattleSpriteRenderer*, std::int32_t, bool)>;
    using SpriteList = std::vector<BattleSpriteRenderer*>;
    static constexpr std::int32_t kNoPartHitKind = 4;
    static constexpr std::int32_t kDefaultAnchor = 5;

    // A missing caster is the first target, missing targets the caster. Without a facing holder or any
    // target the effect is destroyed with a log line naming it, and the callback never runs.
    void Play(BattleSpriteRenderer* caster, const SpriteList* targets, const SpriteList& targetData,
              EffectActionContext* context, MirrorGroup* holder, bool fullPlay,
              const EffectHitSource* hitSource, std::int32_t layerValue, bool invertFacing,
              std::int32_t newPendingSingleTarget, HitCallback onHit);
    void PlaySingle(BattleSpriteRenderer* caster, BattleSpriteRenderer* target, const SpriteList& targetData,
                    EffectActionContext* context, MirrorGroup* holder, bool fullPlay, std::int32_t layerValue,
                    bool invertFacing, std::int32_t newPendingSingleTarget, const EffectHitSource* hitSource,
                    HitCallback onHit);
    void Update() override;
    void AdvanceAll(float time);
    bool DecideFacing(const BattleSpriteRenderer& facingTarget, const SpriteList& targets);
    void SetupHitTiming(BattleSpriteRenderer* caster, BattleSpriteRenderer* target, bool force,
                        HitCallback onHit);
    static void SetupParticlePart(eng::GameObject& object, bool keep, const BattleSpriteRenderer& sprite,
                                  bool newFlipped);
    void PlaceOnTarget(const eng::Transform* caster, const eng::Transform* target, eng::GameObject& child,
                       const MirrorGroup& holder) const;

    bool finished = false;
    std::int32_t pendingSingleTarget = 0;
    float elapsed = 0.0f;

    std::string TypeName() const override { return "BattleEffectPlayer"; }

private:
    void Collect();
    bool AllPartsOfKind(std::int32_t targetKind) const;
    bool AnyPartInvertsFacing() const;
    // The run asks for the nearer layers while the current action's first target is a party member.
    static bool RemapsLayers();
    static bool ActionSidesMatch();

    std::vector<eng::Ref<EffectTrack>> components_;
    std::vector<eng::Ref<EffectObjectInfo>> parts_;
    std::vector<eng::Ref<eng::Animator>> animators_;
    bool played_ = false;
    bool destroyed_ = false;
};

}  // namespace game
