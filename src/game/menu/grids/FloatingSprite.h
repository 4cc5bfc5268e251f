#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"
#include "game/menu/save/FloatingMotion.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game::grids {

class FloatingSpriteField;
class FloatingSpriteImage;

// One small sprite rising from the leader of the walking scene: it drifts left with a wobble, and is removed
// when its life is over or, once sent away, when it has faded out, whichever comes first. Its field steps it
// once a frame. Main thread only.
class FloatingSprite : public eng::MonoBehaviour {
public:
    FloatingSprite();
    ~FloatingSprite() override;

    // Shows the picture (when there is one), starts floating and is placed a little left of and above the
    // start point, with a random wobble phase and upward drift.
    void Init(eng::Sprite* picture, FloatingSpriteField* owner, const eng::Vector2& start);
    // State 0 floats, state 1 fades.
    void BuildStates();
    // Sent away: fades out from now on.
    void Leave();
    // One frame of the shared floating motion (menu/save's FloatingMotion): scale, the fade when sent away,
    // move, age; removed once faded out or past its lifetime.
    void Step();

    bool Leaving() const { return leaving_; }
    float Age() const { return motion_.age; }
    // Taken out of its field; destroyed at the end of the frame.
    bool Removed() const { return removed_; }

    // Prefab settings.
    eng::Ref<FloatingSpriteImage> image;
    float lifetime = FloatingMotion::kLifetime;
    float speed = FloatingMotion::kSpeed;
    float fadeTime = FloatingMotion::kFadeTime;
    eng::Vector2 offset{35.0f, -20.0f};
    eng::Vector2 scale{1.0f, 1.0f};

    std::string TypeName() const override { return "FloatingSprite"; }

private:
    void RemoveSelf();

    eng::Ref<FloatingSpriteField> field_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    FloatingMotion motion_;
    bool leaving_ = false;
    bool removed_ = false;
};

}  // namespace game::grids
