#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;

// A fixed sprite that follows a target renderer, less the target's base offsets (its offset pair): a unit
// view's part layer, prepared and hidden by the view's set-up and shown for condition 607 in build variant 6.
// The sprite is the battle data's follower sprite (a registry group and name). A follower without a target
// never moves.
class UnitFollowerSprite : public eng::MonoBehaviour {
public:
    // Without a renderer nothing happens; with a target, its transform is taken and the follower becomes
    // active; then the fixed sprite goes on the renderer, whose quad takes its size (0 by 0 without one).
    void Prepare();
    // While active with a live target transform: the world position is the target's x and y less the target's
    // base offsets, at the follower's own depth.
    void Follow();
    void Update() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void OnDestroy() override;

    bool IsActive() const { return active_; }

    eng::Ref<BattleSpriteRenderer> renderer;
    eng::Ref<BattleSpriteRenderer> target;
    eng::Ref<eng::Transform> targetTransform;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float depth = 0.0f;

    std::string TypeName() const override { return "UnitFollowerSprite"; }

private:
    bool active_ = false;
};

}  // namespace game
