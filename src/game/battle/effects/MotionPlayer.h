#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

// Plays unit motions by name (MotionNameTable) through the context: motionId on the targets as the track
// begins (the single target sprite for target kind 3, else the sprite list; mirrorTarget handed on), and at
// the end motion 0 on the sprite list, or in build variant 6 endMotionId (28 for 0, and for 3 while the
// target's party unit has HP left and is not blocked from acting), not mirrored. Nothing without a context.
class MotionPlayer : public EffectPlayer {
public:
    // The motion of a unit standing ready, played at the end instead of 0 or 3 in build variant 6.
    static constexpr std::int32_t kReadyMotion = 28;

    explicit MotionPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    std::int32_t EndMotion() const;

    bool begun_ = false;
};

}  // namespace game
